"""Snoozing an alarm from its message, with the clock moved while the
program runs: the right click's menu, the ring again after the chosen
minutes with its sound and message but not its program, "Dismiss", the tray
menu's "Cancel snooze", and the wake timer moved to the snooze (read through
Wine's relay channel and the probe, as the wake tests do)."""

import unittest
from datetime import datetime, timedelta, timezone

import harness as h
import test_desktop_window as desktop
import test_wake as wake
from clock_pixels import wait_for_hands_to_move
from test_settings_page import xdotool

MONDAY = 1  # 2035-12-17 is a Monday
ALARM = datetime(2035, 12, 17, 7, 30)


def utc(moment):
    return moment.replace(tzinfo=timezone.utc)


def menus():
    return desktop.DesktopWindowTest.menus()


class SnoozeTest(h.ProgramTest):
    def setUp(self):
        super().setUp()
        wake.trace_timers(self)
        self.recorder = h.Recorder("recorder")
        self.ring_pcm = h.built_in_pcm("alarm_ring")

    def alarm_rings(self):
        """How often the built-in alarm sound has been captured whole."""
        return sum(h.captured_sound_is(path, self.ring_pcm) for path in h.captured_sounds())

    def start_before_the_alarm(self):
        """The Monday 07:30 alarm with its built-in sound, its message and the
        recorder as its program; the clock a while before it, then moved to
        just before it once the program runs."""
        h.write_settings_file(h.settings_with(days=[MONDAY], RecurrentEnabled=1, RecurrentMessageOn=1,
                                              RecurrentSoundOn=1, RecurrentHour=7, RecurrentMinute=30))
        h.write_path_file("", self.recorder.path)
        self.clock = h.MovableClock(ALARM - timedelta(minutes=2))
        self.start(clock_file=self.clock.path, extra_env={"WINEDEBUG": "+relay"})
        self.main = h.wait_win_window(h.CLOCK_CLASS, "Orlimo", visible=True, timeout=30)
        self.timer = h.wait_for(lambda: next((handle for handle, due in wake.due_times(self.main).items()
                                              if due == utc(ALARM - timedelta(minutes=1))), None),
                                what="the wake timer for 07:30")
        self.clock.set(ALARM - timedelta(seconds=3))

    def wait_for_ring(self, rings):
        message = h.wait_win_window(h.ALARM_CLASS, "Alarm", visible=True, timeout=30)
        h.wait_for(lambda: self.alarm_rings() == rings, 30, f"alarm sound number {rings}")
        return message

    def message_menu(self, message):
        """The message's popup menu, opened by a right click on its picture."""
        xdotool("mousemove", message["left"] + 15, message["top"] + 135)
        xdotool("click", 3)
        return h.wait_for(menus, 20, "the message's menu")[0]

    def clock_menu(self):
        """The program's menu, opened by a right click on the clock (the
        tray icon's is the same)."""
        xdotool("mousemove", self.main["left"] + 160, self.main["top"] + 120)
        xdotool("click", 3)
        return h.wait_for(menus, 20, "the clock's menu")[0]

    def choose_by_keys(self, *keys):
        xdotool("key", "--delay", 100, *keys)
        h.wait_for(lambda: not menus(), 20, "the menu to close")

    def snooze_five_minutes(self, message):
        """Chooses "Snooze 5 minutes" and returns the snooze's moment, read
        from the wake timer (a minute ahead of it)."""
        self.message_menu(message)
        chosen_at = self.clock.now()
        self.choose_by_keys("Down", "Return")  # the first item
        h.wait_for(lambda: h.win_window(h.ALARM_CLASS, "Alarm", visible=False), what="the message hidden")
        due = h.wait_for(lambda: (d := wake.due_time(self.main, self.timer)) < utc(ALARM + timedelta(days=1)) and d,
                         what="the wake timer moved to the snooze")
        snoozed = due + timedelta(minutes=1)
        self.assertLess(abs((snoozed - utc(chosen_at + timedelta(minutes=5))).total_seconds()), 10)
        return snoozed.replace(tzinfo=None)

    def assert_quiet_at(self, moment):
        """The clock moved to moment: once its hands show it, the tick has
        checked the alarms there."""
        rings = self.alarm_rings()
        self.clock.set(moment)
        wait_for_hands_to_move(self.main)
        self.assertTrue(h.win_window(h.ALARM_CLASS, "Alarm", visible=False))
        self.assertEqual(self.alarm_rings(), rings)

    def test_snooze_rings_again_after_five_minutes_with_sound_and_message_but_not_the_program(self):
        self.start_before_the_alarm()
        message = self.wait_for_ring(1)
        h.wait_for(lambda: self.recorder.rings() == 1, 30, "the alarm's program")

        snoozed = self.snooze_five_minutes(message)
        self.assert_quiet_at(snoozed - timedelta(seconds=50))  # minute 4
        self.clock.set(snoozed - timedelta(seconds=2))
        self.wait_for_ring(2)
        self.assertEqual(self.recorder.rings(), 1, "the program is not started again")
        # Rung: the timer looks ahead to next Monday again.
        h.wait_for(lambda: wake.due_time(self.main, self.timer) == utc(ALARM + timedelta(days=7, minutes=-1)),
                   what="the wake timer back on the regular alarm")

    def test_shift_f10_opens_the_same_menu_once_the_message_has_the_focus(self):
        self.start_before_the_alarm()
        message = self.wait_for_ring(1)
        self.message_menu(message)  # the click gives the message the focus
        self.choose_by_keys("Escape")
        xdotool("key", "shift+F10")
        h.wait_for(menus, 20, "the message's menu from the keyboard")
        self.choose_by_keys("Down", "Return")
        h.wait_for(lambda: h.win_window(h.ALARM_CLASS, "Alarm", visible=False), what="the message hidden")
        h.wait_for(lambda: wake.due_time(self.main, self.timer) < utc(ALARM + timedelta(minutes=10)),
                   what="the wake timer moved to the snooze")

    def test_dismiss_and_cancel_snooze_end_it(self):
        self.start_before_the_alarm()
        message = self.wait_for_ring(1)
        snoozed = self.snooze_five_minutes(message)

        # The clock's menu (the tray's) has one item more at its top: "Cancel snooze".
        plain_items, with_cancel = 7, 8
        menu = self.clock_menu()
        item_height = menu["height"] // with_cancel
        xdotool("mousemove", *desktop.DesktopWindowTest.item_centre(menu, 0, with_cancel))
        xdotool("click", 1)
        h.wait_for(lambda: not menus(), 20, "the menu to close")
        h.wait_for(lambda: wake.due_time(self.main, self.timer) == utc(ALARM + timedelta(days=7, minutes=-1)),
                   what="the wake timer back on the regular alarm")
        menu = self.clock_menu()
        self.assertLess(abs(menu["height"] - item_height * plain_items), item_height // 2,
                        "the cancel item gone with the snooze")
        xdotool("key", "Escape")
        h.wait_for(lambda: not menus(), 20, "the menu to close")
        self.assert_quiet_at(snoozed + timedelta(seconds=1))

        # The alarm on the next Monday; "Dismiss" (the last item) hides it for good.
        self.clock.set(ALARM + timedelta(days=7, seconds=-3))
        message = self.wait_for_ring(2)
        self.message_menu(message)
        self.choose_by_keys("Up", "Return")
        h.wait_for(lambda: h.win_window(h.ALARM_CLASS, "Alarm", visible=False), what="the message hidden")
        self.assertEqual(wake.due_time(self.main, self.timer), utc(ALARM + timedelta(days=14, minutes=-1)))
        self.assert_quiet_at(ALARM + timedelta(days=7, minutes=5))


if __name__ == "__main__":
    unittest.main()
