#!/usr/bin/env python3
"""Tests of the holdem program itself: a scripted session through a pipe, and a person at a
terminal. Usage: main_test.py [--emulator=COMMAND] [--system=NAME] PATH_TO_HOLDEM [unittest
arguments]. The emulator (such as "qemu-s390x -L /usr/s390x-linux-gnu" or "wine") runs the
program of a cross build; the system is the one the program was built for, as CMake names it.
Exits with status 77 when every test selected was skipped, as none can apply on that system."""

import os
import re
import select
import shlex
import signal
import subprocess
import sys
import time
import unittest

try:
    import pty
except ImportError:  # on Windows
    pty = None

HERE = os.path.dirname(os.path.abspath(__file__))


def take_command_line():
    """Takes the options and the program's path off sys.argv, leaving unittest's arguments;
    returns the command that starts the program and whether it was built for Windows."""
    emulator, windows = [], False
    while len(sys.argv) > 1 and sys.argv[1].startswith("--"):
        option, _, value = sys.argv.pop(1).partition("=")
        if option == "--emulator":
            emulator = shlex.split(value)
        elif option == "--system":
            windows = value == "Windows"
    return emulator + [os.path.abspath(sys.argv.pop(1))], windows


HOLDEM, WINDOWS = take_command_line()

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
            result = subprocess.run(HOLDEM, stdin=script, capture_output=True, timeout=30)
        self.assertEqual(result.returncode, 0)
        self.assertEqual(result.stderr, b"")
        output = result.stdout.decode()

        def check_example(line):
            code, rank, suit = line.groups()
            self.assertEqual((rank, suit), names_of(int(code)), line.group(0))
            return "Example: <code> = <rank> of <suit>"

        with open(os.path.join(HERE, "main_session.expected")) as expected:
            self.assertEqual(EXAMPLE.sub(check_example, output), expected.read())


    def test_every_byte_is_read_and_written_as_it_is(self):
        # Ctrl-Z is no end of the input and a carriage return no part of a word, on every system;
        # every line end written is a bare "\n".
        hand = b"\x1a 214 309\r\n105 207 411 303 112\r\nn\r\n"
        result = subprocess.run(HOLDEM, input=hand, capture_output=True, timeout=30)
        self.assertEqual(result.returncode, 0)
        self.assertEqual(result.stderr, b"")
        output = EXAMPLE.sub("Example", result.stdout.decode())
        self.assertEqual(output.count(" ! Invalid Card !\n"), 1)
        self.assertTrue(output.endswith("A high; 9 kicker\n\n" + QUESTION + "\n"), output)
        self.assertNotIn("\r", output)


HAND = b"214 309 105 207 411 303 112\nn\n"
FIRST_PROMPT = "Enter your first card(1:h 2:c 3:d 4:s)(02:2-14:A): "


class BrokenStreamsTest(unittest.TestCase):
    """Standard input or output that cannot be used: one line on standard error, status 1."""

    def assert_one_line(self, stderr, failure, cause):
        """Standard error is the one line of the failure and its cause. On Windows the cause is
        the C runtime's own word for it, which need not be the POSIX one."""
        text = stderr.decode()
        if WINDOWS:
            # One line end, "\n" alone, as on every other system.
            self.assertRegex(text, "^" + re.escape(failure) + r"[^\r\n]+\n\Z")
        else:
            self.assertEqual(text, failure + cause + "\n")

    def test_unreadable_input_ends_the_dialogue_and_says_why(self):
        cases = [("closed", -1, "Bad file descriptor"),
                 ("a directory", os.open("/", os.O_RDONLY), "Is a directory")]
        for name, fd, cause in cases:
            with self.subTest(name):
                # With stdin=-1 given to close_fds, the child starts without a descriptor 0.
                stdin = fd if fd >= 0 else None
                preexec = None if fd >= 0 else (lambda: os.close(0))
                result = subprocess.run(HOLDEM, stdin=stdin, capture_output=True, timeout=30,
                                        preexec_fn=preexec)
                if fd >= 0:
                    os.close(fd)
                self.assertEqual(result.returncode, 1)
                self.assert_one_line(result.stderr, "holdem: cannot read standard input: ", cause)
                # What the user saw: the example, the first prompt, and the closing line end.
                shown = EXAMPLE.sub("Example", result.stdout.decode())
                self.assertEqual(shown, f"Example\n\n{FIRST_PROMPT}\n")

    def test_unwritable_output_is_a_failure(self):
        for name, target, cause in [("full", "/dev/full", "No space left on device"),
                                    ("closed", None, "Bad file descriptor")]:
            with self.subTest(name):
                read_end, write_end = os.pipe()
                os.write(write_end, HAND)
                os.close(write_end)
                if target:
                    with open(target, "wb") as output:
                        result = subprocess.run(HOLDEM, stdin=read_end, stdout=output,
                                                stderr=subprocess.PIPE, timeout=30)
                else:
                    result = subprocess.run(HOLDEM, stdin=read_end, stderr=subprocess.PIPE,
                                            timeout=30, preexec_fn=lambda: os.close(1))
                os.close(read_end)
                self.assertEqual(result.returncode, 1)
                self.assert_one_line(result.stderr, "holdem: cannot write standard output: ",
                                     cause)

    def test_closed_pipe_ends_the_program_quietly(self):
        hands = HAND.replace(b"n\n", b"y\n") * 20000 + HAND
        holdem = subprocess.Popen(HOLDEM, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                  stderr=subprocess.PIPE)
        holdem.stdout.read(10)
        holdem.stdout.close()
        try:
            holdem.stdin.write(hands)
            holdem.stdin.close()
        except BrokenPipeError:
            holdem.stdin = None  # closed by the program's end; nothing more to flush
        if WINDOWS:  # no SIGPIPE: the write fails, as any other
            self.assertEqual(holdem.wait(timeout=30), 1)
            self.assert_one_line(holdem.stderr.read(), "holdem: cannot write standard output: ",
                                 "")
        else:
            self.assertEqual(holdem.wait(timeout=30), -signal.SIGPIPE)
            self.assertEqual(holdem.stderr.read(), b"")
        holdem.stderr.close()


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

    def __init__(self, command, ignore_hangup=False):
        self.pid, self.fd = pty.fork()
        if self.pid == 0:
            if ignore_hangup:  # as under nohup
                signal.signal(signal.SIGHUP, signal.SIG_IGN)
            os.execvp(command[0], command)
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


@unittest.skipIf(WINDOWS, "Windows has no pseudo-terminal to run the program on")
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

    def test_terminal_that_goes_away_while_a_card_is_awaited(self):
        terminal = Terminal(HOLDEM, ignore_hangup=True)
        terminal.expect(FIRST_PROMPT)
        os.close(terminal.fd)
        deadline = time.monotonic() + 10
        while True:
            pid, status = os.waitpid(terminal.pid, os.WNOHANG)
            if pid:
                break
            if time.monotonic() > deadline:
                os.kill(terminal.pid, signal.SIGKILL)
                self.fail("the program went on waiting for a terminal that is gone")
            time.sleep(0.05)
        # Ended by itself: no signal, no abort and so no core; the terminal's loss is a failure.
        self.assertTrue(os.WIFEXITED(status), status)
        self.assertEqual(os.WEXITSTATUS(status), 1)


if __name__ == "__main__":
    result = unittest.main(exit=False).result
    if not result.wasSuccessful():
        sys.exit(1)
    for test, reason in result.skipped:
        print(f"skipped {test.id()}: {reason}")
    sys.exit(77 if result.testsRun == len(result.skipped) else 0)
