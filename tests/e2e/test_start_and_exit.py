"""One copy at a time, the window's start place, the display check, and the
orderly exit on a close request."""

import time
import unittest

import harness as h


def stored_place(left, top):
    return h.settings_with(place=(left, top))


class SingleInstanceTest(h.ProgramTest):
    def test_second_start_ends_at_once_and_first_keeps_running(self):
        first = self.start()
        h.wait_win_window(h.CLOCK_CLASS, "Orlimo", visible=True)
        before = h.settings_file()
        second = self.start()
        started = time.monotonic()
        self.assertEqual(second.wait_exit(timeout=10), 0)
        self.assertLess(time.monotonic() - started, 10)
        self.assertTrue(first.running())
        self.assertEqual(len([w for w in h.win_windows() if w["cls"] == h.CLOCK_CLASS]), 1)
        self.assertEqual(h.settings_file(), before)


class PlaceAndExitTest(h.ProgramTest):
    def test_place_past_the_edges_starts_at_them_and_close_saves_it(self):
        h.write_settings_file(stored_place(5000, 4000))
        program = self.start()
        window = h.wait_win_window(h.CLOCK_CLASS, "Orlimo", visible=True)
        self.assertEqual((window["left"], window["top"]), (1280 - 334, 1024 - 494))
        h.wait_for(lambda: h.window_place(h.settings_file()) == (5000, 4000), what="the load's save")

        h.probe("close", window["handle"])
        self.assertEqual(program.wait_exit(timeout=20), 0)
        self.assertEqual(h.window_place(h.settings_file()), (946, 530))

    def test_end_of_the_windows_session_saves_the_place_and_ends(self):
        h.write_settings_file(stored_place(5000, 4000))
        program = self.start()
        window = h.wait_win_window(h.CLOCK_CLASS, "Orlimo", visible=True)
        h.wait_for(lambda: h.window_place(h.settings_file()) == (5000, 4000), what="the load's save")
        h.probe("endsession", window["handle"])
        h.wait_for(lambda: h.window_place(h.settings_file()) == (946, 530), what="the place saved")
        self.assertEqual(program.wait_exit(timeout=20), 0)

    def test_place_inside_the_screen_is_used_unchanged(self):
        h.write_settings_file(stored_place(17, 33))
        self.start()
        window = h.wait_win_window(h.CLOCK_CLASS, "Orlimo", visible=True)
        self.assertEqual((window["left"], window["top"]), (17, 33))


class CloseFromOutsideTest(h.ProgramTest):
    """taskkill without /F, an installer's restart manager and some tray
    tools send a close request to every top-level window of a process, in an
    order of their own. Each order ends the program as "Exit" does: the
    place saved, the process gone, and the next start shows the clock."""

    # The windows' classes in the order they get their close requests.
    ORDERS = {
        "owner first": (h.APPLICATION_CLASS, h.CLOCK_CLASS, h.FRAME_CLASS, h.SETTINGS_CLASS, h.ALARM_CLASS),
        "clock first": (h.CLOCK_CLASS, h.APPLICATION_CLASS, h.FRAME_CLASS, h.SETTINGS_CLASS, h.ALARM_CLASS),
        "the owner alone": (h.APPLICATION_CLASS,),
        "the frame alone": (h.FRAME_CLASS,),
        "taskkill": None,  # Wine's, without /F: every window, in z-order
    }

    def start_clock(self):
        h.write_settings_file(stored_place(5000, 4000))  # the clock starts pulled back to the edges
        program = self.start()
        clock = h.wait_win_window(h.CLOCK_CLASS, "Orlimo", visible=True, timeout=30)
        h.wait_for(lambda: h.window_place(h.settings_file()) == (5000, 4000), what="the load's save")
        # Once the first tick has run, the hidden owner owns the clock window too.
        owner = h.wait_win_window(h.APPLICATION_CLASS)
        h.wait_for(lambda: h.win_window(h.CLOCK_CLASS)["owner"] == owner["handle"], what="the clock owned")
        return program, clock

    def test_close_requests_in_any_order_end_the_program_and_save_its_place(self):
        for name, order in self.ORDERS.items():
            with self.subTest(name):
                program, clock = self.start_clock()
                if order is None:
                    h.run(["wine", "taskkill", "/IM", "orlimo.exe"], check=False)
                else:
                    windows = {w["cls"]: w["handle"] for w in h.win_windows() if w["pid"] == clock["pid"]}
                    h.probe("close", *(windows[cls] for cls in order))
                self.assertEqual(program.wait_exit(timeout=20), 0)
                h.wait_for(lambda: not h.copies_running(), what="no orlimo.exe left")
                self.assertEqual(h.window_place(h.settings_file()), (946, 530))
        self.start_clock()  # the single-instance mutex went with the process


class DisplayCheckTest(h.ProgramTest):
    def tearDown(self):
        super().tearDown()
        h.restart_wine()

    def test_small_screen_shows_the_message_and_ends_after_ok(self):
        small = (640, 480)
        self.start(desktop=small)
        box = h.wait_win_window("#32770", "Orlimo", visible=True, desktop=small)
        self.assertIn("Minimum video mode required is 800x500!", h.child_texts(box, desktop=small))
        self.assertIsNone(h.settings_file())  # nothing written before the check

        h.probe("press", box["handle"], "OK", desktop=small)
        h.wait_for(lambda: not h.copies_running(), what="the program to end")
        self.assertIsNone(h.settings_file())


if __name__ == "__main__":
    unittest.main()
