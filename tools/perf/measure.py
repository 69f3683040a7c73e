"""What the real orlimo.exe costs under Wine next to a bare window: a
colour-keyed layered window of the clock's size that repaints a hands-sized
area once a second or on every 60 ms tick (floor_layered_probe.exe).

Both run in the same Wine prefix and on the same display, one after the
other, in each mode (smooth motion off, on). Printed for each: the CPU
ticks of every Wine process of the prefix over the measured time (the
program, the wineserver, the desktop and tray process, services), the
program's own ticks, its anonymous memory, its time from start to the
first complete frame on the screen, and the context switches a second of
the program's threads (Wine's own threads in the process included), the
measure of how often it wakes the processor; then the ratios.

Then the wake-ups against the least a window with a second hand needs:
the same bare window woken once a second, its timer set for just after
the next second turns (second_window_probe.exe), next to the clock with
smooth motion off (the second hand shown, then hidden) and on.

Usage: measure.py WIN_BUILD_FOLDER STATE_FOLDER [SECONDS] [ROUNDS]
"""

import os
import statistics
import subprocess
import sys
import time
from pathlib import Path

# Given as folders: a command line naming orlimo.exe itself would be ended
# by the harness, which ends every process whose command line names it.
WIN = Path(sys.argv[1]).resolve()
os.environ["ORLIMO_EXE"] = str(WIN / "orlimo.exe")
os.environ["ORLIMO_E2E_DIR"] = str(Path(sys.argv[2]).resolve())
sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tests" / "e2e"))
import harness as h  # noqa: E402
from screen_grab import Screen  # noqa: E402

SECONDS = float(sys.argv[3]) if len(sys.argv) > 3 else 40.0
ROUNDS = int(sys.argv[4]) if len(sys.argv) > 4 else 1
FLOOR = WIN / "floor_layered_probe.exe"
SECOND_WINDOW = WIN / "second_window_probe.exe"
SETTLE = 3.0          # after the start, before the measured time begins
STARTS = 3            # start-up times measured per program, the median kept
START_TIMEOUT = 30.0
TICKS_PER_SECOND = os.sysconf("SC_CLK_TCK")


# --- processes -------------------------------------------------------------

def wine_processes():
    """Process ids of the Wine processes of the harness's prefix."""
    marker = f"WINEPREFIX={h.PREFIX}".encode() + b"\0"
    found = []
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            exe = os.readlink(f"/proc/{entry}/exe")
            environ = Path(f"/proc/{entry}/environ").read_bytes()
        except OSError:
            continue
        if "wine" in exe and marker in environ:
            found.append(int(entry))
    return found


def cpu_ticks(pid):
    """User and system time of a process, in clock ticks; None once it is gone."""
    try:
        fields = Path(f"/proc/{pid}/stat").read_text().rsplit(")", 1)[1].split()
    except OSError:
        return None
    return int(fields[11]) + int(fields[12])


def anonymous_kib(pid):
    for line in Path(f"/proc/{pid}/smaps_rollup").read_text().splitlines():
        if line.startswith("Anonymous:"):
            return int(line.split()[1])
    raise AssertionError(f"no Anonymous line for process {pid}")


def context_switches(pid):
    """Voluntary and involuntary context switches of all of a process's
    threads so far. A thread that ends meanwhile takes its count with it;
    the programs measured here keep theirs for the whole run."""
    total = 0
    for task in Path(f"/proc/{pid}/task").iterdir():
        try:
            lines = (task / "status").read_text().splitlines()
        except OSError:
            continue
        total += sum(int(line.split()[1]) for line in lines
                     if line.startswith(("voluntary_ctxt_switches:", "nonvoluntary_ctxt_switches:")))
    return total


def measure_cpu(program_pid):
    """Ticks of all Wine processes of the prefix and of the program alone
    over SECONDS, and the program's context switches a second; processes
    that start or end meanwhile count what they spent inside the window."""
    before = {pid: cpu_ticks(pid) for pid in wine_processes()}
    switches_before, began = context_switches(program_pid), time.monotonic()
    time.sleep(SECONDS)
    switches = (context_switches(program_pid) - switches_before) / (time.monotonic() - began)
    after = {pid: cpu_ticks(pid) for pid in wine_processes()}
    total = sum((after[pid] or 0) - (before.get(pid) or 0) for pid in after)
    own = after[program_pid] - before[program_pid]
    return total, own, switches


# --- the screen ------------------------------------------------------------

