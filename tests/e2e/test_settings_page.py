"""The settings page as a user works it: opened from the clock's menu, its
switches, the typed times, the action buttons, the file choosers and the
save, checked in the two settings files byte for byte."""

import subprocess
import unittest

import harness as h
from clock_pixels import along, is_red, screen_pixels

STILL_TIME = "2026-12-19 10:08:30"  # a Saturday morning; the clock stands still
RUNNING_TIME = "@2026-12-14 07:29:55"
PAGE_SIZE = (800, 600)

# Places on the page (left, top): switches are 22 by 22.
AUTO_RUN, SHOW_RED_HAND, SHOW_AM_PM, HOUR_BEEPS = (59, 145), (59, 195), (59, 245), (59, 295)
SMOOTH_MOTION = (59, 495)
RECURRENT_ENABLED, MONDAY, FRIDAY = (298, 145), (323, 245), (423, 245)
ONE_TIME_MESSAGE = (567, 295)
# Edit boxes: left, top, width, height.
RECURRENT_TIME_BOX = (301, 197, 42, 18)
RECURRENT_SOUND_BOX = (302, 397, 169, 18)
# Buttons: left, top, width, height.
RECURRENT_STAND_BY, RECURRENT_SHUT_DOWN = (295, 470, 39, 40), (375, 470, 40, 40)
ONE_TIME_HIBERNATE, CLEAR_ONE_TIME_ACTION = (600, 470, 39, 40), (705, 470, 40, 40)
CHOOSE_ONE_TIME_SOUND, CHOOSE_ONE_TIME_PROGRAM = (748, 386, 40, 39), (748, 436, 40, 39)
OK = (335, 520, 130, 48)

# The page's edit boxes, by what they hold, in the order the probe lists them.
EDITS = ("RecurrentTime", "OneTimeTime", "OneTimeDate", "OffPageFocus",
         "RecurrentSoundFile", "RecurrentAction", "OneTimeSoundFile", "OneTimeAction")


def xdotool(*args):
    h.run(["xdotool", *map(str, args)])


