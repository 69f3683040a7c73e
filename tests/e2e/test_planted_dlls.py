"""A DLL planted beside the program (a winmm.dll or version.dll lying in the
Downloads folder the zip was unpacked into) must not be loaded in place of
the system's. Wine is told to look in the program's folder first for those
names, as Windows does (see harness.NATIVE_FIRST)."""

import shutil
import unittest

import harness as h


class PlantedDllTest(h.ProgramTest):
    def start_beside(self, planted):
        """Starts a copy of the program in a Downloads folder with the
        planted DLLs beside it, waits for the first tick's click (by then the
        sound library has been loaded late, as at every start) and gives the
        stand-ins that were loaded."""
        folder = h.STATE / "Downloads" / "Orlimo"
        shutil.rmtree(folder, ignore_errors=True)
        folder.mkdir(parents=True)
        for file in (h.EXE, *h.EXE.parent.glob("orm*.pro"), h.EXE.with_name("orm.htm")):
            shutil.copy(file, folder)
        h.plant_dlls(folder, planted)
        self.start(exe=folder / "orlimo.exe", extra_env={"WINEDLLOVERRIDES": h.NATIVE_FIRST})
        h.wait_for(lambda: h.captured_sounds() or h.loaded_stand_ins(folder), 30, "the first tick's click")
        h.wait_win_window(h.CLOCK_CLASS, "Orlimo", visible=True, timeout=30)
        return h.loaded_stand_ins(folder)

    def test_a_dll_loaded_late_is_not_taken_from_the_programs_folder(self):
        self.assertEqual(self.start_beside(["winmm.dll"]), [])

    # Known to fail under Wine, and left to show it: Wine's user32 imports
    # version.dll, and user32 is bound at process start, before wWinMain
    # can limit where DLLs come from (on Windows user32 is a known DLL and
    # imports only known DLLs, which version.dll is not). Loading user32,
    # gdi32 and shell32 late keeps it out, but made the program hang now and
    # then at start-up under Wine; and Wine 8 ignores the executable's
    # DependentLoadFlags, which this toolchain cannot set anyway.
    @unittest.expectedFailure
    def test_version_dll_is_not_taken_from_the_programs_folder(self):
        self.assertEqual(self.start_beside(["version.dll"]), [])


if __name__ == "__main__":
    unittest.main()
