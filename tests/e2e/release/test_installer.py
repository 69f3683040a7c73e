"""The installer from `make dist`, in a fresh Wine prefix: a silent install,
the program started from its shortcut, an install over a running clock, the
start-with-Windows choice on the installer's own pages, and both ways to
uninstall."""

import math
import os
import shutil
import struct
import subprocess
import unittest
from pathlib import Path

import harness as h

SETUP = Path(os.environ["ORLIMO_SETUP"])
VERSION = os.environ["ORLIMO_VERSION"]
UNINSTALL_KEY = r"HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Orlimo"
SHIPPED = ("orlimo.exe", "orm.pro", "orm2x.pro", "orm.htm")
DIALOG_CLASS = "#32770"
ICON = Path(__file__).resolve().parents[3] / "assets" / "icon" / "orlimo.ico"


class Installed:
    """Where the installer puts things for the prefix's user, in Windows'
    words and as Unix paths."""

    def __init__(self):
        self.folder_win = h.windows_variable("LOCALAPPDATA") + r"\Programs\Orlimo"
        self.exe_win = self.folder_win + r"\orlimo.exe"
        self.uninstaller_win = self.folder_win + r"\uninstall.exe"
        self.shortcut_win = h.windows_variable("APPDATA") + r"\Microsoft\Windows\Start Menu\Programs\Orlimo.lnk"
        self.folder = h.unix_path(self.folder_win)
        self.exe = self.folder / "orlimo.exe"
        self.shortcut = h.unix_path(self.shortcut_win)


def clock_windows():
    return [w for w in h.win_windows() if w["cls"] == h.CLOCK_CLASS]


