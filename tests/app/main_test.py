#!/usr/bin/env python3
"""Tests of the holdem program itself: a scripted session through a pipe, and a person at a
terminal. Usage: main_test.py PATH_TO_HOLDEM [unittest arguments]"""

import os
import pty
import re
import select
import subprocess
import sys
import time
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
HOLDEM = None  # set from the command line

RANKS = ["2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A"]
SUITS = ["Hearts", "Clubs", "Diamonds", "Spades"]
EXAMPLE = re.compile(r"Example: (\d+) = (\S+) of (\S+)")


def names_of(code):
    """The rank and suit names of a valid code."""
    suit, rank = divmod(code, 100)
    assert 1 <= suit <= 4 and 2 <= rank <= 14, f"{code} is not a card"
    return RANKS[rank - 2], SUITS[suit - 1]


class TranscriptTest(unittest.TestCase):
    def test_scripted_session_gives_the_whole_transcript(self):
        with open(os.path.join(HERE, "main_session.in"), "rb") as script:
            result = subprocess.run([HOLDEM], stdin=script, capture_output=True, timeout=30)
        self.assertEqual(result.returncode, 0)
        self.assertEqual(result.stderr, b"")
        output = result.stdout.decode()

        def check_example(line):
            code, rank, suit = line.groups()
            self.assertEqual((rank, suit), names_of(int(code)), line.group(0))
            return "Example: <code> = <rank> of <suit>"

        with open(os.path.join(HERE, "main_session.expected")) as expected:
            self.assertEqual(EXAMPLE.sub(check_example, output), expected.read())


def prompt(card):
    return f"Enter {card} card(1:h 2:c 3:d 4:s)(02:2-14:A): "


# What a person sees and types: the prompt, the answer, and the message that follows, if any.
FIRST_HAND = [
    (prompt("your first"), "214", None),
    (prompt("your second"), "101", " ! Invalid Card !"),
    (prompt("your second"), "214", " ! Same as your first card !"),
    (prompt("your second"), "309", None),
    (prompt("the tables first"), "105", None),
    (prompt("the tables second"), "207", None),
    (prompt("the tables third"), "411", None),
    (prompt("the tables fourth"), "303", None),
    (prompt("the tables fifth"), "112", None),
]
SECOND_HAND = [(prompt(card), code, None) for card, code in zip(
    ["your first", "your second", "the tables first", "the tables second", "the tables third",
     "the tables fourth", "the tables fifth"],
    ["113", "212", "305", "405", "107", "203", "409"])]
QUESTION = "Do you want to check another poker hand? "


class Terminal:
    """The program on a pseudo-terminal, read and typed at as a person would."""

    def __init__(self, program):
        self.pid, self.fd = pty.fork()
        if self.pid == 0:
            os.execv(program, [program])
        self.screen = ""  # what has appeared and not yet been matched

    def expect(self, pattern, timeout=10):
        """Waits until the pattern (a text or a compiled expression) appears; returns the match."""
        deadline = time.monotonic() + timeout
        while True:
            if isinstance(pattern, str):
                at = self.screen.find(pattern)
                if at >= 0:
                    self.screen = self.screen[at + len(pattern):]
                    return pattern
            else:
                match = pattern.search(self.screen)
                if match:
                    self.screen = self.screen[match.end():]
                    return match
            left = deadline - time.monotonic()
            if left <= 0 or not select.select([self.fd], [], [], left)[0]:
                raise AssertionError(f"{pattern!r} did not appear; the screen shows "
                                     f"{self.screen[-300:]!r}")
            try:
                self.screen += os.read(self.fd, 4096).decode()
            except OSError:  # the program has ended and closed the terminal
                raise AssertionError(f"{pattern!r} never appeared; the program ended")

    def type(self, text):
        """Types the text and presses Enter."""
        os.write(self.fd, (text + "\r").encode())

    def exit_status(self, timeout=10):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            pid, status = os.waitpid(self.pid, os.WNOHANG)
            if pid:
                os.close(self.fd)
                return os.waitstatus_to_exitcode(status)
            try:  # keep reading, so that the program never waits on a full terminal
                if select.select([self.fd], [], [], 0.05)[0]:
                    os.read(self.fd, 4096)
            except OSError:
                pass
        os.kill(self.pid, 9)
        raise AssertionError("the program did not end")


class TerminalTest(unittest.TestCase):
    def test_person_at_a_terminal(self):
        terminal = Terminal(HOLDEM)
        for steps, sentence, answer in ((FIRST_HAND, "A high; 9 kicker", "yes"),
                                        (SECOND_HAND, "Pair of 5s; K, Q kickers", "n")):
            code, rank, suit = terminal.expect(EXAMPLE).groups()
            self.assertEqual(names_of(int(code)), (rank, suit))
            for shown, typed, message in steps:
                # The prompt must be on the screen before the program waits for the code.
                terminal.expect(shown)
                terminal.type(typed)
                if message:
                    terminal.expect(message)
            terminal.expect(sentence)
            terminal.expect(QUESTION)
            terminal.type(answer)
        self.assertEqual(terminal.exit_status(), 0)


if __name__ == "__main__":
    HOLDEM = os.path.abspath(sys.argv.pop(1))
    unittest.main()
