"""The clock set back across an alarm's minute, and forward past it: a
minute lived again rings again, a minute skipped is not caught up."""

import shutil
import time
import unittest

import harness as h

MONDAY = 1  # 2026-12-14 is a Monday


class ClockChangeTest(h.ProgramTest):
    def setUp(self):
        super().setUp()
        recorder_dir = h.STATE / "recorder"
        shutil.rmtree(recorder_dir, ignore_errors=True)
        recorder_dir.mkdir(parents=True)
        shutil.copy(h.EXE.with_name("orlimo_recorder.exe"), recorder_dir)
        self.starts = recorder_dir / "starts.log"
        h.write_settings_file(h.settings_with(days=[MONDAY], RecurrentEnabled=1, RecurrentHour=7,
                                              RecurrentMinute=30))
        h.write_path_file("", h.windows_path(recorder_dir / "orlimo_recorder.exe"))

    def rings(self):
        return len(self.starts.read_text().splitlines()) if self.starts.exists() else 0

    def test_clock_set_back_across_the_alarm_minute_rings_it_again(self):
        clock = h.MovableClock("2026-12-14 07:29:57")
        self.start(clock_file=clock.path)
        h.wait_for(lambda: self.rings() == 1, 30, "the alarm")
        # Back a few seconds inside the firing seconds: the same ring, not a second one.
        clock.set("2026-12-14 07:30:01")
        time.sleep(3)
        self.assertEqual(self.rings(), 1)
        # Back before the minute: the minute comes again, and so does the alarm.
        clock.set("2026-12-14 07:29:58")
        h.wait_for(lambda: self.rings() == 2, 30, "the alarm again")
        time.sleep(7)
        self.assertEqual(self.rings(), 2)

    def test_clock_set_forward_past_the_alarm_minute_does_not_ring_it(self):
        clock = h.MovableClock("2026-12-14 07:25:00")
        self.start(clock_file=clock.path)
        h.wait_win_window(h.CLOCK_CLASS, "Orlimo", visible=True, timeout=30)
        clock.set("2026-12-14 07:31:00")  # the whole alarm minute skipped
        time.sleep(8)
        self.assertEqual(self.rings(), 0)


if __name__ == "__main__":
    unittest.main()
