"""The settings file and the start-with-Windows value, as a user's first and
later starts leave them."""

import struct
import subprocess
import unittest

import harness as h


class SettingsFileTest(h.ProgramTest):
    def test_first_start_writes_defaults_with_centred_place(self):
        self.start()
        data = h.wait_for(h.settings_file, what="orm.dat")
        self.assertEqual(data, h.default_settings())
        self.assertFalse((h.DATA_DIR / "orm.txt").exists())

    def test_file_of_wrong_size_is_replaced(self):
        h.write_settings_file(b"\x01" * 39)
        self.start()
        h.wait_for(lambda: (h.settings_file() or b"") != b"\x01" * 39, what="a rewritten orm.dat")
        self.assertEqual(h.settings_file(), h.default_settings())
        self.assertFalse((h.DATA_DIR / "orm.tmp").exists())

    def test_stored_settings_are_kept(self):
        data = bytearray(h.default_settings())
        data[2] = 2      # an option byte of 2 stays 2
        data[10] = 7     # skin
        data[7] = 24     # hour out of range
        struct.pack_into("<ii", data, 12, 100, 50)
        h.write_settings_file(data)
        self.start()
        h.wait_window("Orlimo")
        expected = bytearray(data)
        expected[7] = 0
        self.assertEqual(h.settings_file(), bytes(expected))


    def test_file_held_by_another_program_at_start_is_neither_lost_nor_overwritten(self):
        # Whether the other program lets others read it or not, the clock
        # must not replace the user's settings with defaults, then or at exit.
        for others_may_read in (True, False):
            with self.subTest(others_may_read=others_may_read):
                h.fresh_start()
                data = bytearray(h.settings_with(place=(100, 50)))
                data[10] = 7  # skin
                h.write_settings_file(data)
                released = h.hold_file(h.DATA_DIR / "orm.dat", 6, others_may_read)
                program = self.start()
                window = h.wait_win_window(h.CLOCK_CLASS, "Orlimo", visible=True, timeout=30)
                h.wait_for(released, 30, "the other program to let go")
                h.probe("close", window["handle"])
                self.assertEqual(program.wait_exit(timeout=30), 0)
                # Read and saved back unchanged, or never read and so never replaced.
                self.assertEqual(h.settings_file(), bytes(data))

    def test_save_blocked_by_another_program_is_told_once_and_lands_later(self):
        # A sync or backup client holds orm.dat without delete sharing through
        # a save; the content lands at the next save, or at the exit.
        notice = ('The settings could not be saved: another program has "orm.dat" open. '
                  'Orlimo tries again at the next save and when it ends.')
        for landing in ("next save", "exit"):
            with self.subTest(landing):
                h.fresh_start()
                h.write_settings_file(h.settings_with(place=(100, 50)))
                program = self.start()
                clock = h.wait_win_window(h.CLOCK_CLASS, "Orlimo", visible=True, timeout=30)
                h.wait_for(lambda: h.settings_file() == h.settings_with(place=(100, 50)), what="the load's save")
                h.wait_for(lambda: h.find_windows("Wine System Tray"), what="the tray icon")
                released = h.hold_file(h.DATA_DIR / "orm.dat", 8, others_may_read=True)
                h.run(["xdotool", "mousemove", str(clock["left"] + 160), str(clock["top"] + 100)])
                h.run(["xdotool", "click", "5"])  # the previous skin, saved at once
                h.wait_for(lambda: notice in [line[0] for line in h.probe("tooltips") if line],
                           what="the balloon", interval=0.5)
                self.assertEqual(h.settings_file()[h.FIELD["SkinIndex"]], 0)
                h.wait_for(released, 30, "the other program to let go")
                if landing == "next save":
                    h.run(["xdotool", "click", "5"])
                    h.wait_for(lambda: h.settings_file()[h.FIELD["SkinIndex"]] == 8, what="skin 8 saved")
                    h.probe("close", clock["handle"])
                    self.assertEqual(program.wait_exit(timeout=30), 0)
                else:
                    h.probe("close", clock["handle"])
                    self.assertEqual(program.wait_exit(timeout=30), 0)
                    self.assertEqual(h.settings_file()[h.FIELD["SkinIndex"]], 9)
                self.assertFalse((h.DATA_DIR / "orm.tmp").exists())


class DataFolderTroubleTest(h.ProgramTest):
    """The data folder on a small file system of its own that is full, or
    read-only: the clock runs on, and the files a save could not replace
    are left exactly as they were."""

    def tearDown(self):
        super().tearDown()
        subprocess.run(["umount", str(h.DATA_DIR)], capture_output=True)

    def mount_data_folder(self, read_only):
        # A place past the screen: the clock starts pulled back to the edge,
        # so the exit has a new place to save.
        data = bytearray(h.settings_with(place=(5000, 4000)))
        data[10] = 4  # skin
        h.DATA_DIR.mkdir(parents=True, exist_ok=True)
        h.run(["mount", "-t", "tmpfs", "-o", "size=64k", "tmpfs", str(h.DATA_DIR)])
        h.write_settings_file(data)
        h.write_path_file("C:\\alarm.wav", "Stand By", "", "")
        files = {name: (h.DATA_DIR / name).read_bytes() for name in ("orm.dat", "orm.txt")}
        if read_only:
            h.run(["mount", "-o", "remount,ro", str(h.DATA_DIR)])
        else:
            # Fill what is left, so not even the temporary file fits.
            subprocess.run(["dd", "if=/dev/zero", f"of={h.DATA_DIR / 'filler'}", "bs=4k"], capture_output=True)
        return files

    def test_full_or_read_only_data_folder_keeps_the_old_files(self):
        for read_only in (False, True):
            with self.subTest(read_only=read_only):
                subprocess.run(["umount", str(h.DATA_DIR)], capture_output=True)
                h.fresh_start()
                files = self.mount_data_folder(read_only)
                program = self.start()
                window = h.wait_win_window(h.CLOCK_CLASS, "Orlimo", visible=True, timeout=30)
                h.probe("close", window["handle"])
                self.assertEqual(program.wait_exit(timeout=30), 0)
                for name, content in files.items():
                    self.assertEqual((h.DATA_DIR / name).read_bytes(), content, name)
                self.assertFalse((h.DATA_DIR / "orm.tmp").exists())


class StartWithWindowsTest(h.ProgramTest):
    def test_start_with_windows_on_writes_quoted_path_in_current_user(self):
        data = bytearray(h.default_settings())
        data[0] = 1
        h.write_settings_file(data)
        self.start()
        value = h.wait_for(lambda: h.reg_query("HKCU"), what="the Run value")
        self.assertEqual(value, '"' + h.windows_path(h.EXE) + '"')
        self.assertIsNone(h.reg_query("HKLM"))

    def test_start_with_windows_off_deletes_value_from_both_hives(self):
        h.reg_set("HKCU", "C:\\old\\orlimo.exe")
        h.reg_set("HKLM", "C:\\old\\orlimo.exe")
        h.write_settings_file(h.default_settings())
        self.start()
        h.wait_window("Orlimo")
        h.wait_for(lambda: h.reg_query("HKCU") is None and h.reg_query("HKLM") is None,
                   what="the Run values deleted")


if __name__ == "__main__":
    unittest.main()
