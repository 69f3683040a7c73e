"""Orlimo without a mouse and without sight: the objects screen readers read
(the settings page, the alarm message, the clock), as another process reaches
them through AccessibleObjectFromWindow (the probe's "accessible"), and the
page worked by the keyboard alone through the real input path (xdotool),
checked in orm.dat."""

import unittest
from datetime import datetime

import harness as h
from clock_pixels import screen_pixels
import test_settings_page
from test_settings_page import click, xdotool

TREE_FIELDS = ("child", "role", "name", "states", "value", "action", "place")

# The page's controls in reading order: the tab round and a screen
# reader's list (name, role, left, top within the page).
PAGE_CONTROLS = [
    ("Auto run", "check button", 59, 145),
    ("Show red hand", "check button", 59, 195),
    ("Show AM / PM", "check button", 59, 245),
    ("Hour beeps", "check button", 59, 295),
    ("Show date", "check button", 59, 345),
    ("Tell hours", "check button", 59, 395),
    ("Show alarm", "check button", 59, 445),
    ("Smooth motion", "check button", 59, 495),
    ("Weekday alarm", "check button", 298, 145),
    ("Weekday alarm time", "text", 301, 197),
    ("Sunday", "check button", 298, 245),
    ("Monday", "check button", 323, 245),
    ("Tuesday", "check button", 348, 245),
    ("Wednesday", "check button", 373, 245),
    ("Thursday", "check button", 398, 245),
    ("Friday", "check button", 423, 245),
    ("Saturday", "check button", 448, 245),
    ("Weekday alarm message", "check button", 298, 295),
    ("Weekday alarm sound", "check button", 298, 345),
    ("Weekday alarm sound file", "text", 302, 397),
    ("Select weekday alarm sound file", "push button", 480, 386),
    ("Weekday alarm action", "text", 302, 447),
    ("Select weekday alarm program", "push button", 480, 436),
    ("Weekday alarm action Stand By", "push button", 295, 470),
    ("Weekday alarm action Hibernate", "push button", 335, 470),
    ("Weekday alarm action Shut Down", "push button", 375, 470),
    ("Clear weekday alarm action", "push button", 440, 470),
    ("One-time alarm", "check button", 567, 145),
    ("One-time alarm time", "text", 570, 197),
    ("One-time alarm date", "text", 570, 247),
    ("One-time alarm message", "check button", 567, 295),
    ("One-time alarm sound", "check button", 567, 345),
    ("One-time alarm sound file", "text", 571, 397),
    ("Select one-time alarm sound file", "push button", 748, 386),
    ("One-time alarm action", "text", 571, 447),
    ("Select one-time alarm program", "push button", 748, 436),
    ("One-time alarm action Stand By", "push button", 560, 470),
    ("One-time alarm action Hibernate", "push button", 600, 470),
    ("One-time alarm action Shut Down", "push button", 640, 470),
    ("Clear one-time alarm action", "push button", 705, 470),
    ("OK", "push button", 335, 520),
]
CHILD = {name: i + 1 for i, (name, *_rest) in enumerate(PAGE_CONTROLS)}


def accessible(window):
    """The window's object and children as dicts of TREE_FIELDS, and the
    focused child's id (None when the focus is not in the window)."""
    lines = h.probe("accessible", window["handle"])
    items = [dict(zip(TREE_FIELDS, fields)) for fields in lines if len(fields) == len(TREE_FIELDS)]
    focus = next((fields[1] for fields in lines if fields[0] == "focus"), "none")
    return items, None if focus == "none" else int(focus)


COLORS_KEY = r"HKCU\Control Panel\Colors"
HIGH_CONTRAST_KEY = r"HKCU\Control Panel\Accessibility\HighContrast"
# A scheme of the user's own, unlike any colour of the page or the menu.
SCHEME = {"Window": (0, 0, 0), "WindowText": (255, 255, 0), "Hilight": (0, 255, 0),
          "HilightText": (0, 0, 0), "Menu": (0, 0, 128), "MenuText": (255, 255, 255)}


