#!/usr/bin/env python3
"""Tests of the holdem program itself: a scripted session through a pipe, and a person at a
terminal. Usage: main_test.py PATH_TO_HOLDEM [unittest arguments]"""

import os
import re
import subprocess
import sys
import unittest

import pexpect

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


class TerminalTest(unittest.TestCase):
    def test_person_at_a_terminal(self):
        holdem = pexpect.spawn(HOLDEM, encoding="utf-8", timeout=10)
        try:
            for steps, sentence, answer in ((FIRST_HAND, "A high; 9 kicker", "yes"),
                                            (SECOND_HAND, "Pair of 5s; K, Q kickers", "n")):
                holdem.expect(EXAMPLE)
                code, rank, suit = holdem.match.groups()
                self.assertEqual(names_of(int(code)), (rank, suit))
                for shown, typed, message in steps:
                    # The prompt must be on the screen before the program waits for the code.
                    holdem.expect_exact(shown)
                    holdem.sendline(typed)
                    if message:
                        holdem.expect_exact(message)
                holdem.expect_exact(sentence)
                holdem.expect_exact(QUESTION)
                holdem.sendline(answer)
            holdem.expect(pexpect.EOF)
        finally:
            holdem.close()
        self.assertEqual(holdem.exitstatus, 0)


if __name__ == "__main__":
    HOLDEM = os.path.abspath(sys.argv.pop(1))
    unittest.main()
