"""The clock set back across an alarm's minute, and forward past it, by the
user or by daylight saving time: a minute lived again rings again, a minute
skipped is not caught up."""

import time
import unittest
from datetime import datetime, timedelta, timezone

import harness as h

SUNDAY, MONDAY = 0, 1  # 2026-12-14 is a Monday
# In 2026 summer time there begins on 29 March (02:00 CET becomes 03:00
# CEST at 01:00 UTC) and ends on 25 October (03:00 CEST becomes 02:00 CET,
# also at 01:00 UTC); both are Sundays.
ZONE = "Europe/Berlin"


class FakedClockTest(unittest.TestCase):
    def test_every_thread_reads_the_faked_clock(self):
        # The tests above rest on it: a tick that read the real time between
        # two readings of an alarm's second would ring the alarm twice.
        h.ensure_session()
        moment = datetime(2026, 10, 25, 0, 0, 0)
        clock = h.MovableClock(moment, h.STATE / "reads_clock.txt")
        reads = h.EXE.with_name("orlimo_clock_reads.exe")
        began = time.monotonic()
        out = h.run(["wine", str(reads), "4", "4"], env=dict(h.ENV, **h.faked_clock_env(clock_file=clock.path)))
        elapsed = time.monotonic() - began
        earliest, latest, count = (int(field) for field in out.stdout.split())
        self.assertGreater(count, 1000)
        start = moment.replace(tzinfo=timezone.utc).timestamp()
        self.assertGreaterEqual(earliest, start - 1)
        self.assertLessEqual(latest, start + elapsed + 1, "a thread read another clock")


class MovedClockTest(h.ProgramTest):
    def start_and_move(self, moment, zone="UTC"):
        """The clock started in the zone a couple of minutes before moment
        (UTC), and moved to it once it runs, however long Wine took to start."""
        if isinstance(moment, str):
            moment = datetime.strptime(moment, "%Y-%m-%d %H:%M:%S")
        clock = h.MovableClock(moment.replace(second=0) - timedelta(minutes=2))
        self.start(clock_file=clock.path, zone=zone)
        h.wait_win_window(h.CLOCK_CLASS, "Orlimo", visible=True, timeout=30)
        clock.set(moment)
        return clock


class ClockChangeTest(MovedClockTest):
    def setUp(self):
        super().setUp()
        self.recorder = h.Recorder("recorder")
        h.write_settings_file(h.settings_with(days=[MONDAY], RecurrentEnabled=1, RecurrentHour=7,
                                              RecurrentMinute=30))
        h.write_path_file("", self.recorder.path)

    def rings(self):
        return self.recorder.rings()

    def test_clock_set_back_across_the_alarm_minute_rings_it_again(self):
        clock = self.start_and_move("2026-12-14 07:29:57")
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
        clock = self.start_and_move("2026-12-14 07:25:00")
        clock.set("2026-12-14 07:31:00")  # the whole alarm minute skipped
        time.sleep(8)
        self.assertEqual(self.rings(), 0)


class DaylightSavingTest(MovedClockTest):
    def setUp(self):
        super().setUp()
        self.recurrent = h.Recorder("recurrent")
        self.one_time = h.Recorder("one_time")

    def test_fall_back_rings_the_repeated_minute_again(self):
        h.write_settings_file(h.settings_with(days=[SUNDAY], RecurrentEnabled=1, RecurrentHour=2,
                                              RecurrentMinute=0))
        h.write_path_file("", self.recurrent.path)
        clock = self.start_and_move(datetime(2026, 10, 24, 23, 59, 57), ZONE)  # 01:59:57 CEST
        h.wait_for(lambda: self.recurrent.rings() == 1, 30, "the alarm at 02:00 summer time")
        time.sleep(7)
        self.assertEqual(self.recurrent.rings(), 1)
        # Up to the change; the hour from 02:00 comes again in winter time.
        clock.set(datetime(2026, 10, 25, 0, 59, 57))  # 02:59:57 CEST
        h.wait_for(lambda: self.recurrent.rings() == 2, 30, "the alarm at 02:00 winter time")
        time.sleep(7)
        self.assertEqual(self.recurrent.rings(), 2)

    def test_spring_forward_does_not_catch_up_the_skipped_minute(self):
        # 02:00 does not exist on the day; the one-time alarm at 03:00 shows
        # the clock ringing on in summer time.
        h.write_settings_file(h.settings_with(days=[SUNDAY], RecurrentEnabled=1, RecurrentHour=2,
                                              RecurrentMinute=0, OneTimeEnabled=1, OneTimeHour=3,
                                              OneTimeMinute=0, OneTimeMonth=3, OneTimeDay=29))
        h.write_path_file("", self.recurrent.path, "", self.one_time.path)
        self.start_and_move(datetime(2026, 3, 29, 0, 59, 57), ZONE)  # 01:59:57 CET
        h.wait_for(lambda: self.one_time.rings() == 1, 30, "the one-time alarm at 03:00")
        time.sleep(7)
        self.assertEqual((self.recurrent.rings(), self.one_time.rings()), (0, 1))


if __name__ == "__main__":
    unittest.main()
