"""The portable zip from `make dist`, unpacked into a folder whose name has
spaces and characters outside the ANSI code page, in a fresh Wine prefix."""

import os
import unittest
import zipfile
from pathlib import Path

import harness as h

ZIP = Path(os.environ["ORLIMO_ZIP"])
VERSION = os.environ["ORLIMO_VERSION"]
SHIPPED = ("orlimo.exe", "orm.pro", "orm2x.pro", "orm.htm")


class PortableZipTest(h.ProgramTest):
    @classmethod
    def setUpClass(cls):
        h.fresh_prefix()

    @classmethod
    def tearDownClass(cls):
        h.restart_wine()

    def test_unpacked_into_a_folder_with_spaces_and_a_non_ansi_name_it_runs(self):
        folder = h.HOME / "Meine Uhren Ωρολόγιο 時計"
        with zipfile.ZipFile(ZIP) as archive:
            self.assertEqual(archive.namelist(), [f"Orlimo/{name}" for name in SHIPPED])
            archive.extractall(folder)
        for name in SHIPPED:
            self.assertEqual((folder / "Orlimo" / name).read_bytes(), (h.EXE.parent / name).read_bytes(), name)
        self.assertIn(f"version {VERSION}", (folder / "Orlimo" / "orm.htm").read_text(encoding="utf-8"))

        # Start with Windows on: the Run value must name this very folder.
        h.write_settings_file(h.settings_with(StartWithWindows=1))
        exe = folder / "Orlimo" / "orlimo.exe"
        self.start(exe=exe)
        h.wait_win_window(h.CLOCK_CLASS, "Orlimo", visible=True, timeout=30)
        h.wait_win_window(h.FRAME_CLASS, visible=True)
        self.assertEqual(h.wait_for(lambda: h.reg_query("HKCU"), what="the Run value"),
                         f'"{h.windows_path(exe)}"')


if __name__ == "__main__":
    unittest.main()
