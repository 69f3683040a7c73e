"""The click, the hourly beep and the spoken hour as they reach the sound
device, and a clock without any sound device."""

import time
import unittest

import harness as h
from clock_pixels import wait_for_hands_to_move


class ChimesTest(h.ProgramTest):
    def test_full_hour_plays_click_beep_and_spoken_hour(self):
        # Far enough before the hour that the first tick's click comes first.
        self.start(faketime="@2026-12-14 12:59:55")
        expected = [h.built_in_pcm("click"), h.built_in_pcm("hour_beep"), h.built_in_pcm("hour13")]
        h.wait_for(lambda: len(h.captured_sounds()) >= 3, timeout=30, what="three sounds")
        h.wait_for(lambda: all(map(h.captured_sound_is, h.captured_sounds()[:3], expected)),
                   timeout=10, what="click, hour beep and hour 13 played in full")
        self.assertEqual(len(h.captured_sounds()), 3)

    def notices(self):
        return [w for w in h.win_windows() if w["cls"] == "#32770"]

    def test_without_a_sound_device_and_every_sound_off_nothing_is_said(self):
        # The start-up click fails too, but a click is no sound the user asked for.
        h.no_sound_device()
        h.write_settings_file(h.settings_with(HourBeeps=0, TellHours=0, RecurrentSoundOn=0,
                                              OneTimeSoundOn=0))
        self.start(faketime="@2026-12-14 12:59:56")
        window = h.wait_win_window(h.CLOCK_CLASS, "Orlimo", visible=True)
        wait_for_hands_to_move(window)
        # Through the full hour, when the chimes would have played.
        time.sleep(6)
        self.assertEqual(self.notices(), [])

    def test_without_a_sound_device_the_hour_beep_brings_one_notice(self):
        h.no_sound_device()
        self.start(faketime="@2026-12-14 12:59:58")
        window = h.wait_win_window(h.CLOCK_CLASS, "Orlimo", visible=True)
        notice = h.wait_win_window("#32770", "Orlimo", visible=True)
        self.assertTrue(any("Orlimo cannot play sounds" in t for t in h.child_texts(notice)))

        wait_for_hands_to_move(window)
        # Told once, not again when the spoken hour fails two seconds after
        # the beep: watch until both have been tried.
        time.sleep(5)
        self.assertEqual(len(self.notices()), 1)


if __name__ == "__main__":
    unittest.main()