def click(page, place, button=1, repeat=1):
    """Clicks the middle of a control of the page."""
    left, top = place[:2]
    width, height = place[2:] if len(place) == 4 else (22, 22)
    xdotool("mousemove", page["left"] + left + width // 2, page["top"] + top + height // 2)
    xdotool("click", "--repeat", repeat, "--delay", 80, button)


def edit_texts(page):
    return dict(zip(EDITS, h.child_texts(page)))


def focused_place(page):
    """(left, top) within the page of the box that has the keyboard."""
    fields = h.probe("focus", page["handle"])[0]
    return int(fields[2]), int(fields[3])


def switch_is_on(pixel, page, place):
    """Off is a ring with a white inside, on (with or without a letter) a dark blue disc."""
    r, g, b = pixel(page["left"] + place[0] + 11, page["top"] + place[1] + 17)
    if min(r, g, b) > 220:
        return False
    if b > r and max(r, g, b) < 170:
        return True
    raise AssertionError(f"switch at {place} shows neither look: {(r, g, b)}")


def crop(path, page, out):
    subprocess.run(["convert", str(path), "-crop",
                    f"{PAGE_SIZE[0]}x{PAGE_SIZE[1]}+{page['left']}+{page['top']}", "+repage",
                    str(out)], check=True)
    return out


class SettingsPageTest(h.ProgramTest):
    def start_clock(self, settings=None, faketime=RUNNING_TIME):
        if settings:
            h.write_settings_file(settings)
        self.start(faketime=faketime)
        clock = h.wait_win_window(h.CLOCK_CLASS, "Orlimo", visible=True)
        h.wait_for(h.captured_sounds, what="the first tick's click")
        return clock

    def open_page(self, clock, at=(160, 120)):
        """A right click on the clock, then the menu's "Settings page", its first item."""
        xdotool("mousemove", clock["left"] + at[0], clock["top"] + at[1])
        xdotool("click", 3)
        menu = h.wait_win_window("#32768", visible=True)
        xdotool("mousemove", menu["left"] + 40, menu["top"] + 12)
        xdotool("click", 1)
        return h.wait_win_window(h.SETTINGS_CLASS, "Settings", visible=True)

    def choose_file(self, page, button, title, first_filter, typed=None):
        """Opens a chooser, checks its title and first filter, then types a
        name and confirms, or cancels when there is none."""
        click(page, button)
        dialog = h.wait_win_window("#32770", title, visible=True)
        self.assertIn(first_filter, h.child_texts(dialog))
        if typed is None:
            xdotool("key", "Escape")
        else:
            xdotool("type", "--delay", 20, typed)
            xdotool("key", "Return")
        h.wait_for(lambda: not h.win_window("#32770", title, visible=True), what="the dialog closed")

    def test_switches_texts_and_buttons_reach_both_files_at_the_save(self):
        clock = self.start_clock()
        before = h.wait_for(h.settings_file, what="orm.dat")
        self.assertEqual(before, h.default_settings())

        page = self.open_page(clock)
        self.assertEqual((page["left"], page["top"]), ((h.SCREEN[0] - 800) // 2, (h.SCREEN[1] - 600) // 2))
        self.assertEqual((page["width"], page["height"], page["topmost"]), (800, 600, 1))
        self.assertEqual(h.wait_for(lambda: focused_place(page), what="a focused box"), (2500, 88))
        self.assertEqual(edit_texts(page), dict(RecurrentTime="00:00", OneTimeTime="00:00", OneTimeDate="01/01",
                                                OffPageFocus="0", RecurrentSoundFile="", RecurrentAction="",
                                                OneTimeSoundFile="", OneTimeAction=""))

        # A hint when the mouse rests on a flat button.
        left, top, width, height = ONE_TIME_HIBERNATE
        xdotool("mousemove", page["left"] + left + width // 2, page["top"] + top + height // 2)
        xdotool("mousemove_relative", 1, 1)
        h.wait_for(lambda: h.probe("tooltips") == [["Hibernate"]], what="the button's hint")

        click(page, RECURRENT_ENABLED)             # on
        click(page, HOUR_BEEPS, button=3)          # a right click switches too: off
        click(page, MONDAY)                        # on
        click(page, FRIDAY, repeat=2)              # a double click switches twice: still off
        click(page, SMOOTH_MOTION, button=2)       # 255
        click(page, ONE_TIME_MESSAGE, button=3)    # on
        pixel = screen_pixels(h.screenshot(h.STATE / "page-switches.png"))
        looks = {place: switch_is_on(pixel, page, place) for place in
                 (RECURRENT_ENABLED, HOUR_BEEPS, MONDAY, FRIDAY, SMOOTH_MOTION, ONE_TIME_MESSAGE,
                  SHOW_RED_HAND, AUTO_RUN)}
        self.assertEqual(looks, {RECURRENT_ENABLED: True, HOUR_BEEPS: False, MONDAY: True, FRIDAY: False,
                                 SMOOTH_MOTION: True, ONE_TIME_MESSAGE: True, SHOW_RED_HAND: True,
                                 AUTO_RUN: False})
        self.assertEqual(h.settings_file(), before, "switches change the settings, they do not save them")

        # The tab round from the parking box reaches the three time and date
        # boxes in their order, among the other controls (test_accessibility).
        for tabs, text in ((10, "7:5"), (19, "12:3a"), (1, "12/25")):
            xdotool("key", "--delay", 30, *["Tab"] * tabs)
            xdotool("type", "--delay", 20, text)
        self.assertEqual(focused_place(page), (570, 247))

        click(page, RECURRENT_SOUND_BOX)
        xdotool("type", "--delay", 20, r"C:\My Sounds\wake up.wav")
        for button in (RECURRENT_STAND_BY, RECURRENT_SHUT_DOWN, ONE_TIME_HIBERNATE, CLEAR_ONE_TIME_ACTION):
            click(page, button)

        missing = h.windows_path(h.DATA_DIR) + r"\birds.wav"  # no such file
        self.choose_file(page, CHOOSE_ONE_TIME_SOUND, "Select sound file", "[wav,mp3]", missing)
        self.choose_file(page, CHOOSE_ONE_TIME_SOUND, "Select sound file", "[wav,mp3]")  # cancelled
        self.choose_file(page, CHOOSE_ONE_TIME_PROGRAM, "Select executable file", "[exe,com]")
        expected_texts = dict(RecurrentTime="7:5", OneTimeTime="12:3a", OneTimeDate="12/25", OffPageFocus="0",
                              RecurrentSoundFile=r"C:\My Sounds\wake up.wav", RecurrentAction="Shut Down",
                              OneTimeSoundFile=missing, OneTimeAction="")
        self.assertEqual(edit_texts(page), expected_texts)

        click(page, OK)
        h.wait_win_window(h.SETTINGS_CLASS, "Settings", visible=False)
        expected = bytearray(h.settings_with(RecurrentEnabled=1, HourBeeps=0, days=[1], SmoothMotion=255,
                                             OneTimeMessageOn=1, RecurrentHour=7, RecurrentMinute=5,
                                             OneTimeHour=12, OneTimeMinute=0, OneTimeMonth=12,
                                             OneTimeDay=25))
        self.assertEqual(h.settings_file(), bytes(expected))
        self.assertEqual((h.DATA_DIR / "orm.txt").read_bytes(),
                         ("C:\\My Sounds\\wake up.wav\r\nShut Down\r\n" + missing + "\r\n\r\n").encode("cp1252"))
        self.assertIsNone(h.reg_query("HKCU"), "Auto Run stayed off")

        page = self.open_page(clock)
        expected_texts.update(RecurrentTime="07:05", OneTimeTime="12:00")
        self.assertEqual(edit_texts(page), expected_texts)
        crop(h.screenshot(h.STATE / "page-again.png"), page, h.STATE / "settings-page.png")

    def test_red_hand_and_am_pm_change_at_once_and_the_menu_only_raises_an_open_page(self):
        # The clock at the left edge, where the centred page leaves its hands and panel in view.
        clock = self.start_clock(h.settings_with(place=(0, 500)), faketime=STILL_TIME)
        page = self.open_page(clock)
        self.assertLess(clock["left"] + 22 + 142 + 12, page["left"])

        def second_hand():
            pixel = screen_pixels(h.screenshot(h.STATE / "page-hand.png"))
            return [is_red(p) for p in along(pixel, clock, 180, range(20, 110, 15))]

        self.assertTrue(all(second_hand()))
        click(page, SHOW_RED_HAND)
        h.wait_for(lambda: not any(second_hand()), what="the second hand hidden")
        self.assertEqual(h.settings_file()[h.FIELD["ShowSecondHand"]], 1, "not saved before the save")
        click(page, SHOW_RED_HAND)
        h.wait_for(lambda: all(second_hand()), what="the second hand back")

        # "AM" on the panel's top line, centred above the hands' axis.
        panel_top = clock["top"] + 19 + 264
        mark = [(x, y) for x in range(clock["left"] + 140, clock["left"] + 190)
                for y in range(panel_top, panel_top + 20)]

        def am_area():
            pixel = screen_pixels(h.screenshot(h.STATE / "page-panel.png"))
            return [pixel(x, y) for x, y in mark]

        plain = am_area()
        click(page, SHOW_AM_PM)
        h.wait_for(lambda: sum(a != b for a, b in zip(am_area(), plain)) > 30, what="AM on the panel")
        click(page, SHOW_AM_PM)
        h.wait_for(lambda: am_area() == plain, what="the panel without AM")

        # Typed but not saved: the menu's command only brings the open page to the front.
        click(page, RECURRENT_TIME_BOX)
        xdotool("key", "End", "shift+Home")
        xdotool("type", "--delay", 20, "9:9")
        self.open_page(clock, at=(100, 120))
        self.assertEqual(edit_texts(page)["RecurrentTime"], "9:9")

        click(page, OK)
        h.wait_win_window(h.SETTINGS_CLASS, "Settings", visible=False)
        saved = h.settings_file()
        self.assertEqual((saved[h.FIELD["RecurrentHour"]], saved[h.FIELD["RecurrentMinute"]]), (9, 9))
        self.assertEqual((saved[h.FIELD["ShowSecondHand"]], saved[h.FIELD["ShowAmPm"]]), (1, 0))

    def test_page_asked_for_during_the_fade_in_opens_centred_and_filled(self):
        # The page is made last in start-up, but a right press on the frame
        # while the clock fades in opens the menu inside start-up.
        h.write_settings_file(h.settings_with(RecurrentHour=7, RecurrentMinute=5))
        h.right_press_when_shown(h.FRAME_CLASS)
        self.start(faketime=RUNNING_TIME)
        menu = h.wait_win_window("#32768", visible=True, timeout=30)
        xdotool("mousemove", menu["left"] + 40, menu["top"] + 12)
        xdotool("click", 1)
        page = h.wait_win_window(h.SETTINGS_CLASS, "Settings", visible=True)
        self.assertEqual((page["left"], page["top"], page["width"], page["height"]),
                         ((1280 - PAGE_SIZE[0]) // 2, (1024 - PAGE_SIZE[1]) // 2, *PAGE_SIZE))
        self.assertEqual(edit_texts(page)["RecurrentTime"], "07:05")
        h.wait_win_window(h.CLOCK_CLASS, "Orlimo", visible=True)  # and the start went on to its end

    def test_esc_and_alt_f4_close_the_page_without_saving_and_drop_its_pictures(self):
        clock = self.start_clock(h.settings_with(place=(0, 500)), faketime=STILL_TIME)
        pid = h.copy_pids()[0]
        for key in ("Escape", "alt+F4"):
            with self.subTest(key):
                saved = h.settings_file()
                page = self.open_page(clock)
                shown = edit_texts(page)
                click(page, RECURRENT_TIME_BOX)
                xdotool("key", "End", "shift+Home")
                xdotool("type", "--delay", 20, "9:9")
                click(page, HOUR_BEEPS)
                open_memory = h.anonymous_memory_kib(pid)
                xdotool("key", key)
                h.wait_win_window(h.SETTINGS_CLASS, "Settings", visible=False)
                self.assertEqual(h.settings_file(), saved)
                # The background and the canvas, about 4 MB, go back to the system as they do on OK.
                h.wait_for(lambda: h.anonymous_memory_kib(pid) < open_memory - 3 * 1024,
                           what="the page's pictures dropped")
                self.assertEqual(edit_texts(self.open_page(clock)), shown, "the typed time was dropped")
                click(page, HOUR_BEEPS)  # back as it was for the next round
                click(page, OK)
                h.wait_win_window(h.SETTINGS_CLASS, "Settings", visible=False)

    def test_paths_another_program_holds_at_the_save_are_written_at_the_next_save(self):
        h.write_path_file("", "", "", "")
        clock = self.start_clock()
        page = self.open_page(clock)
        click(page, RECURRENT_STAND_BY)
        # A sync client holds orm.txt without delete sharing through the page's save.
        released = h.hold_file(h.DATA_DIR / "orm.txt", 6, others_may_read=True)
        click(page, OK)
        h.wait_win_window(h.SETTINGS_CLASS, "Settings", visible=False)
        h.wait_for(lambda: any('another program has "orm.txt" open.' in line[0] for line in h.probe("tooltips") if line),
                   what="the balloon", interval=0.5)
        self.assertNotIn(b"Stand By", (h.DATA_DIR / "orm.txt").read_bytes())
        h.wait_for(released, 30, "the other program to let go")
        xdotool("mousemove", clock["left"] + 160, clock["top"] + 100)
        xdotool("click", 5)  # a skin change saves orm.dat, and with it what is still to be written
        h.wait_for(lambda: (h.DATA_DIR / "orm.txt").read_bytes().split(b"\r\n")[1] == b"Stand By",
                   what="the paths written")


if __name__ == "__main__":
    unittest.main()
