"""A DLL planted beside the program (a winmm.dll or version.dll lying in the
Downloads folder the zip was unpacked into) must not be loaded in place of
the system's. Wine is told to look in the program's folder first for those
names, as Windows does (see harness.NATIVE_FIRST)."""

import shutil
import unittest

import harness as h


class PlantedDllTest(h.ProgramTest):
    def test_dlls_beside_the_program_are_not_loaded(self):
        folder = h.STATE / "Downloads" / "Orlimo"
        shutil.rmtree(folder, ignore_errors=True)
        folder.mkdir(parents=True)
        for file in (h.EXE, *h.EXE.parent.glob("orm*.pro"), h.EXE.with_name("orm.htm")):
            shutil.copy(file, folder)
        h.plant_dlls(folder)
        self.start(exe=folder / "orlimo.exe", extra_env={"WINEDLLOVERRIDES": h.NATIVE_FIRST})
        # The first tick's click opens the sound device: by then the sound
        # library has been loaded late, as at every start.
        h.wait_for(lambda: h.captured_sounds() or h.loaded_stand_ins(folder), 30, "the first tick's click")
        self.assertEqual(h.loaded_stand_ins(folder), [])
        h.wait_win_window(h.CLOCK_CLASS, "Orlimo", visible=True, timeout=30)
        self.assertEqual(h.loaded_stand_ins(folder), [])


if __name__ == "__main__":
    unittest.main()
