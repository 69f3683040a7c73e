"""The clock on the desktop: the frame around it, dragging it, the corner and
stay-on-top commands of its menu, the tray icon's tooltip, and the checks of
the frame image at start-up."""

import os
import shutil
import signal
import subprocess
import tempfile
import unittest
from pathlib import Path

import harness as h

FRAME_FILE = h.EXE.with_name("orm.pro")
FRAME = (334, 494)
CLOCK_IMAGE = (22, 19, 286, 449)  # left, top, width, height inside the clock window
WHITE = (255, 255, 255)

# Each half-way alpha as the grey rule rounds it.
HALF_WAY_GREYS = {8: 8, 24: 26, 40: 42, 56: 60, 72: 76, 88: 93, 104: 111, 120: 128, 136: 144,
                  152: 161, 168: 178, 184: 196, 200: 213, 216: 230, 232: 247}


def grey(alpha):
    if alpha >= 240:
        return 255
    return HALF_WAY_GREYS.get(alpha, (alpha * 510 + 240) // 480)


def frame_as_shown():
    """The frame image's pixels as the frame window holds them: (r, g, b, a),
    premultiplied below 240, row by row."""
    raw = subprocess.run(["convert", str(FRAME_FILE), "-depth", "8", "rgba:-"], capture_output=True,
                         check=True).stdout
    pixels = []
    for i in range(0, len(raw), 4):
        r, g, b, a = raw[i:i + 4]
        m = grey(a)
        if m < 240:
            r, g, b = ((c * m * 2 + 255) // 510 for c in (r, g, b))
        pixels.append((r, g, b, m))
    return pixels


def screen_pixels(path):
    width, height = h.SCREEN
    raw = subprocess.run(["convert", str(path), "-depth", "8", "rgb:-"], capture_output=True,
                         check=True).stdout
    return lambda x, y: tuple(raw[(y * width + x) * 3:(y * width + x) * 3 + 3])


def clock_windows():
    """The clock window and the frame window as Windows sees them."""
    found = {w["cls"]: w for w in h.win_windows() if w["cls"] in (h.CLOCK_CLASS, h.FRAME_CLASS)}
    return found.get(h.CLOCK_CLASS), found.get(h.FRAME_CLASS)


def place(window):
    return window["left"], window["top"]


def xdotool(*args):
    h.run(["xdotool", *map(str, args)])


class DesktopWindowTest(h.ProgramTest):
    def start_clock(self, **kwargs):
        program = self.start(**kwargs)
        self.wait_resting()
        return program

    def wait_resting(self, at=None):
        """Both windows shown at one place, the clock window above the frame
        and, from the first tick on, owned (no taskbar button)."""
        def resting():
            main, frame = clock_windows()
            if not (main and frame and main["visible"] and main["alpha"] == -1 and frame["visible"]
                    and main["owner"]):
                return None
            if place(main) != place(frame) or (at and place(main) != at):
                return None
            return main, frame
        return h.wait_for(resting, 30, f"the clock at rest{f' at {at}' if at else ''}")

    def wait_dragging(self):
        """The press has started a drag: the clock window out of sight (whole-window
        alpha 0), the frame window shown."""
        def dragging():
            main, frame = clock_windows()
            return main and frame and main["alpha"] == 0 and frame["visible"] and (main, frame)
        return h.wait_for(dragging, 20, "the drag to start")

    def drag(self, start, by, steps=10):
        """Presses the left button at start, moves by (dx, dy) in steps and releases."""
        xdotool("mousemove", *start)
        xdotool("mousedown", 1)
        _, frame = self.wait_dragging()
        dx, dy = by
        for _ in range(steps):
            xdotool("mousemove_relative", "--", dx // steps, dy // steps)
        target = (frame["left"] + dx, frame["top"] + dy)
        h.wait_for(lambda: place(clock_windows()[1]) == target, 20, f"the frame at {target}")
        xdotool("mouseup", 1)
        return self.wait_resting(at=target)

    def open_menu_on_clock(self, main):
        xdotool("mousemove", main["left"] + 160, main["top"] + 120)
        xdotool("click", 3)
        return h.wait_for(lambda: self.menus(), 20, "the popup menu")[0]

    @staticmethod
    def menus():
        return [w for w in h.win_windows() if w["cls"] == "#32768" and w["visible"]]

    @staticmethod
    def item_centre(menu, index, count):
        item = menu["height"] // count
        border = (menu["height"] - item * count) // 2
        return menu["left"] + menu["width"] // 2, menu["top"] + border + item * index + item // 2

    def choose(self, menu, index, count=7):
        xdotool("mousemove", *self.item_centre(menu, index, count))
        xdotool("click", 1)
        h.wait_for(lambda: not self.menus(), 20, "the menu to close")

    def choose_position(self, main, index):
        """One of the menu's four "Position" commands, by its place in the submenu."""
        menu = self.open_menu_on_clock(main)
        xdotool("mousemove", *self.item_centre(menu, 3, 7))  # "Position"
        submenu = h.wait_for(lambda: [m for m in self.menus() if m["handle"] != menu["handle"]],
                             20, "the Position submenu")[0]
        xdotool("mousemove", submenu["left"] + 5, self.item_centre(submenu, 0, 4)[1])
        self.choose(submenu, index, 4)


class FrameAndDragTest(DesktopWindowTest):
    def setUp(self):
        super().setUp()
        self.backdrop = None

    def tearDown(self):
        if self.backdrop and self.backdrop.poll() is None:
            os.killpg(self.backdrop.pid, signal.SIGKILL)
            self.backdrop.wait(10)
        super().tearDown()

    def test_screenshot_shows_the_clock_over_its_frame(self):
        left, top = 120, 90
        # A white window behind the clock, so the frame's shadow shows.
        self.backdrop = subprocess.Popen(
            ["wine", str(h.PROBE), "backdrop", *map(str, (left - 40, top - 40, FRAME[0] + 80, FRAME[1] + 80))],
            env=h.ENV, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL, start_new_session=True)
        h.wait_for(lambda: any(w["cls"] == "OrlimoProbeBackdrop" and w["visible"]
                               for w in h.win_windows()), 20, "the backdrop")
        h.write_settings_file(h.settings_with(place=(left, top)))
        # A still clock at 10:08:30, so no hand lies over the dial point checked below.
        self.start_clock(faketime="2026-12-19 10:08:30")
        main, frame = self.wait_resting(at=(left, top))
        self.assertEqual((main["width"], main["height"]), FRAME)
        self.assertEqual((frame["width"], frame["height"]), FRAME)
        self.assertTrue(main["layered"] and frame["layered"])

        with tempfile.TemporaryDirectory() as scratch:
            pixel = screen_pixels(h.screenshot(Path(scratch) / "clock.png"))
        expected = frame_as_shown()
        cx, cy, cw, ch = CLOCK_IMAGE
        outline = shadow_free = 0
        for y in range(FRAME[1]):
            for x in range(FRAME[0]):
                seen = pixel(left + x, top + y)
                if cx <= x < cx + cw and cy <= y < cy + ch:
                    self.assertNotEqual(seen, (255, 0, 255), (x, y))  # the key colour never shows
                    continue
                r, g, b, a = expected[y * FRAME[0] + x]
                # Wine draws a partly transparent pixel opaque in its premultiplied
                # colour; a clear one lets the backdrop through.
                want = WHITE if a == 0 else (r, g, b)
                self.assertLessEqual(max(abs(p - q) for p, q in zip(seen, want)), 2, (x, y, seen, want))
                outline += a > 0
                shadow_free += a == 0
        self.assertGreater(outline, 10000)
        self.assertGreater(shadow_free, 1000)
        # The Black skin's dial, not the backdrop, at the clock's centre.
        self.assertLess(max(pixel(left + cx + 143, top + cy + 150)), 120)

    def test_drag_moves_both_windows_and_the_exit_keeps_the_place(self):
        h.write_settings_file(h.settings_with(place=(200, 150)))
        program = self.start_clock()
        main, _ = self.wait_resting(at=(200, 150))
        # Wine loses the first drag after the window is activated: warm up.
        main, _ = self.drag((main["left"] + 160, main["top"] + 300), (10, 10), steps=2)
        before = place(main)

        main, frame = self.drag((main["left"] + 150, main["top"] + 330), (100, 50))
        self.assertEqual(place(main), (before[0] + 100, before[1] + 50))
        self.assertEqual(place(frame), place(main))
        self.assertEqual(h.window_place(h.settings_file()), (200, 150))  # not saved by the drag

        h.probe("close", main["handle"])
        self.assertEqual(program.wait_exit(timeout=30), 0)
        self.assertEqual(h.window_place(h.settings_file()), (before[0] + 100, before[1] + 50))

    def test_drag_whose_release_is_lost_leaves_the_clock_ticking(self):
        h.write_settings_file(h.settings_with(place=(300, 200)))
        self.start_clock()
        main, _ = self.wait_resting(at=(300, 200))
        xdotool("mousemove", main["left"] + 150, main["top"] + 300)
        xdotool("mousedown", 1)
        try:
            _, frame = self.wait_dragging()
            for _ in range(4):
                xdotool("mousemove_relative", "--", 10, 5)
            h.wait_for(lambda: place(clock_windows()[1]) == (340, 220), 20, "the frame to follow")
            # The system takes the mouse away mid-drag; the release will never come.
            h.probe("cancelmode", frame["handle"])
            main, frame = self.wait_resting(at=(340, 220))

            # The button still down, the mouse moves on: the drag is over, and
            # the tick runs again, so the second hand moves.
            xdotool("mousemove_relative", "--", 30, 30)
            cx, cy, cw, ch = CLOCK_IMAGE
            box = (main["left"] + cx, main["top"] + cy, cw, ch)

            def clock_picture():
                with tempfile.TemporaryDirectory() as scratch:
                    pixel = screen_pixels(h.screenshot(Path(scratch) / "tick.png"))
                return [pixel(x, y) for y in range(box[1], box[1] + box[3], 3)
                        for x in range(box[0], box[0] + box[2], 3)]

            first = clock_picture()
            h.wait_for(lambda: clock_picture() != first, 10, "the second hand to move")
            self.assertEqual([place(w) for w in clock_windows()], [(340, 220), (340, 220)])
        finally:
            xdotool("mouseup", 1)


class MenuCommandTest(DesktopWindowTest):
    def test_bottom_right_puts_both_windows_in_the_corner_without_saving(self):
        h.write_settings_file(h.settings_with(place=(50, 60)))
        self.start_clock()
        main, _ = self.wait_resting(at=(50, 60))
        self.choose_position(main, 1)  # "Bottom-Right"
        main, frame = self.wait_resting(at=(1280 - 334, 1024 - 494))
        self.assertEqual(place(frame), (946, 530))
        self.assertEqual(h.window_place(h.settings_file()), (50, 60))

    def test_right_press_on_the_frames_shadow_opens_the_menu_there(self):
        h.write_settings_file(h.settings_with(place=(100, 100)))
        self.start_clock()
        main, frame = self.wait_resting(at=(100, 100))
        # Below the clock image only the frame window's shadow takes the press.
        xdotool("mousemove", 100 + 166, 100 + 471)
        xdotool("click", 3)
        menu = h.wait_for(lambda: self.menus(), 20, "the popup menu")[0]
        self.assertEqual(place(menu), (266, 571))
        self.assertEqual(menu["owner"], main["handle"])
        xdotool("key", "Escape")
        h.wait_for(lambda: not self.menus(), 20, "the menu to close")
        # Raised, the clock window still lies above the frame window.
        order = [w["cls"] for w in h.win_windows() if w["cls"] in (h.CLOCK_CLASS, h.FRAME_CLASS)]
        self.assertEqual(order, [h.CLOCK_CLASS, h.FRAME_CLASS])

    def test_stay_on_top_twice_toggles_both_windows_and_saves_each_time(self):
        self.start_clock()
        main, frame = self.wait_resting()
        self.assertFalse(main["topmost"] or frame["topmost"])
        written = os.stat(h.DATA_DIR / "orm.dat").st_mtime_ns
        for on in (1, 0):
            self.choose(self.open_menu_on_clock(main), 4)  # "Stay on top"
            h.wait_for(lambda: all(w["topmost"] == on for w in clock_windows()), 20,
                       f"both windows topmost={on}")
            h.wait_for(lambda: h.settings_file()[h.FIELD["StayOnTop"]] == on, 20, "the save")
            now = os.stat(h.DATA_DIR / "orm.dat").st_mtime_ns
            self.assertNotEqual(now, written)
            written = now
            main, frame = self.wait_resting()  # neither window was made anew
            self.assertEqual([w["handle"] for w in clock_windows()], [main["handle"], frame["handle"]])

    def test_stay_on_top_item_carries_a_check_mark_while_on(self):
        # Any non-zero byte is on, and the menu switches even a 2 off.
        h.write_settings_file(h.settings_with(StayOnTop=2))
        self.start_clock()
        main, frame = self.wait_resting()
        self.assertTrue(main["topmost"] and frame["topmost"])
        marks = []
        for _ in range(2):
            menu = self.open_menu_on_clock(main)
            _, y = self.item_centre(menu, 4, 7)
            with tempfile.TemporaryDirectory() as scratch:
                pixel = screen_pixels(h.screenshot(Path(scratch) / "menu.png"))
            # The tick is drawn dark in the grey column left of the caption.
            marks.append(sum(max(pixel(x, yy)) < 110 for x in range(menu["left"] + 3, menu["left"] + 27)
                             for yy in range(y - 8, y + 8)))
            if len(marks) == 1:
                self.choose(menu, 4)  # off
                h.wait_for(lambda: h.settings_file()[h.FIELD["StayOnTop"]] == 0, 20, "the save")
        xdotool("key", "Escape")
        self.assertGreater(marks[0], 10)
        self.assertEqual(marks[1], 0)


class TrayTooltipTest(DesktopWindowTest):
    def tray_tooltip(self):
        """Rests the pointer on the tray icon and reads the tooltip's text."""
        tray = h.wait_window("Wine System Tray")
        x, y, _, _ = h.window_geometry(tray)

        def shown():
            xdotool("mousemove", x + 8, y + 8)
            xdotool("mousemove", x + 10, y + 10)
            texts = [line[0] for line in h.probe("tooltips") if line and line[0].startswith("Orlimo")]
            return texts and texts[0]
        return h.wait_for(shown, 30, "the tray icon's tooltip", interval=0.5).replace("\\r", "\r").replace("\\n", "\n")

    def test_right_press_on_the_icon_opens_the_menu_at_the_pointer(self):
        self.start_clock()
        main, _ = self.wait_resting()
        tray = h.wait_window("Wine System Tray")
        x, y, _, _ = h.window_geometry(tray)
        xdotool("mousemove", x + 10, y + 10)
        xdotool("click", 3)
        menu = h.wait_for(lambda: [w for w in h.win_windows() if w["cls"] == "#32768" and w["visible"]],
                          20, "the popup menu")[0]
        self.assertEqual(place(menu), (x + 10, y + 10))
        self.assertEqual(menu["owner"], main["handle"])
        xdotool("key", "Escape")

    def test_tooltip_with_the_recurrent_alarm_enabled(self):
        h.write_settings_file(h.settings_with(RecurrentEnabled=1, RecurrentHour=7, RecurrentMinute=30))
        self.start_clock(faketime="@2026-12-14 14:05:10")
        self.assertEqual(self.tray_tooltip(), "Orlimo\r\nTime    14 : 05\r\nAlarm  07 : 30")

    def test_tooltip_with_the_recurrent_alarm_disabled(self):
        h.write_settings_file(h.settings_with(RecurrentHour=7, RecurrentMinute=30, OneTimeEnabled=1))
        self.start_clock(faketime="@2026-12-14 09:03:05")
        self.assertEqual(self.tray_tooltip(), "Orlimo\r\nTime  09 : 03\r\nAlarm disabled")


class FrameFileTest(h.ProgramTest):
    """The program copied to a folder of its own with a frame file of its own."""

    def setUp(self):
        super().setUp()
        self.folder = Path(tempfile.mkdtemp(prefix="orlimo-frame-", dir=h.STATE))
        shutil.copy(h.EXE, self.folder / "orlimo.exe")

    def tearDown(self):
        h.kill_all_copies(self.folder)
        shutil.rmtree(self.folder, ignore_errors=True)
        super().tearDown()

    def start_copy(self):
        log = open(self.folder / "run.log", "w")
        self.addCleanup(log.close)
        return subprocess.Popen(["wine", str(self.folder / "orlimo.exe")], env=h.ENV,
                                stdin=subprocess.DEVNULL, stdout=log, stderr=log,
                                start_new_session=True)

    def test_frame_file_of_another_size_ends_the_start_silently(self):
        (self.folder / "orm.pro").write_bytes(FRAME_FILE.read_bytes() + b"\0")
        program = self.start_copy()
        # Any message box would keep the program waiting for its OK.
        self.assertEqual(program.wait(timeout=30), 0)

    def test_missing_frame_file_is_reported_and_the_clock_never_shows(self):
        program = self.start_copy()
        box = h.wait_win_window("#32770", "Orlimo", visible=True)
        self.assertIn("File not found! orm.pro", h.child_texts(box))
        self.assertFalse([w for w in h.win_windows() if w["cls"] in (h.CLOCK_CLASS, h.FRAME_CLASS) and w["visible"]])
        h.probe("press", box["handle"], "OK")
        self.assertEqual(program.wait(timeout=30), 0)


if __name__ == "__main__":
    unittest.main()
