"""Runs the real orlimo.exe under Wine on a virtual X display and observes it
from outside: windows, files, registry, screenshots.

One display, one Wine prefix and one wineserver serve the whole test run;
they are started on first use and left running, so later tests start fast.
Each test gets a clean data folder and registry through `fresh_start()`.
"""

import fcntl
import os
import re
import shutil
import signal
import struct
import subprocess
import tempfile
import time
import unittest
import zlib
from datetime import datetime, timedelta, timezone
from pathlib import Path

EXE = Path(os.environ["ORLIMO_EXE"])
PROBE = EXE.with_name("orlimo_probe.exe")
STATE = Path(os.environ["ORLIMO_E2E_DIR"])
# A display of this build's own, so two checkouts can test side by side.
DISPLAY = os.environ.get("ORLIMO_E2E_DISPLAY",
                         f":{100 + zlib.crc32(str(STATE).encode()) % 400}")
SCREEN = (1280, 1024)
# The variant that serialises its clock calls: the plain one, asked to read
# its file afresh on every call, now and then hands a thread the real time
# while another thread reads the file (seen as an alarm ringing twice: the
# tick read the real time between two readings of the alarm's second).
FAKETIME_LIB = "/usr/lib/x86_64-linux-gnu/faketime/libfaketimeMT.so.1"

HOME = STATE / "home"
PREFIX = STATE / "prefix"
DATA_DIR = HOME / "Quillfen" / "Orlimo"  # Wine maps Documents to $HOME
# The program's window classes, by role.
CLOCK_CLASS = "OrlimoClock"
FRAME_CLASS = "OrlimoFrame"
SETTINGS_CLASS = "OrlimoSettings"
ALARM_CLASS = "OrlimoAlarm"
APPLICATION_CLASS = "OrlimoApplication"  # hidden, the owner of the clock and frame windows
RUN_KEY = r"Software\Microsoft\Windows\CurrentVersion\Run"

ENV = dict(
    os.environ,
    DISPLAY=DISPLAY,
    HOME=str(HOME),
    WINEPREFIX=str(PREFIX),
    WINEARCH="win64",
    WINEDEBUG="-all",
    WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d",
)


def wait_for(condition, timeout=20.0, what="condition", interval=0.05):
    """Polls until condition() gives a true value and returns it."""
    deadline = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise AssertionError(f"timed out after {timeout} s waiting for {what}")
        time.sleep(interval)


def run(args, check=True, timeout=120, env=None):
    """Runs a command and returns its result with stdout as text. Output goes
    through a file, not a pipe: Wine may start its background processes from
    this command, and they would hold a pipe open long after it ended."""
    with tempfile.TemporaryFile("w+") as out:
        result = subprocess.run(args, env=env or ENV, check=check, stdin=subprocess.DEVNULL, stdout=out,
                                stderr=subprocess.DEVNULL, timeout=timeout)
        out.seek(0)
        result.stdout = out.read()
    return result


def _display_up():
    return subprocess.run(["xdotool", "getdisplaygeometry"], env=ENV,
                          capture_output=True).returncode == 0


