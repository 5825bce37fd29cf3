"""What sound.py records with: the band, its notation and the audio tools."""

import contextlib
import subprocess


class BrokenSound(Exception):
    def __init__(self, problem, place=None):
        super().__init__(f"{place}: {problem}" if place else problem)
        self.place = place

    def at(self, place):
        return self if self.place else BrokenSound(str(self), place)


@contextlib.contextmanager
def blame(place):
    """Reports whatever goes wrong inside as a fault of that line of a source."""
    try:
        yield
    except BrokenSound as error:
        raise error.at(place)
    except (ValueError, ZeroDivisionError) as error:
        raise BrokenSound(str(error), place)


def lines_of(path, comment):
    """Yields ("file:line", text) for every line that says something."""
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        if line.strip() and not line.startswith(comment):
            yield f"{path}:{number}", line.strip()


def run(*command):
    """Runs a program and returns all that it printed."""
    try:
        result = subprocess.run([str(word) for word in command], text=True, errors="replace",
                                stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
    except FileNotFoundError:
        raise BrokenSound(f"{command[0]} is not installed; run scripts/setup")
    if result.returncode != 0:
        raise BrokenSound(f"{command[0]} failed: {result.stdout.strip()}")
    return result.stdout
