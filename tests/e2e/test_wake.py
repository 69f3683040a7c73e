"""Wake timers for the alarms, watched from outside: Wine's relay channel,
limited to ntdll's NtSetTimer and NtCancelTimer, logs every timer the
program sets (with its resume flag) or cancels, and the window probe reads
each timer's due time from the running program through a duplicate of its
handle. Wine does not sleep, so the resume itself cannot be seen here.

The faked clocks lie years ahead of the real one: Wine reports the time
left on a timer against the real clock, and a due time already past reads
as now."""

import re
import unittest
from datetime import datetime, timedelta, timezone

import harness as h
import test_settings_page as page_test
from test_settings_page import OK, RECURRENT_ENABLED, click, xdotool

RELAY_KEY = r"HKCU\Software\Wine\Debug"
TIMER_CALL = re.compile(r"Call ntdll\.(NtSetTimer|NtCancelTimer)\(([0-9a-f]+),[0-9a-f]+"
                        r"(?:,[0-9a-f]+,[0-9a-f]+,([0-9a-f]+))?")
MONDAY = 1  # 2035-12-17 is a Monday
FILETIME_START = datetime(1601, 1, 1, tzinfo=timezone.utc)


def utc(text):
    return datetime.strptime(text, "%Y-%m-%d %H:%M").replace(tzinfo=timezone.utc)


def timer_calls():
    """(call, handle, resume flag) of every timer call logged so far; the
    flag is None for a cancel."""
    text = h.STATE.joinpath("program.log").read_text(errors="replace")
    return [(call, int(handle, 16), int(resume, 16) if resume else None)
            for call, handle, resume in TIMER_CALL.findall(text)]


def due_time(clock, handle):
    """When the program's timer with this handle is due, to the second."""
    fields = h.probe("timer", clock["handle"], f"{handle:x}")
    # Read against the probe's own clock a moment later: off by a little.
    return FILETIME_START + timedelta(seconds=round(int(fields[0][0]) / 10_000_000))


def due_times(clock):
    """Handle to due time of every timer the program has set."""
    return {handle: due_time(clock, handle) for call, handle, _ in timer_calls() if call == "NtSetTimer"}


def trace_timers(test):
    """Has Wine's relay channel log only the timer calls, for this test."""
    h.run(["wine", "reg", "add", RELAY_KEY, "/v", "RelayInclude", "/t", "REG_SZ",
           "/d", "ntdll.NtSetTimer;ntdll.NtCancelTimer", "/f"])
    test.addCleanup(h.run, ["wine", "reg", "delete", RELAY_KEY, "/v", "RelayInclude", "/f"], check=False)


class WakeTimerTest(h.ProgramTest):
    open_page = page_test.SettingsPageTest.open_page  # the class itself stays out of this module

    def setUp(self):
        super().setUp()
        trace_timers(self)

    def start_traced(self, settings, moment, zone="UTC"):
        h.write_settings_file(settings)
        self.start(faketime=moment, zone=zone, extra_env={"WINEDEBUG": "+relay"})
        return h.wait_win_window(h.CLOCK_CLASS, "Orlimo", visible=True)

    def assertEveryTimerWakes(self):
        resumes = {resume for call, _, resume in timer_calls() if call == "NtSetTimer"}
        self.assertEqual(resumes, {1}, "every timer is set with resume")

    def test_timers_wake_a_minute_ahead_in_utc_and_move_on_after_the_ring(self):
        # Berlin is an hour ahead in winter: the alarms' 07:30 is 06:30 UTC.
        settings = h.settings_with(days=[MONDAY], RecurrentEnabled=1, RecurrentMessageOn=1,
                                   RecurrentHour=7, RecurrentMinute=30, OneTimeEnabled=1,
                                   OneTimeMonth=2, OneTimeDay=29, OneTimeHour=7, OneTimeMinute=30)
        clock = self.start_traced(settings, "@2035-12-17 07:29:40", zone="Europe/Berlin")
        expected = {utc("2035-12-17 06:29"), utc("2036-02-29 06:29")}
        dues = h.wait_for(lambda: set(due_times(clock).values()) == expected and due_times(clock),
                          what="both timers set")
        recurrent = next(handle for handle, due in dues.items() if due == utc("2035-12-17 06:29"))

        h.wait_win_window(h.ALARM_CLASS, "Alarm", visible=True, timeout=40)
        h.wait_for(lambda: due_time(clock, recurrent) == utc("2035-12-24 06:29"),
                   what="the recurrent timer set for next Monday after the ring")
        self.assertEqual(set(due_times(clock).values()), {utc("2035-12-24 06:29"), utc("2036-02-29 06:29")})
        self.assertEveryTimerWakes()

    def test_a_save_sets_the_timer_again_a_switch_off_and_the_exit_cancel_it(self):
        settings = h.settings_with(days=[MONDAY], RecurrentEnabled=1, RecurrentHour=7, RecurrentMinute=30)
        clock = self.start_traced(settings, "@2035-12-17 06:00:00")
        recurrent = h.wait_for(lambda: next((handle for handle, due in due_times(clock).items()
                                             if due == utc("2035-12-17 07:29")), None),
                               what="the timer for 07:30")

        page = self.open_page(clock)
        # From the parking box to the recurrent alarm's time, the tenth control of the round, all selected.
        xdotool("key", "--delay", 30, *["Tab"] * 10)
        xdotool("type", "--delay", 20, "8:15")
        click(page, OK)
        h.wait_for(lambda: due_time(clock, recurrent) == utc("2035-12-17 08:14"),
                   what="the timer set again for 08:15 at the save")

        page = self.open_page(clock)
        calls_before = len(timer_calls())
        click(page, RECURRENT_ENABLED)  # off, and not saved yet
        h.wait_for(lambda: ("NtCancelTimer", recurrent, None) in timer_calls()[calls_before:],
                   what="the timer cancelled by the switch")
        self.assertNotIn(("NtSetTimer", recurrent, 1), timer_calls()[calls_before:])

        click(page, RECURRENT_ENABLED)  # on again: set again
        h.wait_for(lambda: ("NtSetTimer", recurrent, 1) in timer_calls()[calls_before:],
                   what="the timer set again by the switch")
        h.probe("close", clock["handle"])
        self.programs[-1].wait_exit()
        handles = {handle for _, handle, _ in timer_calls()}
        for handle in handles:
            last = [call for call, which, _ in timer_calls() if which == handle][-1]
            self.assertEqual(last, "NtCancelTimer", f"timer {handle:x} cancelled at the exit")
        self.assertEveryTimerWakes()


if __name__ == "__main__":
    unittest.main()