def states(item):
    return set(item["states"].split(",")) - {"-"}


def item_named(items, name):
    return next(item for item in items if item["name"] == name)


class AccessibilityTest(h.ProgramTest):
    start_clock = test_settings_page.SettingsPageTest.start_clock

    def open_page_with_the_keyboard(self, clock):
        """The menu opened with a right click, its first item ("Settings
        page") taken with Down and Enter."""
        xdotool("mousemove", clock["left"] + 160, clock["top"] + 120)
        xdotool("click", 3)
        h.wait_win_window("#32768", visible=True)
        xdotool("key", "Down", "Return")
        page = h.wait_win_window(h.SETTINGS_CLASS, "Settings", visible=True)
        h.wait_for(lambda: accessible(page)[1] == 0, what="the keyboard parked on the page")
        return page

    def tab(self, page, count, backwards=False):
        """Presses Tab (or Shift+Tab) count times; the name of the control
        that then has the focus, which a screen reader reads as focused."""
        xdotool("key", "--delay", 30, *["shift+Tab" if backwards else "Tab"] * count)
        items, focus = h.wait_for(lambda: (lambda t: t if t[1] else None)(accessible(page)),
                                  what="a focused control")
        self.assertIn("focused", states(items[focus]))
        return items[focus]["name"]

    def test_every_page_control_is_named_and_states_follow_clicks_and_actions(self):
        clock = self.start_clock()
        page = self.open_page_with_the_keyboard(clock)
        items, focus = accessible(page)
        (h.STATE / "page-tree.txt").write_text(
            "".join("\t".join(item[f] for f in TREE_FIELDS) + "\n" for item in items) + f"focus\t{focus}\n")

        self.assertEqual((items[0]["name"], items[0]["role"]), ("Settings", "dialog"))
        self.assertEqual([(item["name"], item["role"]) for item in items[1:]],
                         [(name, role) for name, role, *_ in PAGE_CONTROLS])
        for item, (name, role, left, top) in zip(items[1:], PAGE_CONTROLS):
            x, y, width, height = map(int, item["place"].split())
            self.assertEqual((x - page["left"], y - page["top"]), (left, top), name)
            self.assertIn("focusable", states(item), name)
            self.assertEqual(item["action"], {"check button": "Toggle", "push button": "Press", "text": ""}[role])
        checked = {item["name"] for item in items[1:] if "checked" in states(item)}
        self.assertEqual(checked, {"Show red hand", "Hour beeps", "Show date", "Tell hours", "Show alarm",
                                   "Weekday alarm sound", "One-time alarm sound"})
        values = {item["name"]: item["value"] for item in items if item["role"] == "text"}
        self.assertEqual(values["Weekday alarm time"], "00:00")
        self.assertEqual(values["One-time alarm date"], "01/01")
        self.assertEqual({name for name in values if "readonly" in states(item_named(items, name))},
                         {"Weekday alarm action", "One-time alarm action"})

        # A click on a switch, and a screen reader's default action.
        click(page, (323, 245))
        h.wait_for(lambda: "checked" in states(accessible(page)[0][CHILD["Monday"]]), what="Monday checked")
        h.probe("accessibleaction", page["handle"], CHILD["Monday"])
        h.wait_for(lambda: "checked" not in states(accessible(page)[0][CHILD["Monday"]]),
                   what="Monday unchecked")
        h.probe("accessibleaction", page["handle"], CHILD["One-time alarm action Hibernate"])
        h.wait_for(lambda: item_named(accessible(page)[0], "One-time alarm action")["value"] == "Hibernate",
                   what="the action word in its box")

    def test_keyboard_alone_changes_a_switch_a_time_and_a_weekday_and_saves_with_enter(self):
        clock = self.start_clock()
        before = h.wait_for(h.settings_file, what="orm.dat")
        page = self.open_page_with_the_keyboard(clock)
        parked = screen_pixels(h.screenshot(h.STATE / "keys-parked.png"))
        h.probe_in_background("events", "watching", "accessibleevents", page["handle"], 60)

        def told(event, name):
            return f"{event}\t{page['handle']}\t{CHILD[name]}" in (h.STATE / "events.out").read_text()

        self.assertEqual(self.tab(page, 2), "Show red hand")
        h.wait_for(lambda: told("focus", "Show red hand"), what="the focus announced")
        # The focus rectangle: drawn just outside the switch once the
        # keyboard was used, and nowhere else.
        focused = screen_pixels(h.screenshot(h.STATE / "keys-focus.png"))
        left, top = page["left"] + 59, page["top"] + 195
        ring = {(x, y) for x in range(left - 3, left + 25) for y in range(top - 3, top + 25)
                if not (left <= x < left + 22 and top <= y < top + 22)}
        changed = {(x, y) for x in range(page["left"], page["left"] + 800)
                   for y in range(page["top"], page["top"] + 600) if parked(x, y) != focused(x, y)}
        self.assertTrue(changed, "a focus rectangle is drawn")
        self.assertLessEqual(changed, ring)

        xdotool("key", "space")
        h.wait_for(lambda: "checked" not in states(accessible(page)[0][CHILD["Show red hand"]]),
                   what="Show red hand switched off by Space")
        self.assertTrue(told("state", "Show red hand"), "the change announced")
        self.assertEqual(self.tab(page, 8), "Weekday alarm time")
        xdotool("type", "--delay", 20, "6:45")  # the box's text is selected as it takes the focus
        # The box's own window, whose focus the system announces, answers with the same name.
        box = {"handle": int(h.probe("focus", page["handle"])[0][0])}
        (own, *_), focus = accessible(box)
        self.assertEqual((own["name"], own["role"], own["value"], focus), ("Weekday alarm time", "text", "6:45", 0))
        self.assertIn("focused", states(own))
        self.assertEqual(self.tab(page, 2), "Monday")
        xdotool("key", "space")
        h.wait_for(lambda: "checked" in states(accessible(page)[0][CHILD["Monday"]]), what="Monday on")
        self.assertEqual(self.tab(page, 1, backwards=True), "Sunday")
        self.assertEqual(self.tab(page, 10, backwards=True), "Auto run")
        self.assertEqual(self.tab(page, 1, backwards=True), "OK", "Shift+Tab from the first goes round")
        self.assertEqual(self.tab(page, 1), "Auto run", "and Tab from the last")
        items, _ = accessible(page)
        self.assertEqual(items[CHILD["Weekday alarm time"]]["value"], "6:45")
        self.assertEqual(h.settings_file(), before, "nothing saved before Enter")

        xdotool("key", "Return")
        h.wait_win_window(h.SETTINGS_CLASS, "Settings", visible=False)
        self.assertEqual(h.settings_file(), h.settings_with(ShowSecondHand=0, RecurrentHour=6,
                                                           RecurrentMinute=45, days=[1]))

    def test_esc_closes_without_saving_whichever_control_has_the_focus(self):
        clock = self.start_clock()
        before = h.wait_for(h.settings_file, what="orm.dat")
        # Each control, the keys that change something there, and what a screen reader then reads.
        for name, tabs, keys, changed in (
                ("Tell hours", 6, ["space"], ("Tell hours", "states", "focused,focusable")),
                ("Weekday alarm action Shut Down", 26, ["space"], ("Weekday alarm action", "value", "Shut Down")),
                ("One-time alarm date", 30, ["1", "2"], ("One-time alarm date", "value", "12")),
                ("OK", -1, [], None)):
            with self.subTest(name):
                page = self.open_page_with_the_keyboard(clock)
                self.assertEqual(self.tab(page, abs(tabs), backwards=tabs < 0), name)
                if keys:
                    xdotool("key", *keys)
                if changed:
                    control, field, value = changed
                    h.wait_for(lambda: item_named(accessible(page)[0], control)[field] == value,
                               what=f"{control} changed by the keys")
                xdotool("key", "Escape")
                h.wait_win_window(h.SETTINGS_CLASS, "Settings", visible=False)
                self.assertEqual(h.settings_file(), before)

    def test_alarm_message_is_an_alert_named_by_its_time_and_keys_hide_it(self):
        h.write_settings_file(h.settings_with(days=[1], RecurrentEnabled=1, RecurrentMessageOn=1,
                                              RecurrentSoundOn=0, RecurrentHour=7, RecurrentMinute=30))
        clock = h.MovableClock("2026-12-14 07:25:00")  # a Monday
        self.start(clock_file=clock.path)
        h.wait_win_window(h.CLOCK_CLASS, "Orlimo", visible=True)
        message = h.wait_win_window(h.ALARM_CLASS, "Alarm")
        for key in ("Return", "space", "Escape", None):  # None: a screen reader's default action
            with self.subTest(key):
                # Past the alarm's firing seconds, so that it rings again.
                h.wait_for(lambda: not (clock.now().minute == 30 and clock.now().second <= 6), timeout=15,
                           what="the alarm re-armed")
                h.probe_in_background("events", "watching", "accessibleevents", message["handle"], 20)
                clock.set("2026-12-14 07:29:58")
                shown = h.wait_win_window(h.ALARM_CLASS, "Alarm", visible=True)
                items, _ = accessible(shown)
                self.assertEqual((items[0]["role"], items[0]["name"], items[0]["action"]),
                                 ("alert", "Alarm 07:30", "Hide"))
                h.wait_for(lambda: f"alert\t{message['handle']}\t0" in (h.STATE / "events.out").read_text(),
                           what="the alert announced")
                if key is None:
                    h.probe("accessibleaction", message["handle"], 0)
                    h.wait_win_window(h.ALARM_CLASS, "Alarm", visible=False)
                    continue
                # The focus as a screen reader gives it; the keys then hide it as a click does.
                h.probe("accessiblefocus", message["handle"], 0)
                h.wait_for(lambda: "focused" in states(accessible(shown)[0][0]), what="the message focused")
                xdotool("key", key)
                h.wait_win_window(h.ALARM_CLASS, "Alarm", visible=False)

    def test_clock_is_named_and_its_value_is_the_time_following_the_tick(self):
        clock = h.MovableClock("2026-12-19 10:08:30")
        self.start(clock_file=clock.path)
        window = h.wait_win_window(h.CLOCK_CLASS, "Orlimo", visible=True)
        items, _ = accessible(window)
        self.assertEqual((items[0]["name"], items[0]["role"], items[0]["value"]), ("Orlimo", "clock", "10:08"))
        clock.set("2026-12-19 13:45:00")
        h.wait_for(lambda: accessible(window)[0][0]["value"] == "13:45", what="the new time read")

    def use_colour_scheme(self):
        """The scheme in the registry, where Wine reads the system colours at
        a program's start; the old values come back after the test."""
        old = h.reg_values(COLORS_KEY) or {}
        for name, rgb in SCHEME.items():
            h.run(["wine", "reg", "add", COLORS_KEY, "/v", name, "/t", "REG_SZ", "/d", " ".join(map(str, rgb)), "/f"])
            if name in old:
                self.addCleanup(h.run, ["wine", "reg", "add", COLORS_KEY, "/v", name, "/t", "REG_SZ",
                                        "/d", old[name], "/f"])
            else:
                self.addCleanup(h.run, ["wine", "reg", "delete", COLORS_KEY, "/v", name, "/f"], check=False)
        self.addCleanup(h.run, ["wine", "reg", "delete", HIGH_CONTRAST_KEY, "/f"], check=False)
        # A program started now should get the scheme; once, in a new prefix,
        # Wine still handed out its own colours, so the session starts afresh then.
        indices = {"Window": 5, "WindowText": 8, "Hilight": 13, "HilightText": 14, "Menu": 4, "MenuText": 7}
        wanted = {str(indices[name]): " ".join(map(str, rgb)) for name, rgb in SCHEME.items()}

        def scheme_given():
            return dict(map(tuple, h.probe("syscolours"))) == wanted

        if not scheme_given():
            h.restart_wine()
            h.ensure_session()
            h.wait_for(scheme_given, what="Wine's system colours from the scheme")

    def test_high_contrast_gives_boxes_rings_and_menu_the_users_colours(self):
        self.use_colour_scheme()
        clock = self.start_clock()
        page = self.open_page_with_the_keyboard(clock)
        box = (page["left"] + 301, page["top"] + 197)  # "Weekday alarm time", 42 by 18
        hand = (page["left"] + 59, page["top"] + 195)   # "Show red hand", checked
        auto = (page["left"] + 59, page["top"] + 145)   # "Auto run", not checked
        normal = screen_pixels(h.screenshot(h.STATE / "contrast-before.png"))
        self.assertEqual(normal(box[0] + 40, box[1] + 2), (236, 236, 236), "the page's own colours at first")

        # Turned on while the page is open: Windows tells every window.
        h.run(["wine", "reg", "add", HIGH_CONTRAST_KEY, "/v", "Flags", "/t", "REG_SZ", "/d", "127", "/f"])
        h.probe("highcontrastchanged")

        def contrast():
            pixel = screen_pixels(h.screenshot(h.STATE / "contrast-page.png"))
            return pixel if pixel(box[0] + 40, box[1] + 2) == SCHEME["Window"] else None

        pixel = h.wait_for(contrast, what="the boxes in the user's colours")
        text = {pixel(x, y) for x in range(box[0], box[0] + 42) for y in range(box[1], box[1] + 18)}
        self.assertIn(SCHEME["WindowText"], text, "the box's text")
        self.assertEqual(pixel(hand[0] - 1, hand[1] + 11), SCHEME["WindowText"], "ring outside a checked switch")
        self.assertEqual(pixel(hand[0], hand[1] + 11), SCHEME["Window"], "and on its edge")
        self.assertEqual(pixel(auto[0] - 1, auto[1] + 11), normal(auto[0] - 1, auto[1] + 11),
                         "none around a switch that is off")
        self.assertEqual(pixel(page["left"] + 400, page["top"] + 20), normal(page["left"] + 400, page["top"] + 20),
                         "the artwork stays")

        self.assertEqual(self.tab(page, 10), "Weekday alarm time")
        h.wait_for(lambda: screen_pixels(h.screenshot(h.STATE / "contrast-focus.png"))(box[0] - 3, box[1] + 9)
                   == SCHEME["Hilight"], what="the focus ringed in the highlight colour")
        xdotool("key", "Escape")
        h.wait_win_window(h.SETTINGS_CLASS, "Settings", visible=False)

        xdotool("mousemove", clock["left"] + 160, clock["top"] + 120)
        xdotool("click", 3)
        menu = h.wait_win_window("#32768", visible=True)
        xdotool("mousemove", menu["left"] + 40, menu["top"] + 12)  # over "Settings page"

        def menu_pixels():
            pixel = screen_pixels(h.screenshot(h.STATE / "contrast-menu.png"))
            return pixel if pixel(menu["left"] + menu["width"] - 20, menu["top"] + 12) == SCHEME["Hilight"] else None

        pixel = h.wait_for(menu_pixels, what="the chosen item in the highlight colour")
        rows = {pixel(x, y) for x in range(menu["left"] + 4, menu["left"] + menu["width"] - 4)
                for y in range(menu["top"] + 28, menu["top"] + 48)}  # the second item, "Select skin"
        self.assertIn(SCHEME["Menu"], rows)
        self.assertIn(SCHEME["MenuText"], rows)
        self.assertNotIn((0xF0, 0xF0, 0xF0), rows, "none of the menu's own colours")
        xdotool("key", "Escape")


if __name__ == "__main__":
    unittest.main()
