"""Alarms ringing at a faked time: the program started exactly once, the
message window and its fade, the one-time alarm, stand-by, a sound file or a
program that cannot be opened."""

import re
import time
import unittest

import harness as h
from clock_pixels import wait_for_hands_to_move

# 2026-12-14 is a Monday. The lead leaves a loaded machine time to start
# Wine and the clock before the alarm's firing seconds (07:30:00 to 05).
MONDAY_BEFORE_ALARM = "@2026-12-14 07:29:50"
MONDAY = 1


def monday_alarm(**fields):
    """The recurrent alarm at 07:30 on Mondays with the given fields."""
    return h.settings_with(days=[MONDAY], RecurrentEnabled=1, RecurrentHour=7,
                           RecurrentMinute=30, **fields)


class AlarmTest(h.ProgramTest):
    def setUp(self):
        super().setUp()
        recorder = h.Recorder("recorder")
        self.recorder_dir, self.recorder, self.started = recorder.folder, recorder.path, recorder.started

    def test_recurrent_alarm_starts_the_program_once_and_shows_the_message(self):
        h.write_settings_file(h.settings_with(days=[MONDAY], RecurrentEnabled=1,
                                              RecurrentMessageOn=1, RecurrentHour=7,
                                              RecurrentMinute=30))
        h.write_path_file("", self.recorder)
        self.start(faketime=MONDAY_BEFORE_ALARM)

        alphas = [int(fields[0]) for fields in h.probe("fade", h.ALARM_CLASS)]
        self.assertLess(alphas[0], 250)
        self.assertEqual(alphas[-1], 250)
        self.assertEqual(alphas, sorted(alphas))
        h.wait_for(self.started, timeout=30, what="the alarm program")
        message = h.wait_win_window(h.ALARM_CLASS, "Alarm", visible=True)
        self.assertEqual((message["left"], message["top"]), (1280 - 220, 1024 - 170))

        time.sleep(7)  # past the alarm's firing seconds
        self.assertEqual(len(self.started()), 1)
        self.assertTrue(h.win_window(h.ALARM_CLASS, "Alarm", visible=True))

        h.run(["xdotool", "mousemove", str(message["left"] + 15), str(message["top"] + 135),
               "click", "1"])
        h.wait_for(lambda: h.win_window(h.ALARM_CLASS, "Alarm", visible=False), what="message hidden")

    def test_one_time_alarm_rings_on_its_date(self):
        h.write_settings_file(h.settings_with(OneTimeEnabled=1, OneTimeHour=7, OneTimeMinute=30,
                                              OneTimeMonth=12, OneTimeDay=14))
        h.write_path_file("", "", "", self.recorder)
        self.start(faketime=MONDAY_BEFORE_ALARM)
        h.wait_for(self.started, timeout=30, what="the one-time alarm's program")

    def test_stand_by_is_followed_by_the_message(self):
        h.write_settings_file(h.settings_with(days=[MONDAY], RecurrentEnabled=1,
                                              RecurrentMessageOn=1, RecurrentHour=7,
                                              RecurrentMinute=30))
        h.write_path_file("", "Stand By")
        self.start(faketime=MONDAY_BEFORE_ALARM)
        h.wait_win_window(h.ALARM_CLASS, "Alarm", visible=True, timeout=30)

    def test_stand_by_saves_the_window_place_first(self):
        # Stored past the screen's edges, the clock starts at them; the load
        # saves the stored place, the stand-by the window's own.
        h.write_settings_file(monday_alarm(RecurrentSoundOn=0, place=(5000, 4000)))
        h.write_path_file("", "Stand By")
        self.start(faketime=MONDAY_BEFORE_ALARM)
        h.wait_for(lambda: h.window_place(h.settings_file()) == (5000, 4000), what="the load's save")
        h.wait_for(lambda: h.window_place(h.settings_file()) == (1280 - 334, 1024 - 494),
                   timeout=40, what="the place saved before the stand-by")

    def test_sound_file_that_is_gone_gives_way_to_the_built_in_sound(self):
        sound = self.recorder_dir / "moved away.wav"
        sound.write_bytes(b"RIFF")
        sound_path = h.windows_path(sound)
        sound.unlink()
        h.write_settings_file(monday_alarm(RecurrentSoundOn=1, RecurrentMessageOn=1))
        h.write_path_file(sound_path)
        self.start(faketime=MONDAY_BEFORE_ALARM)

        h.wait_win_window(h.ALARM_CLASS, "Alarm", visible=True, timeout=40)
        ring = h.built_in_pcm("alarm_ring")
        h.wait_for(lambda: any(h.captured_sound_is(p, ring) for p in h.captured_sounds()),
                   timeout=30, what="the built-in alarm sound played in full")

    def test_program_that_is_gone_still_leaves_the_message_and_the_ticking(self):
        h.write_settings_file(monday_alarm(RecurrentSoundOn=0, RecurrentMessageOn=1))
        h.write_path_file("", h.windows_path(self.recorder_dir / "gone.exe"))
        self.start(faketime=MONDAY_BEFORE_ALARM)

        h.wait_win_window(h.ALARM_CLASS, "Alarm", visible=True, timeout=40)
        wait_for_hands_to_move(h.wait_win_window(h.CLOCK_CLASS, "Orlimo", visible=True))
        # A program that cannot be opened is no reason for a sound: only the
        # first tick's click was played.
        self.assertEqual(len(h.captured_sounds()), 1)

    def slow_file_type(self):
        """A file whose open takes as long as a network share that does not
        answer. Wine's shell waits up to 30 s for a program it starts for a
        DDE verb to become idle; the recorder lingering without a message
        loop never does."""
        slow_type = r"HKCR\OrlimoSlowOpen"
        h.run(["wine", "reg", "add", r"HKCR\.orlimoslow", "/ve", "/d", "OrlimoSlowOpen", "/f"])
        h.run(["wine", "reg", "add", slow_type + r"\shell\open\command", "/ve", "/d",
               f'"{self.recorder}" --linger 40 "%1"', "/f"])
        h.run(["wine", "reg", "add", slow_type + r"\shell\open\ddeexec", "/ve", "/d", "[open]", "/f"])
        for key in (r"HKCR\.orlimoslow", slow_type):
            self.addCleanup(h.run, ["wine", "reg", "delete", key, "/f"], check=False)
        self.addCleanup(h.run, ["pkill", "-9", "-f", re.escape(self.recorder) + " --linger"],
                        check=False)
        slow = self.recorder_dir / "share.orlimoslow"
        slow.write_bytes(b"")
        return h.windows_path(slow)

    def test_slow_open_holds_up_neither_the_clock_nor_the_other_alarm_nor_the_exit(self):
        # The recurrent alarm opens the slow file; the one-time alarm of the
        # same minute starts the recorder and shows the message.
        h.write_settings_file(monday_alarm(
            RecurrentSoundOn=0, OneTimeEnabled=1, OneTimeSoundOn=0, OneTimeMessageOn=1,
            OneTimeHour=7, OneTimeMinute=30, OneTimeMonth=12, OneTimeDay=14))
        h.write_path_file("", self.slow_file_type(), "", self.recorder)
        program = self.start(faketime=MONDAY_BEFORE_ALARM)

        h.wait_for(self.started, timeout=40, what="the first alarm program")
        h.wait_for(lambda: len(self.started()) == 2, timeout=10,
                   what="the other program while the slow open waits")
        h.wait_win_window(h.ALARM_CLASS, "Alarm", visible=True, timeout=10)
        clock = h.wait_win_window(h.CLOCK_CLASS, "Orlimo", visible=True, timeout=10)
        wait_for_hands_to_move(clock)

        # The open is still waiting; the exit neither waits for it nor fails.
        closed = time.monotonic()
        h.probe("close", clock["handle"])
        self.assertEqual(program.wait_exit(timeout=20), 0)
        self.assertLess(time.monotonic() - closed, 15)


if __name__ == "__main__":
    unittest.main()