def icon_over_white(size):
    """The .ico's entry of that size as the shell draws it over white: BGR
    bytes, top row first."""
    data = ICON.read_bytes()
    for i in range(struct.unpack_from("<H", data, 4)[0]):
        width, _, _, _, _, _, _, offset = struct.unpack_from("<BBBBHHII", data, 6 + 16 * i)
        if width == size:
            pixels = data[offset + 40:offset + 40 + size * size * 4]  # bottom row first, BGRA
            break
    rows = [pixels[(size - 1 - y) * size * 4:(size - y) * size * 4] for y in range(size)]
    out = bytearray()
    for bgra in rows:
        for x in range(0, len(bgra), 4):
            alpha = bgra[x + 3]
            out += bytes((c * alpha + 255 * (255 - alpha) + 127) // 255 for c in bgra[x:x + 3])
    return bytes(out)


def small_shell_icon(file_win):
    """The small icon the shell shows for the file, as BGR bytes drawn over
    white; the picture stays in the test folder."""
    picture = h.STATE / "shell-icon.bmp"
    h.probe("shellicon", file_win, h.windows_path(picture))
    bgra = picture.read_bytes()[54:]
    return bytes(b for x in range(0, len(bgra), 4) for b in bgra[x:x + 3])


def screenshot(name):
    """Pictures of the installer's pages and the installed clock, kept in the
    test folder for a person to look at."""
    h.screenshot(h.STATE / f"{name}.png")


class InstallerTest(h.ProgramTest):
    @classmethod
    def setUpClass(cls):
        h.fresh_prefix()
        cls.installed = Installed()

    @classmethod
    def tearDownClass(cls):
        h.restart_wine()

    def setUp(self):
        super().setUp()
        self.install_silently()

    def tearDown(self):
        super().tearDown()
        # A clock the installer started is no process of ours: ask it to close.
        for window in clock_windows():
            h.probe("close", window["handle"])
        h.wait_for(lambda: not clock_windows(), 30, "every clock closed")

    def install_silently(self):
        self.assertEqual(h.run(["wine", str(SETUP), "/S"], check=False, timeout=180).returncode, 0)

    def start_installed(self):
        program = self.start(exe=self.installed.exe)
        h.wait_win_window(h.CLOCK_CLASS, "Orlimo", visible=True, timeout=30)
        return program

    def assert_shipped_files_are_this_builds(self):
        for name in SHIPPED:
            self.assertEqual((self.installed.folder / name).read_bytes(), (h.EXE.parent / name).read_bytes(), name)

    def open_wizard(self, exe, caption):
        """Starts an installer or uninstaller (a Unix path or a Windows one) with
        its pages and returns its window."""
        wizard = subprocess.Popen(["wine", str(exe)], env=h.ENV, stdin=subprocess.DEVNULL,
                                  stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, start_new_session=True)
        self.addCleanup(lambda: wizard.poll() is not None or wizard.kill())

        def shown():
            # A page may add its own words to the caption, if only a space.
            return next((w for w in h.win_windows() if w["cls"] == DIALOG_CLASS and w["visible"]
                         and w["caption"].strip() == caption), None)
        return h.wait_for(shown, 60, f"the window {caption!r}")

    def next_page(self, window, button, text, picture):
        """Presses the button, waits for the page that shows the text and
        takes its picture."""
        h.probe("press", window["handle"], button)
        h.wait_for(lambda: text in h.child_texts(window), 60, f"the page with {text!r}", interval=0.5)
        screenshot(picture)

    def test_silent_install_puts_files_shortcut_and_apps_entry_and_starts_nothing(self):
        installed = self.installed
        self.assert_shipped_files_are_this_builds()
        self.assertTrue((installed.folder / "uninstall.exe").is_file())

        target, arguments, working_folder, icon, icon_index = h.probe("shortcut", installed.shortcut_win)[0]
        self.assertEqual(target.lower(), installed.exe_win.lower())
        self.assertEqual((arguments, working_folder.lower()), ("", installed.folder_win.lower()))
        self.assertEqual((icon.lower(), icon_index), (installed.exe_win.lower(), "0"))

        values = h.reg_values(UNINSTALL_KEY)
        on_disk = sum(f.stat().st_size for f in installed.folder.iterdir())
        self.assertLessEqual(abs(int(values.pop("EstimatedSize"), 16) - math.ceil(on_disk / 1024)), 1)
        self.assertEqual(values, {
            "DisplayName": "Orlimo",
            "DisplayVersion": VERSION,
            "Publisher": "Quillfen",
            "DisplayIcon": installed.exe_win + ",0",
            "InstallLocation": installed.folder_win,
            "UninstallString": f'"{installed.uninstaller_win}"',
            "QuietUninstallString": f'"{installed.uninstaller_win}" /S',
            "NoModify": "0x1",
            "NoRepair": "0x1",
        })

        self.assertEqual(clock_windows(), [])
        self.assertIsNone(h.reg_query("HKCU"))
        self.assertFalse(h.DATA_DIR.exists())

    def test_shell_shows_orlimos_icon_for_the_shortcut(self):
        # Only the small one: Wine's shell draws a shortcut's large icon as
        # the arrow alone.
        self.assertEqual(small_shell_icon(self.installed.shortcut_win), icon_over_white(16))

    def test_installed_program_starts_from_the_shortcut_target_and_shows_the_clock(self):
        target = h.probe("shortcut", self.installed.shortcut_win)[0][0]
        self.start(exe=h.unix_path(target))
        h.wait_win_window(h.CLOCK_CLASS, "Orlimo", visible=True, timeout=30)
        # The frame image was found beside the installed program.
        h.wait_win_window(h.FRAME_CLASS, visible=True)
        screenshot("installed-clock")

    def test_install_over_a_running_clock_closes_it_keeps_its_settings_and_runs_the_new_exe(self):
        settings = h.settings_with(SkinIndex=4, HourBeeps=0, place=(17, 33))
        h.write_settings_file(settings)
        # An older install: other bytes in the program and its help page.
        for name in ("orlimo.exe", "orm.htm"):
            with open(self.installed.folder / name, "ab") as older:
                older.write(b"older")
        program = self.start_installed()
        h.wait_for(lambda: h.settings_file() == settings, what="the load's save")

        self.install_silently()
        self.assertEqual(program.wait_exit(timeout=20), 0, "closed on request, not killed")
        self.assert_shipped_files_are_this_builds()
        self.assertEqual(h.settings_file(), settings)

        self.start_installed()
        self.assertEqual(h.settings_file(), settings)

    def test_start_with_windows_choice_writes_the_quoted_run_value_and_the_record_follows(self):
        record = h.settings_with(SkinIndex=3, place=(17, 33))
        h.write_settings_file(record)
        window = self.open_wizard(SETUP, "Orlimo Setup")
        screenshot("installer-welcome")
        self.next_page(window, "Next >", "Start Orlimo when Windows starts", "installer-options")
        h.probe("press", window["handle"], "Start Orlimo when Windows starts")
        self.next_page(window, "Install", "Start Orlimo now", "installer-finish")
        h.probe("press", window["handle"], "Finish")

        # "Start Orlimo now" was ticked: the installed clock starts, and its
        # start-up keeps the value because the record now says the same.
        h.wait_win_window(h.CLOCK_CLASS, "Orlimo", visible=True, timeout=30)
        quoted = f'"{self.installed.exe_win}"'
        self.assertEqual(h.reg_query("HKCU"), quoted)
        self.assertEqual(h.settings_file(), bytes([1]) + record[1:])
        screenshot("installer-started-clock")

    def test_silent_uninstall_closes_the_clock_removes_everything_and_keeps_the_settings(self):
        settings = h.settings_with(SkinIndex=6, place=(17, 33))
        h.write_settings_file(settings)
        program = self.start_installed()
        h.wait_for(lambda: h.settings_file() == settings, what="the load's save")
        for hive in ("HKCU", "HKLM"):
            h.reg_set(hive, f'"{self.installed.exe_win}"')

        h.run(["wine", self.installed.uninstaller_win, "/S"], check=False, timeout=60)
        self.assertEqual(program.wait_exit(timeout=20), 0, "closed on request, not killed")
        # The uninstaller runs on from a copy of itself after the command
        # returns; its last removal is the machine-wide Run value.
        h.wait_for(lambda: not self.installed.folder.exists() and h.reg_query("HKLM") is None, 30,
                   "the uninstaller finished")
        self.assertFalse(self.installed.shortcut.exists())
        self.assertIsNone(h.reg_values(UNINSTALL_KEY))
        self.assertIsNone(h.reg_query("HKCU"))
        self.assertIsNone(h.reg_query("HKLM"))
        self.assertEqual(h.settings_file(), settings)

    def test_uninstall_removes_the_settings_when_asked(self):
        h.write_settings_file(h.default_settings())
        window = self.open_wizard(self.installed.uninstaller_win, "Orlimo Uninstall")
        screenshot("uninstaller-confirm")
        self.next_page(window, "Next >", "Also remove my settings", "uninstaller-settings")
        h.probe("press", window["handle"], "Also remove my settings")
        h.probe("press", window["handle"], "Uninstall")
        h.wait_for(lambda: not (h.HOME / "Quillfen").exists() and not self.installed.folder.exists(), 60,
                   "the program's folder and the settings folder removed")
        screenshot("uninstaller-done")
        h.probe("press", window["handle"], "Close")

    def install_and_uninstall_beside(self, planted):
        """Installs with the installer in a Downloads folder and uninstalls,
        each with the planted DLLs beside it and Wine told to look there
        first; gives the stand-ins that were loaded."""
        downloads = h.STATE / "Downloads"
        shutil.rmtree(downloads, ignore_errors=True)
        downloads.mkdir(parents=True)
        shutil.copy(SETUP, downloads)
        h.plant_dlls(downloads, planted)
        h.plant_dlls(self.installed.folder, planted)
        # What the uninstaller leaves (the stand-ins keep the folder) must
        # not stand in the way of the next test's uninstall.
        self.addCleanup(shutil.rmtree, self.installed.folder, ignore_errors=True)
        env = dict(h.ENV, WINEDLLOVERRIDES=h.NATIVE_FIRST)
        setup = h.run(["wine", str(downloads / SETUP.name), "/S"], check=False, timeout=180, env=env)
        self.assertEqual(setup.returncode, 0)
        h.run(["wine", self.installed.uninstaller_win, "/S"], check=False, timeout=60, env=env)
        # The planted files keep the folder from being removed.
        h.wait_for(lambda: not (self.installed.folder / "orlimo.exe").exists(), 30, "the uninstaller finished")
        return {"installer": h.loaded_stand_ins(downloads), "uninstaller": h.loaded_stand_ins(self.installed.folder)}

    def test_a_dll_planted_beside_the_installer_or_the_uninstaller_is_not_loaded(self):
        # winmm.dll is one that a program would load late, by name.
        self.assertEqual(self.install_and_uninstall_beside(["winmm.dll"]), {"installer": [], "uninstaller": []})

    # Known to fail under Wine, and left to show it: NSIS's installer and
    # uninstaller import user32 at process start, before their own code
    # limits where DLLs come from, and Wine's user32 imports version.dll (on
    # Windows user32 is a known DLL, and imports only known DLLs, which
    # version.dll is not). Wine 8 also ignores the executable's
    # DependentLoadFlags, the one way around that from inside the file.
    @unittest.expectedFailure
    def test_a_version_dll_planted_beside_the_installer_or_the_uninstaller_is_not_loaded(self):
        self.assertEqual(self.install_and_uninstall_beside(["version.dll"]), {"installer": [], "uninstaller": []})


if __name__ == "__main__":
    unittest.main()
