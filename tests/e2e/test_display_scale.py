"""The clock at 150 % and 200 %: Windows' display scale comes from Wine's
LogPixels setting (144 and 192 DPI), read when the prefix's wineserver
starts, so this module has a Wine prefix of its own, and a display of its
own large enough for the settings page at 200 % (1600 by 1200).

Wine has one DPI for all monitors, so moving the clock never changes its
scale; the probe sends the clock window the message Windows would send
instead, and the clock must take the new scale from it."""

import math
import statistics
import subprocess
import unittest
import zlib

import harness as h
from clock_pixels import is_light, is_red

STILL_TIME = "2026-12-19 10:08:30"  # a Saturday; the clock stands still at this moment
SCREEN = (2048, 1536)
DISPLAY = f":{900 + zlib.crc32(str(h.STATE).encode()) % 90}"
PREFIX = h.STATE / "prefix-display-scale"
# Where the clock is left, so that the page (centred) and the clock do not meet.
CLOCK_PLACE = (40, 40)


def px(units, dpi):
    """A 96-DPI place or size at a DPI: s times, halves rounded up."""
    return (units * dpi + 48) // 96


def display_up():
    return subprocess.run(["xdpyinfo", "-display", DISPLAY], capture_output=True).returncode == 0


def screen_pixels(path):
    raw = subprocess.run(["convert", str(path), "-depth", "8", "rgb:-"], capture_output=True,
                         check=True).stdout
    return lambda x, y: tuple(raw[(y * SCREEN[0] + x) * 3:(y * SCREEN[0] + x) * 3 + 3])


def xdotool(*args):
    h.run(["xdotool", *map(str, args)])


def edge_widths(values, low, high):
    """Lengths of the runs of in-between values (neither below low nor above
    high) that lie between a low and a high value: how many pixels an edge
    takes to go from the ground to the ink."""
    widths, run, before = [], 0, None
    for v in values:
        if low < v < high:
            run += 1
            continue
        level = v >= high
        if before is not None and level != before:
            widths.append(run)
        before, run = level, 0
    return widths


def redness(rgb):
    r, g, b = rgb
    return r - (g + b) / 2


