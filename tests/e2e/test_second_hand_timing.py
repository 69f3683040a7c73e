"""With smooth motion off the clock wakes once a second, just after the
second turns: the hands move on the screen a few tens of milliseconds after
each turn of the wall clock, not anywhere in the first 60 ms as a clock
woken every 60 ms moves them.

Timed against the real wall clock, which is the one Wine reads: a faked
clock starts wherever in a real second the program happens to start, so
its turns cannot be placed against the test's own time."""

import statistics
import time
import unittest

import harness as h
from clock_pixels import CENTRE, wait_for_hands_to_move
from screen_grab import Screen

WATCHED_SECONDS = 8
# The turn to the hands on the screen: the tick's timer is due 10 ms past
# the turn; Wine's timer, the paint and the display add the rest.
MEDIAN_LATENESS = 0.040
MOST_LATENESS = 0.150


class SecondHandTimingTest(h.ProgramTest):
    def test_the_hands_move_just_after_each_second_turns(self):
        h.write_settings_file(h.settings_with(ShowSecondHand=1, SmoothMotion=0))
        self.start()
        window = h.wait_win_window(h.CLOCK_CLASS, "Orlimo", visible=True)
        wait_for_hands_to_move(window)

        # A square about the pivot: small enough to read a few hundred times
        # a second, and each second the hand turns it moves pixels there.
        screen = Screen()
        area = (window["left"] + round(CENTRE[0]) - 40, window["top"] + round(CENTRE[1]) - 40, 80, 80)
        previous = screen.grab(*area)
        moves = []  # seconds past the turn at which each change was first seen
        end = time.time() + WATCHED_SECONDS
        while time.time() < end:
            frame = screen.grab(*area)
            seen = time.time()
            if frame != previous:
                moves.append(seen - int(seen))
            previous = frame

        # One move a second: a picture that changed more often, or not at
        # all, is not a clock woken once a second.
        self.assertGreaterEqual(len(moves), WATCHED_SECONDS - 1, moves)
        self.assertLessEqual(len(moves), WATCHED_SECONDS + 1, moves)
        report = ", ".join(f"{m * 1000:.0f}" for m in moves) + " ms past the turn"
        self.assertLessEqual(statistics.median(moves), MEDIAN_LATENESS, report)
        self.assertLessEqual(sorted(moves)[-2], MOST_LATENESS, report)
        print(report)


if __name__ == "__main__":
    unittest.main()