def ensure_session():
    """Starts the display and the Wine prefix once per test run."""
    STATE.mkdir(parents=True, exist_ok=True)
    with open(STATE / "lock", "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        if not _display_up():
            log = open(STATE / "xvfb.log", "w")
            subprocess.Popen(["Xvfb", DISPLAY, "-screen", "0", f"{SCREEN[0]}x{SCREEN[1]}x24",
                              "-nolisten", "tcp"], stdin=subprocess.DEVNULL, stdout=log,
                             stderr=log, start_new_session=True)
            wait_for(_display_up, 10, "the virtual display")
        HOME.mkdir(parents=True, exist_ok=True)
        use_sound_sink()
        # A persistent wineserver makes each start of the program quick. Wine
        # starts its background processes with the caller's output pipes, so
        # anything that may start them gets files, never pipes.
        quiet = dict(env=ENV, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                     stderr=subprocess.DEVNULL, start_new_session=True)
        if not (PREFIX / "system.reg").exists():
            subprocess.run(["wineboot", "--init"], timeout=300, **quiet)
        subprocess.run(["wineserver", "-p"], **quiet)


SOUND_DIR = STATE / "sound"


def use_sound_sink():
    """Gives Wine a wave device that writes every opened stream's PCM to a
    new file in SOUND_DIR (it plays faster than real time)."""
    SOUND_DIR.mkdir(parents=True, exist_ok=True)
    (HOME / ".asoundrc").write_text(
        'pcm.!default { type file slave.pcm "null" '
        f'file "{SOUND_DIR}/snd_%r_%c_%b.raw" format "raw" truncate false }}\n')


def no_sound_device():
    """Without the sink Wine has no wave device at all."""
    (HOME / ".asoundrc").unlink(missing_ok=True)


def captured_sounds():
    return sorted(SOUND_DIR.glob("snd_*"), key=lambda p: p.stat().st_mtime_ns)


BUILT_IN_SOUNDS = Path(__file__).resolve().parents[2] / "assets" / "sounds"


def built_in_pcm(name):
    """The data of a built-in sound: its file without the 44-byte header."""
    return (BUILT_IN_SOUNDS / f"{name}.wav").read_bytes()[44:]


def audible_frames(pcm, frame_bytes):
    """The frames of PCM data that are not silent. Wine's mixer fills the
    sink with silent frames whenever the program's samples reach it late, as
    they do on a loaded machine; comparing what is left compares the sound."""
    frames = (pcm[i:i + frame_bytes] for i in range(0, len(pcm) - frame_bytes + 1, frame_bytes))
    silent = bytes(frame_bytes)
    return b"".join(frame for frame in frames if frame != silent)


def captured_sound_is(path, pcm):
    """Whether a captured stream holds exactly the built-in sound's data, give
    or take silent frames. Its file name tells its channels and bits."""
    _, _, channels, bits = path.name.split(".")[0].split("_")
    frame_bytes = int(channels) * int(bits) // 8
    return audible_frames(path.read_bytes(), frame_bytes) == audible_frames(pcm, frame_bytes)


def fresh_prefix():
    """A new Wine prefix and home: a machine the program was never on."""
    restart_wine()
    shutil.rmtree(PREFIX, ignore_errors=True)
    shutil.rmtree(HOME, ignore_errors=True)
    ensure_session()


def restart_wine():
    """Ends every Wine process of the prefix; the next test starts afresh.
    Needed after a virtual desktop, whose screen size Wine keeps."""
    subprocess.run(["wineserver", "-k"], env=ENV, stdin=subprocess.DEVNULL,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    subprocess.run(["wineserver", "-w"], env=ENV, stdin=subprocess.DEVNULL,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=60)


def copies_running(folder=None):
    """Whether any orlimo.exe of this build (or of the given folder) runs."""
    pattern = f"{folder or EXE.parent}/orlimo.exe"
    return subprocess.run(["pgrep", "-f", pattern], capture_output=True).returncode == 0


def copy_pids(folder=None):
    """Process ids of the running orlimo.exe of this build (or of the folder)."""
    pattern = f"{folder or EXE.parent}/orlimo.exe"
    out = subprocess.run(["pgrep", "-f", pattern], capture_output=True, text=True).stdout
    return [int(pid) for pid in out.split()]


def kill_all_copies(folder=None):
    subprocess.run(["pkill", "-9", "-f", f"{folder or EXE.parent}/orlimo.exe"], capture_output=True)
    wait_for(lambda: not copies_running(folder), 10, "no orlimo.exe")


def fresh_start():
    """No running copy, no data folder, no start-with-Windows value."""
    kill_all_copies()
    shutil.rmtree(HOME / "Quillfen", ignore_errors=True)
    shutil.rmtree(SOUND_DIR, ignore_errors=True)
    use_sound_sink()
    for hive in ("HKCU", "HKLM"):
        reg_delete(hive)


# --- the program ---------------------------------------------------------

def faked_clock_env(zone="UTC", faketime=None, clock_file=None):
    """What a Wine program needs in its environment to read a faked wall
    clock (see Program); the monotonic clock stays real."""
    # File times stay real: a program that is the session's first Wine
    # process starts wineboot with its environment, and wineboot, seeing
    # wine.inf's time moved, updates the whole prefix (15 s or more).
    env = dict(TZ=zone, FAKETIME_DONT_FAKE_MONOTONIC="1", NO_FAKE_STAT="1", LD_PRELOAD=FAKETIME_LIB)
    if faketime:
        env.update(FAKETIME=faketime)
    if clock_file:
        env.update(FAKETIME_TIMESTAMP_FILE=str(clock_file), FAKETIME_NO_CACHE="1")
    return env


class Program:
    """One started copy of orlimo.exe."""

    def __init__(self, faketime=None, desktop=None, extra_env=None, clock_file=None, zone="UTC", exe=None):
        """exe: another copy of the program than this build's (an installed one).
        faketime: a fixed start ("@YYYY-MM-DD hh:mm:ss" runs on from there).
        clock_file: a MovableClock's file, read afresh on every reading.
        zone: the time zone a faked clock is read in (a tz database name)."""
        env = dict(ENV, **(extra_env or {}))
        if faketime or clock_file:
            env.update(faked_clock_env(zone, faketime, clock_file))
        args = ["wine"]
        if desktop:
            args += ["explorer", f"/desktop=orlimo,{desktop[0]}x{desktop[1]}"]
        args.append(str(exe or EXE))
        self.log_path = STATE / "program.log"
        self._log = open(self.log_path, "w")
        self.process = subprocess.Popen(args, env=env, stdin=subprocess.DEVNULL,
                                        stdout=self._log, stderr=self._log,
                                        start_new_session=True)

    def wait_exit(self, timeout=20.0):
        try:
            return self.process.wait(timeout)
        except subprocess.TimeoutExpired:
            raise AssertionError(f"orlimo.exe still running after {timeout} s")

    def running(self):
        return self.process.poll() is None

    def kill(self):
        if self.running():
            os.killpg(self.process.pid, signal.SIGKILL)
            self.process.wait(10)
        kill_all_copies()
        self._log.close()


class MovableClock:
    """The program's wall clock, set while it runs: it jumps to each moment
    written and runs on from there in real time.

    Written as an offset from the real clock, not as "@moment": libfaketime
    shares an "@" clock's start with child processes, and each child the
    program starts (an alarm's program) resets that start, setting the
    program's clock back to the moment last written."""

    def __init__(self, start, path=None):
        self.path = path or STATE / "clock.txt"
        self.set(start)

    def set(self, moment):
        """moment: "YYYY-MM-DD hh:mm:ss" or a naive datetime, both in UTC."""
        if isinstance(moment, str):
            moment = datetime.strptime(moment, "%Y-%m-%d %H:%M:%S")
        offset = moment.replace(tzinfo=timezone.utc).timestamp() - time.time()
        # Written whole and then renamed: the program never reads half a line.
        staged = self.path.with_suffix(".new")
        staged.write_text(f"{offset:+.3f}\n")
        staged.replace(self.path)
        self.moment, self.set_at = moment, time.monotonic()

    def now(self):
        return self.moment + timedelta(seconds=time.monotonic() - self.set_at)


# --- windows -------------------------------------------------------------

def find_windows(title):
    """X window ids of the visible windows whose caption is exactly title."""
    out = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{title}$"],
                         env=ENV, capture_output=True, text=True).stdout
    return [int(w) for w in out.split()]


def wait_window(title, timeout=20.0):
    return wait_for(lambda: find_windows(title), timeout, f"window {title!r}")[0]


def window_geometry(window):
    """(left, top, width, height) of an X window on the screen."""
    out = run(["xwininfo", "-id", str(window)]).stdout
    values = {}
    for line in out.splitlines():
        key, _, value = line.strip().partition(":")
        values[key] = value.strip()
    return (int(values["Absolute upper-left X"]), int(values["Absolute upper-left Y"]),
            int(values["Width"]), int(values["Height"]))


def close_window(window):
    """Sends a close request (WM_CLOSE under Wine) the way a window manager does."""
    run(["xdotool", "windowclose", str(window)], check=False)


def screenshot(path):
    run(["import", "-window", "root", str(path)])
    return path


# --- windows as Windows sees them ---------------------------------------

def probe(*args, desktop=None):
    """Runs the window probe (in the virtual desktop when given) and returns
    its output lines split at tabs."""
    command = ["wine"]
    if desktop:
        # Join the program's desktop; a probe that came first would own it
        # and live as long as the desktop does.
        wait_for(lambda: find_windows("orlimo - Wine desktop"), 20, "the virtual desktop")
        command += ["explorer", f"/desktop=orlimo,{desktop[0]}x{desktop[1]}"]
    report = STATE / "probe.out"
    report.unlink(missing_ok=True)
    command += [str(PROBE), "--out", "Z:" + str(report).replace("/", "\\"), *map(str, args)]
    run(command, check=False, timeout=60)

    def finished():
        text = report.read_text(errors="replace") if report.exists() else ""
        return text if text.endswith("end\n") else None

    out = wait_for(finished, 30, "the probe's report")
    lines = out.splitlines()[:-1]
    return [line.rstrip("\r").split("\t") for line in lines if line.strip()]


def probe_in_background(name, ready, *args):
    """Starts the probe in the background and returns once its report holds
    the word ready; the function returned tells whether it has ended."""
    report = STATE / f"{name}.out"
    report.unlink(missing_ok=True)
    subprocess.Popen(["wine", str(PROBE), "--out", "Z:" + str(report).replace("/", "\\"), *map(str, args)],
                     env=ENV, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                     start_new_session=True)
    wait_for(lambda: report.exists() and ready in report.read_text(errors="replace"), 30, f"the probe {ready}")
    return lambda: report.exists() and report.read_text(errors="replace").endswith("end\n")


def hold_file(path, seconds, others_may_read):
    """Has the probe hold a file open for writing for a while, in the
    background; returns once it holds it. Either way it does not let others
    delete or replace the file."""
    return probe_in_background("hold", "held", "hold", "Z:" + str(path).replace("/", "\\"), seconds,
                               "read" if others_may_read else "none")


def right_press_when_shown(cls):
    """Has the probe post a right press to the first shown window of the
    class, as soon as it shows; returns once it watches."""
    return probe_in_background("press", "watching", "rightpress", cls)


WINDOW_FIELDS = ("handle", "cls", "caption", "left", "top", "width", "height", "visible",
                 "topmost", "layered", "alpha", "pid", "owner")


def win_windows(desktop=None):
    """Top-level windows: dicts of WINDOW_FIELDS, numbers as ints."""
    result = []
    for fields in probe("windows", desktop=desktop):
        if len(fields) != len(WINDOW_FIELDS):
            continue
        w = dict(zip(WINDOW_FIELDS, fields))
        for key in WINDOW_FIELDS:
            if key not in ("cls", "caption"):
                w[key] = int(w[key])
        result.append(w)
    return result


def win_window(cls, caption=None, visible=None, desktop=None):
    for w in win_windows(desktop):
        if w["cls"] == cls and (caption is None or w["caption"] == caption) and \
                (visible is None or bool(w["visible"]) == visible):
            return w
    return None


def wait_win_window(cls, caption=None, visible=None, desktop=None, timeout=20.0):
    return wait_for(lambda: win_window(cls, caption, visible, desktop), timeout,
                    f"a {cls} window {caption!r}")


RESOURCE_FIELDS = ("pid", "gdi", "user", "gdi_error", "handles", "windows", "gdi_table")


def gui_resources(window):
    """What the probe reports for the process owning the window: GDI and USER
    objects (GetGuiResources), its last error, kernel handles, windows owned
    (top-level and children) and the used entries of its GDI handle table;
    None when the probe could not tell."""
    for fields in probe("resources", window["handle"]):
        if len(fields) == len(RESOURCE_FIELDS):
            return dict(zip(RESOURCE_FIELDS, map(int, fields)))
    return None


def child_texts(window, desktop=None):
    return [fields[1] for fields in probe("texts", window["handle"], desktop=desktop)
            if len(fields) == 2]


# --- files and registry --------------------------------------------------

def anonymous_memory_kib(pid):
    """The anonymous memory a process has in RAM (RssAnon), in KiB: what a
    Windows program's heap and large blocks take under Wine."""
    for line in Path(f"/proc/{pid}/status").read_text().splitlines():
        if line.startswith("RssAnon:"):
            return int(line.split()[1])
    return None


def settings_file():
    path = DATA_DIR / "orm.dat"
    return path.read_bytes() if path.exists() else None


def write_settings_file(data):
    DATA_DIR.mkdir(parents=True, exist_ok=True)
    (DATA_DIR / "orm.dat").write_bytes(bytes(data))


# Offsets of the settings file's fields.
FIELD = dict(StartWithWindows=0, ShowSecondHand=1, ShowAmPm=2, HourBeeps=3, RecurrentEnabled=4,
             RecurrentMessageOn=5, RecurrentSoundOn=6, RecurrentHour=7, RecurrentMinute=8,
             StayOnTop=9, SkinIndex=10, SpareByte=11, ShowDate=20, ShowAlarm=21,
             SmoothMotion=22, TellHours=23, OneTimeEnabled=31, OneTimeMessageOn=32,
             OneTimeSoundOn=33, OneTimeHour=34, OneTimeMinute=35, OneTimeMonth=36, OneTimeDay=37)
DAY_FLAGS = 24  # Sunday first


def default_settings(width=SCREEN[0], height=SCREEN[1]):
    """The settings file a first start writes on a screen of that size."""
    data = bytearray(40)
    for name in ("ShowSecondHand", "HourBeeps", "RecurrentSoundOn", "ShowDate", "ShowAlarm",
                 "TellHours", "OneTimeSoundOn", "OneTimeMonth", "OneTimeDay"):
        data[FIELD[name]] = 1
    struct.pack_into("<ii", data, 12, (width - 334) // 2, (height - 494) // 2)
    data[38:40] = b"\xd2\x04"
    return bytes(data)


def settings_with(days=(), place=None, **fields):
    """Default settings with the named fields set, the given weekdays
    (0 = Sunday) switched on and the window at place."""
    data = bytearray(default_settings())
    for name, value in fields.items():
        data[FIELD[name]] = value
    for day in days:
        data[DAY_FLAGS + day] = 1
    if place:
        struct.pack_into("<ii", data, 12, *place)
    return bytes(data)


def write_path_file(*lines):
    DATA_DIR.mkdir(parents=True, exist_ok=True)
    text = "".join(line + "\r\n" for line in (list(lines) + ["", "", "", ""])[:4])
    (DATA_DIR / "orm.txt").write_bytes(text.encode("cp1252"))


def window_place(data):
    return struct.unpack_from("<ii", data, 12)


def reg_query(hive):
    """The data of the value "Orlimo" under the Run key of a hive, or None.
    Read from an export, which keeps every character of a path; `reg query`
    prints in the console's code page."""
    exported = STATE / "run.reg"
    exported.unlink(missing_ok=True)
    run(["wine", "reg", "export", f"{hive}\\{RUN_KEY}", "Z:" + str(exported).replace("/", "\\"), "/y"],
        check=False)
    if not exported.exists():
        return None
    for line in exported.read_text(encoding="utf-16").splitlines():
        if line.startswith('"Orlimo"="'):
            return re.sub(r"\\(.)", r"\1", line[len('"Orlimo"="'):-1])
    return None


def reg_set(hive, data):
    run(["wine", "reg", "add", f"{hive}\\{RUN_KEY}", "/v", "Orlimo", "/t", "REG_SZ",
         "/d", data, "/f"])


def reg_delete(hive):
    run(["wine", "reg", "delete", f"{hive}\\{RUN_KEY}", "/v", "Orlimo", "/f"], check=False)


def reg_values(key):
    """The values of a registry key ("HKCU\\Software\\..."), name to data as
    `reg query` prints it (DWORDs as 0x...), or None when there is no key."""
    out = run(["wine", "reg", "query", key], check=False)
    if out.returncode != 0:
        return None
    values = {}
    for line in out.stdout.splitlines():
        parts = line.strip().split(None, 2)
        if len(parts) >= 2 and parts[1].startswith("REG_"):
            values[parts[0]] = parts[2] if len(parts) == 3 else ""
    return values


def windows_path(path):
    return run(["winepath", "-w", str(path)]).stdout.strip()


def unix_path(path):
    return Path(run(["winepath", "-u", path]).stdout.strip())


def windows_variable(name):
    """An environment variable as Windows programs see it ("LOCALAPPDATA")."""
    return run(["wine", "cmd", "/c", "echo", f"%{name}%"]).stdout.strip()


class Recorder:
    """A copy of the recording program in a folder of its own under the test
    state: each start of it (an alarm's program) adds a line to its log."""

    def __init__(self, name):
        self.folder = STATE / name
        shutil.rmtree(self.folder, ignore_errors=True)
        self.folder.mkdir(parents=True)
        shutil.copy(EXE.with_name("orlimo_recorder.exe"), self.folder)
        self.path = windows_path(self.folder / "orlimo_recorder.exe")
        self.log = self.folder / "starts.log"

    def started(self):
        return self.log.read_text().splitlines() if self.log.exists() else []

    def rings(self):
        return len(self.started())


# --- DLLs planted beside a program ---------------------------------------

# The names planted: not known DLLs on Windows, so Windows looks for them in
# a program's own folder first. Wine takes its own DLLs first unless told to
# take a native one first, as these overrides do for the planted names.
PLANTED_DLLS = ("winmm.dll", "version.dll")
NATIVE_FIRST = ENV["WINEDLLOVERRIDES"] + ";winmm,version=n,b"


def plant_dlls(folder, names=PLANTED_DLLS):
    """Stand-ins for the named DLLs in folder; each leaves NAME.loaded there
    when a process loads it."""
    for name in names:
        shutil.copy(EXE.with_name("orlimo_planted.dll"), Path(folder) / name)


def loaded_stand_ins(folder):
    return sorted(p.name for p in Path(folder).glob("*.loaded"))


class ProgramTest(unittest.TestCase):
    """Starts every test from a clean data folder and registry and makes sure
    no copy of the program outlives it."""

    def setUp(self):
        ensure_session()
        fresh_start()
        self.programs = []

    def tearDown(self):
        for program in self.programs:
            program.kill()

    def start(self, **kwargs):
        program = Program(**kwargs)
        self.programs.append(program)
        return program