def first_frame_seconds(screen, start, area, empty, settle_seconds=4.0):
    """Seconds from start() to the first grab of area that shows the final
    picture: of the pixels the program draws there that then stand still
    for a second, at most one in 200 differs from how it ends up. The
    clock's hands turn a little every second, which moves a few dozen edge
    pixels; a clock without its hands or its panel differs in thousands.
    None when the program showed nothing there. empty: the area with no
    program on the screen, which the last one to stop may still be leaving."""
    h.wait_for(lambda: screen.grab(*area) == empty, 10, "an empty screen")
    before = empty
    frames = []
    began = time.monotonic()
    start()
    while time.monotonic() - began < settle_seconds:
        frames.append((time.monotonic() - began, screen.grab(*area)))
    final = screen.grab(*area)
    time.sleep(1.0)
    later = screen.grab(*area)
    shown = [i for i in range(0, len(final), 4)
             if final[i:i + 4] == later[i:i + 4] and final[i:i + 4] != before[i:i + 4]]
    if len(shown) < 1000:
        return None
    # Every ninth such pixel is plenty and keeps each comparison fast.
    sample = shown[::9]

    def complete(frame):
        return sum(frame[i:i + 4] != final[i:i + 4] for i in sample) * 200 <= len(sample)

    first = None
    for when, frame in frames:
        if complete(frame):
            first = when if first is None else first
        else:
            first = None
    return first


# --- the two programs ------------------------------------------------------

def every_feature(smooth, second_hand=True):
    """Settings with every part of the clock shown and every sound due
    some day, but no alarm or chime inside the measured minutes."""
    hour = (time.gmtime().tm_hour + 6) % 24
    return h.settings_with(
        days=range(7), ShowSecondHand=int(second_hand), ShowAmPm=1, HourBeeps=1, RecurrentEnabled=1, RecurrentMessageOn=1,
        RecurrentSoundOn=1, RecurrentHour=hour, RecurrentMinute=30, StayOnTop=1, ShowDate=1, ShowAlarm=1,
        SmoothMotion=255 if smooth else 0, TellHours=1, OneTimeEnabled=1, OneTimeMessageOn=1,
        OneTimeSoundOn=1, OneTimeHour=hour, OneTimeMinute=40, OneTimeMonth=12, OneTimeDay=31)


class Floor:
    """The bare window, woken every 60 ms."""
    name = "bare window"
    exe = FLOOR
    area = (400, 200, 334, 494)

    def __init__(self, smooth, for_start=False):
        self.smooth = smooth
        self.process = None

    def prepare(self):
        pass

    def start(self):
        args = ["wine", str(self.exe)] + (["smooth"] if self.smooth else [])
        self.process = subprocess.Popen(args, env=h.ENV, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL, start_new_session=True)
        return self

    def pid(self):
        out = subprocess.run(["pgrep", "-f", str(self.exe)], capture_output=True, text=True).stdout.split()
        return int(out[0]) if out else None

    def stop(self):
        subprocess.run(["pkill", "-9", "-f", str(self.exe)], capture_output=True)
        h.wait_for(lambda: self.pid() is None, 10, f"no {self.name}")
        self.process.wait(10)


class SecondWindow(Floor):
    """The same bare window woken once a second, just after the second turns."""
    name = "once-a-second window"
    exe = SECOND_WINDOW


