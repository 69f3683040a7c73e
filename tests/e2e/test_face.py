"""The clock face as the user sees it at a known time, and the mouse wheel."""

import unittest

import harness as h
from clock_pixels import along, is_light, is_red, screen_pixels

STILL_TIME = "2026-12-19 10:08:30"  # a Saturday; the clock stands still at this moment


class FaceTest(h.ProgramTest):
    def start_still(self, settings=None):
        if settings:
            h.write_settings_file(settings)
        self.start(faketime=STILL_TIME)
        window = h.wait_win_window(h.CLOCK_CLASS, "Orlimo", visible=True)
        h.wait_for(h.captured_sounds, what="the first tick's click")
        return window

    def test_hands_stand_at_the_time_and_panel_shows_the_weekend_day(self):
        window = self.start_still()
        pixel = screen_pixels(h.screenshot(h.STATE / "face.png"))

        minute = 8.5 * 6             # 51 degrees clockwise
        hour = (10 + 8.5 / 60) * 30  # 304.25
        second = 30 * 6              # straight down
        self.assertTrue(all(map(is_light, along(pixel, window, minute, range(30, 100, 10)))))
        self.assertTrue(all(map(is_light, along(pixel, window, hour, range(25, 70, 10)))))
        self.assertTrue(all(map(is_red, along(pixel, window, second, range(20, 110, 15)))))
        # Nothing light at the places no hand points to.
        self.assertFalse(any(map(is_light, along(pixel, window, 150, range(40, 90, 10)))))

        # "Saturday" in red on the weekday line of the panel.
        panel_top = window["top"] + 19 + 264
        left = window["left"] + 22 + 43
        red = [(x, y) for y in range(panel_top + 25, panel_top + 45)
               for x in range(left, left + 200) if is_red(pixel(x, y))]
        self.assertGreater(len(red), 60)

    def test_wheel_steps_through_the_skins_and_saves(self):
        window = self.start_still()
        h.run(["xdotool", "mousemove", str(window["left"] + 160), str(window["top"] + 100)])
        h.run(["xdotool", "click", "5"])  # towards the user: the previous skin
        h.wait_for(lambda: h.settings_file()[h.FIELD["SkinIndex"]] == 9, what="skin 9 saved")
        h.run(["xdotool", "click", "4"])
        h.wait_for(lambda: h.settings_file()[h.FIELD["SkinIndex"]] == 0, what="skin 0 saved")
        h.run(["xdotool", "click", "--repeat", "3", "--delay", "150", "4"])
        h.wait_for(lambda: h.settings_file()[h.FIELD["SkinIndex"]] == 3, what="skin 3 saved")


if __name__ == "__main__":
    unittest.main()