class DisplayScaleTest(h.ProgramTest):
    edge_at_100 = None

    @classmethod
    def setUpClass(cls):
        h.STATE.mkdir(parents=True, exist_ok=True)
        cls.server = None
        if not display_up():
            with open(h.STATE / "display-scale-x.log", "w") as log:
                cls.server = subprocess.Popen(["Xvfb", DISPLAY, "-screen", "0", f"{SCREEN[0]}x{SCREEN[1]}x24",
                                               "-nolisten", "tcp"], stdin=subprocess.DEVNULL, stdout=log,
                                              stderr=log, start_new_session=True)
            h.wait_for(display_up, 10, f"the display {DISPLAY}")
        cls.saved_env = dict(h.ENV)
        h.ENV.update(DISPLAY=DISPLAY, WINEPREFIX=str(PREFIX))
        if not (PREFIX / "system.reg").exists():
            h.HOME.mkdir(parents=True, exist_ok=True)  # Wine links Documents to it only when it exists
            h.run(["wineboot", "--init"], timeout=300)
        cls.dpi = None

    @classmethod
    def tearDownClass(cls):
        h.restart_wine()
        h.ENV.clear()
        h.ENV.update(cls.saved_env)
        if cls.server:
            cls.server.terminate()
            cls.server.wait(10)

    def use_dpi(self, dpi):
        if type(self).dpi != dpi:
            h.run(["wine", "reg", "add", r"HKCU\Control Panel\Desktop", "/v", "LogPixels", "/t", "REG_DWORD",
                   "/d", str(dpi), "/f"])
            h.restart_wine()  # Wine reads it as its server starts
            h.run(["wineserver", "-p"])
            type(self).dpi = dpi

    def start_still(self, dpi):
        self.use_dpi(dpi)
        h.write_settings_file(h.settings_with(place=CLOCK_PLACE))
        self.start(faketime=STILL_TIME)
        clock = h.wait_win_window(h.CLOCK_CLASS, "Orlimo", visible=True)
        h.wait_for(h.captured_sounds, what="the first tick's click")
        return clock

    # --- what is checked at each scale ---------------------------------

    def check_windows(self, clock, dpi):
        """Both windows are s times the 100 % size."""
        frame = h.win_window(h.FRAME_CLASS)
        for window in (clock, frame):
            self.assertEqual((window["width"], window["height"]), (px(334, dpi), px(494, dpi)), window["cls"])
        self.assertEqual((frame["left"], frame["top"]), (clock["left"], clock["top"]))

    def check_hands(self, pixel, clock, dpi):
        """The hands at their angles, the same distances from the axis times s."""
        cx = clock["left"] + px(22, dpi) + 142 * dpi / 96
        cy = clock["top"] + px(19, dpi) + 224.5 * dpi / 96

        def along(degrees, radii):
            a = math.radians(degrees)
            return [pixel(round(cx + r * dpi / 96 * math.sin(a)), round(cy - r * dpi / 96 * math.cos(a)))
                    for r in radii]

        self.assertTrue(all(map(is_light, along(8.5 * 6, range(30, 100, 10)))), "minute hand")
        self.assertTrue(all(map(is_light, along((10 + 8.5 / 60) * 30, range(25, 70, 10)))), "hour hand")
        self.assertTrue(all(map(is_red, along(180, range(20, 110, 15)))), "second hand")
        self.assertFalse(any(map(is_light, along(150, range(40, 90, 10)))), "nothing where no hand points")

    def panel_edges(self, pixel, clock, dpi):
        """ "Saturday" in red on the panel's weekday line: how many red
        pixels there are, and the widths of its letters' edges."""
        left = clock["left"] + px(22 + 43, dpi)
        top = clock["top"] + px(19 + 264, dpi)
        rows = range(top + px(25, dpi), top + px(45, dpi))
        red = sum(1 for y in rows for x in range(left, left + px(200, dpi)) if is_red(pixel(x, y)))
        widths = []
        for y in rows:
            values = [redness(pixel(x, y)) for x in range(left, left + px(200, dpi))]
            ground, ink = min(values), max(values)
            if ink - ground < 100:
                continue  # a row above or below the letters
            span = ink - ground
            widths += edge_widths(values, ground + 0.15 * span, ground + 0.85 * span)
        return red, widths

    def check_panel(self, pixel, clock, dpi):
        red, widths = self.panel_edges(pixel, clock, dpi)
        self.assertGreater(red, 60 * (dpi / 96) ** 2, "the weekday is there, s squared times as much ink")
        mean = statistics.mean(widths)
        # Drawn at the screen's resolution, an edge is about as narrow as at
        # 100 % (measured: 0.87, 0.96 and 1.08 pixels at 100, 150 and 200 %);
        # a picture enlarged s times would have edges s times as wide. The
        # mean must lie nearer the first than the second.
        sharp = type(self).edge_at_100
        self.assertLess(mean, sharp * (1 + dpi / 96) / 2, f"edges {mean:.2f} px wide, {sharp:.2f} at 100 %")

    def check_settings_page(self, clock, dpi):
        xdotool("mousemove", clock["left"] + px(160, dpi), clock["top"] + px(120, dpi))
        xdotool("click", 3)
        menu = h.wait_win_window("#32768", visible=True)
        xdotool("mousemove", menu["left"] + menu["width"] // 2, menu["top"] + menu["height"] // 14)
        xdotool("click", 1)
        page = h.wait_win_window(h.SETTINGS_CLASS, "Settings", visible=True)
        self.assertEqual((page["width"], page["height"]), (px(800, dpi), px(600, dpi)))
        # The edit boxes in the order they are created, the parking box off the page.
        units = [(301, 197, 42, 18), (570, 197, 42, 18), (570, 247, 42, 18), (2500, 88, 17, 9),
                 (302, 397, 169, 18), (302, 447, 169, 18), (571, 397, 169, 18), (571, 447, 169, 18)]
        edits = [tuple(map(int, p[1:])) for p in h.probe("places", page["handle"]) if p[0] == "Edit"]
        expected = [(px(l, dpi), px(t, dpi), px(l + w, dpi) - px(l, dpi), px(t + h_, dpi) - px(t, dpi))
                    for l, t, w, h_ in units]
        self.assertEqual(edits, expected)
        # A switch's picture lies at its place: the "Show date" switch (on)
        # at (59, 345) is dark blue inside, the page around it is not.
        pixel = screen_pixels(h.screenshot(h.STATE / f"page-{dpi}.png"))
        inside = pixel(page["left"] + px(59 + 11, dpi), page["top"] + px(345 + 11, dpi))
        outside = pixel(page["left"] + px(59 - 6, dpi), page["top"] + px(345 + 11, dpi))
        self.assertNotEqual(inside, outside)
        return page

    # --- the tests ----------------------------------------------------------

    def test_a_at_100_percent_a_dpi_change_redraws_the_clock_at_the_new_scale(self):
        clock = self.start_still(96)
        self.check_windows(clock, 96)
        pixel = screen_pixels(h.screenshot(h.STATE / "scale-100.png"))
        self.check_hands(pixel, clock, 96)
        _, widths = self.panel_edges(pixel, clock, 96)
        type(self).edge_at_100 = statistics.mean(widths)

        # What Windows sends when the clock is moved onto a 200 % monitor, and back.
        h.probe("dpichange", clock["handle"], 192)
        moved = h.wait_for(lambda: (w := h.win_window(h.CLOCK_CLASS)) and w["width"] == px(334, 192) and w,
                           20, "the clock at 200 %")
        self.check_windows(moved, 192)
        pixel = screen_pixels(h.screenshot(h.STATE / "scale-100-to-200.png"))
        self.check_hands(pixel, moved, 192)
        self.check_panel(pixel, moved, 192)
        h.probe("dpichange", clock["handle"], 96)
        back = h.wait_for(lambda: (w := h.win_window(h.CLOCK_CLASS)) and w["width"] == 334 and w,
                          20, "the clock back at 100 %")
        self.check_windows(back, 96)

    def test_b_at_150_percent_everything_is_one_and_a_half_times_as_large_and_sharp(self):
        self.scaled(144)

    def test_c_at_200_percent_everything_is_twice_as_large_and_sharp(self):
        self.scaled(192)

    def test_d_at_200_percent_the_alarm_message_is_twice_as_large_and_as_far_in(self):
        self.use_dpi(192)
        # 2026-12-14 is a Monday; the alarm rings at 07:30.
        h.write_settings_file(h.settings_with(place=CLOCK_PLACE, days=[1], RecurrentEnabled=1, RecurrentMessageOn=1,
                                              RecurrentHour=7, RecurrentMinute=30))
        self.start(faketime="@2026-12-14 07:29:57")
        message = h.wait_win_window(h.ALARM_CLASS, "Alarm", visible=True, timeout=40)
        self.assertEqual((message["width"], message["height"]), (400, 300))
        self.assertEqual((message["left"], message["top"]), (SCREEN[0] - 440, SCREEN[1] - 340))
        # "07:30" in black, centred in the time box at (64, 56), 81 by 22.
        h.wait_for(lambda: h.win_window(h.ALARM_CLASS)["alpha"] >= 250, 10, "the message faded in")
        pixel = screen_pixels(h.screenshot(h.STATE / "message-192.png"))
        dark = [(x, y) for y in range(message["top"] + 112, message["top"] + 156)
                for x in range(message["left"] + 128, message["left"] + 290) if max(pixel(x, y)) < 60]
        self.assertGreater(len(dark), 4 * 80, "the time's digits, in a font twice as large")
        self.assertLess(max(x for x, _ in dark) - min(x for x, _ in dark), 162)

    def test_e_at_200_percent_a_first_start_centres_the_clock_at_its_own_size(self):
        self.use_dpi(192)
        (h.DATA_DIR / "orm.dat").unlink(missing_ok=True)
        self.start()
        clock = h.wait_win_window(h.CLOCK_CLASS, "Orlimo", visible=True)
        self.check_windows(clock, 192)
        self.assertEqual((clock["left"], clock["top"]),
                         ((SCREEN[0] - px(334, 192)) // 2, (SCREEN[1] - px(494, 192)) // 2))

    def scaled(self, dpi):
        if type(self).edge_at_100 is None:
            self.skipTest("needs the 100 % measure of the first test")
        clock = self.start_still(dpi)
        self.check_windows(clock, dpi)
        self.assertEqual((clock["left"], clock["top"]), CLOCK_PLACE, "the stored place is in screen pixels")
        pixel = screen_pixels(h.screenshot(h.STATE / f"scale-{dpi}.png"))
        self.check_hands(pixel, clock, dpi)
        self.check_panel(pixel, clock, dpi)
        self.check_settings_page(clock, dpi)


if __name__ == "__main__":
    unittest.main()