class Clock:
    """The real program, every feature on."""
    name = "Orlimo"
    area = ((h.SCREEN[0] - 334) // 2, (h.SCREEN[1] - 494) // 2, 334, 494)

    def __init__(self, smooth, for_start=False, second_hand=True):
        """for_start: without the second hand, whose earlier places would
        otherwise keep every frame from matching the final picture."""
        self.smooth = smooth
        self.second_hand = second_hand and not for_start
        self.program = None

    def prepare(self):
        h.kill_all_copies()
        h.write_settings_file(every_feature(self.smooth, second_hand=self.second_hand))

    def start(self):
        self.program = h.Program()
        return self

    def pid(self):
        pids = h.copy_pids()
        return pids[0] if pids else None

    def stop(self):
        """Closed as a user closes it: a copy killed outright leaves its tray
        icon and sound device to be cleaned up, which slows the next start
        by seconds now and then."""
        window = h.win_window(h.CLOCK_CLASS)
        if window:
            h.probe("close", window["handle"])
        try:
            self.program.wait_exit(20)
        finally:
            self.program.kill()


def measure(kind, smooth, screen, empty, starts=True, **options):
    """One program in one mode: start-up with smooth motion off (the median
    of STARTS; with it on, the bare window's picture never stands still),
    then CPU, context switches and memory of another start."""
    times = []
    for _ in range(STARTS if starts and not smooth else 0):
        program = kind(smooth, for_start=True)
        program.prepare()
        times.append(first_frame_seconds(screen, program.start, kind.area, empty[kind]))
        program.stop()
    program = kind(smooth, **options)
    program.prepare()
    program.start()
    h.wait_for(program.pid, START_TIMEOUT, f"the {kind.name}'s process")
    time.sleep(SETTLE)
    total, own, switches = measure_cpu(program.pid())
    memory = anonymous_kib(program.pid())
    program.stop()
    known = [s for s in times if s is not None]
    return dict(total=total, own=own, anonymous=memory, switches=switches,
                start=statistics.median(known) if known else None)


def main():
    if not FLOOR.exists():
        sys.exit(f"{FLOOR} is missing: build the Windows side with the bare window's source beside the project")
    if not SECOND_WINDOW.exists():
        sys.exit(f"{SECOND_WINDOW} is missing: build the Windows side")
    h.ensure_session()
    h.fresh_start()
    for exe in (FLOOR, SECOND_WINDOW):
        subprocess.run(["pkill", "-9", "-f", str(exe)], capture_output=True)
    screen = Screen()
    empty = {kind: screen.grab(*kind.area) for kind in (Floor, Clock)}
    # A first start warms Wine's caches for both programs.
    for kind in (Floor, Clock):
        warm = kind(False)
        warm.prepare()
        warm.start()
        h.wait_for(warm.pid, START_TIMEOUT, f"the {kind.name}'s process")
        time.sleep(2)
        warm.stop()

    wakes = []
    for round_number in range(1, ROUNDS + 1):
        clocks = {}
        for smooth in (False, True):
            floor = measure(Floor, smooth, screen, empty)
            clocks[smooth] = measure(Clock, smooth, screen, empty)
            report([(round_number, smooth, floor, clocks[smooth])], header=round_number == 1 and not smooth)
        once = measure(SecondWindow, False, screen, empty, starts=False)
        hidden = measure(Clock, False, screen, empty, starts=False, second_hand=False)
        wakes.append((round_number, once, clocks[False], hidden, clocks[True]))
    print()
    print(f"Over {SECONDS:.0f} s per program and mode, {TICKS_PER_SECOND} ticks a second; start-up is the "
          f"median of {STARTS} warm starts to the first complete frame.")
    print()
    report_wakes(wakes)


def report_wakes(rows):
    print("Context switches a second of the program's threads; ratios to the once-a-second window "
          "(the target with smooth motion off: 1.3 at most)")
    print("round | once-a-second window | Orlimo off, second hand  ratio | Orlimo off, no second hand  ratio | "
          "Orlimo on  ratio")
    for round_number, once, shown, hidden, smooth in rows:
        print(f"{round_number:5} | {once['switches']:20.1f} | {shown['switches']:24.1f} "
              f"{ratio(shown['switches'], once['switches']):>6} | {hidden['switches']:27.1f} "
              f"{ratio(hidden['switches'], once['switches']):>6} | {smooth['switches']:9.1f} "
              f"{ratio(smooth['switches'], once['switches']):>6}", flush=True)


def ratio(a, b):
    return f"{a / b:.2f}" if a and b else "-"


def report(rows, header):
    if header:
        print("round smooth | all Wine ticks: bare Orlimo ratio | own ticks: bare Orlimo ratio | "
              "anonymous MiB: bare Orlimo above | first frame s: bare Orlimo ratio | "
              "switches/s: bare Orlimo")
    for round_number, smooth, floor, clock in rows:
        start_f = f"{floor['start']:.3f}" if floor["start"] is not None else "-"
        start_c = f"{clock['start']:.3f}" if clock["start"] is not None else "-"
        # The clock's start includes its 200 ms fade; the bare window has none.
        start_ratio = ratio(clock["start"] - 0.2, floor["start"]) if clock["start"] and floor["start"] else "-"
        print(f"{round_number:5} {'on ' if smooth else 'off'}    | "
              f"{floor['total']:5} {clock['total']:5} {ratio(clock['total'], floor['total']):>5} | "
              f"{floor['own']:5} {clock['own']:5} {ratio(clock['own'], floor['own']):>5} | "
              f"{floor['anonymous'] / 1024:5.1f} {clock['anonymous'] / 1024:5.1f} "
              f"{(clock['anonymous'] - floor['anonymous']) / 1024:5.1f} | "
              f"{start_f} {start_c} {start_ratio} | {floor['switches']:6.1f} {clock['switches']:6.1f}", flush=True)


if __name__ == "__main__":
    main()
