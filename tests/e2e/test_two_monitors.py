"""The clock on a second monitor: it starts where it was left, its corners
and its alarm message are those of that monitor.

Xvfb puts all its heads at 0,0, so two monitors side by side come from a
nested Xephyr server with Xinerama (1280x1024 at 0,0 and 1024x768 at
1280,0) on an Xvfb of its own. Wine reports them as two monitors only with
its XRandR use switched off, in a prefix of this module's own."""

import subprocess
import unittest
import zlib

import harness as h
from test_desktop_window import DesktopWindowTest

SECOND_HEAD = (1280, 0, 2304, 768)  # left, top, right, bottom
FRAME = (334, 494)
ON_SECOND_HEAD = (1500, 100)
BASE = 500 + zlib.crc32(str(h.STATE).encode()) % 200 * 2
HOST_DISPLAY, NESTED_DISPLAY = f":{BASE}", f":{BASE + 1}"


def display_up(display):
    return subprocess.run(["xdpyinfo", "-display", display], capture_output=True).returncode == 0


class TwoMonitorTest(DesktopWindowTest):
    @classmethod
    def setUpClass(cls):
        h.STATE.mkdir(parents=True, exist_ok=True)
        cls.servers = []
        log = open(h.STATE / "two-heads.log", "w")
        for display, command in (
                (HOST_DISPLAY, ["Xvfb", HOST_DISPLAY, "-screen", "0", "2304x1024x24", "-nolisten", "tcp"]),
                (NESTED_DISPLAY, ["Xephyr", NESTED_DISPLAY, "-screen", "1280x1024+0+0",
                                  "-screen", "1024x768+1280+0", "+xinerama", "-nolisten", "tcp"])):
            if not display_up(display):
                cls.servers.append(subprocess.Popen(command, env=dict(h.ENV, DISPLAY=HOST_DISPLAY),
                                                    stdin=subprocess.DEVNULL, stdout=log, stderr=log,
                                                    start_new_session=True))
                h.wait_for(lambda: display_up(display), 10, f"the display {display}")
        cls.saved_env = dict(h.ENV)
        h.ENV.update(DISPLAY=NESTED_DISPLAY, WINEPREFIX=str(h.STATE / "prefix-two-heads"))
        if not (h.STATE / "prefix-two-heads" / "system.reg").exists():
            h.run(["wineboot", "--init"], timeout=300)
        h.run(["wine", "reg", "add", r"HKCU\Software\Wine\X11 Driver", "/v", "UseXRandR", "/t", "REG_SZ",
               "/d", "N", "/f"])
        h.restart_wine()  # the monitors are read afresh

    @classmethod
    def tearDownClass(cls):
        h.restart_wine()
        h.ENV.clear()
        h.ENV.update(cls.saved_env)
        for server in cls.servers:
            server.terminate()
            server.wait(10)

    def test_a_clock_left_on_the_second_monitor_starts_there_and_takes_its_corner(self):
        h.write_settings_file(h.settings_with(place=ON_SECOND_HEAD))
        self.start_clock()
        main, _ = self.wait_resting(at=ON_SECOND_HEAD)
        self.choose_position(main, 1)  # "Bottom-Right"
        self.wait_resting(at=(SECOND_HEAD[2] - FRAME[0], SECOND_HEAD[3] - FRAME[1]))

    def test_the_alarm_message_appears_on_the_clocks_monitor(self):
        # 2026-12-14 is a Monday; the alarm rings at 07:30.
        h.write_settings_file(h.settings_with(place=ON_SECOND_HEAD, days=[1], RecurrentEnabled=1,
                                              RecurrentMessageOn=1, RecurrentHour=7, RecurrentMinute=30))
        self.start_clock(faketime="@2026-12-14 07:29:55")
        self.wait_resting(at=ON_SECOND_HEAD)
        message = h.wait_win_window(h.ALARM_CLASS, "Alarm", visible=True, timeout=40)
        self.assertEqual((message["left"], message["top"]), (SECOND_HEAD[2] - 220, SECOND_HEAD[3] - 170))


if __name__ == "__main__":
    unittest.main()
