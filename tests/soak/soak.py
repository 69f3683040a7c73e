"""A long soak of the real orlimo.exe under Wine: the faked wall clock is
moved to a few seconds before every full hour and every alarm of two weeks
(SOAK_HOURS, 336 by default), real seconds pass through the firing seconds,
and the program is watched from outside: sounds, alarm program starts, the
alarm message, error boxes, private memory and object counts.
Exits non-zero when any of it is off."""

import csv
import os
import sys
import time
from datetime import datetime, timedelta
from pathlib import Path

# Given as folders: a command line naming orlimo.exe itself would be ended
# by the harness, which ends every process whose command line names it.
if len(sys.argv) == 3:
    os.environ["ORLIMO_EXE"] = str(Path(sys.argv[1]) / "orlimo.exe")
    os.environ["ORLIMO_E2E_DIR"] = sys.argv[2]
sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "e2e"))
import harness as h  # noqa: E402

HOURS = int(os.environ.get("SOAK_HOURS", "336"))
# A Thursday morning; two weeks from it cross the month and the year.
FIRST_HOUR = datetime(2026, 12, 24, 7, 0, 0)
RECURRENT = (7, 30)          # every day
ONE_TIME_MINUTE = 45         # in the middle hour of the soak
PAGE_HOUR = 7                # the settings page is opened and saved once a day
LEAD = timedelta(seconds=3)  # how far before a firing second the clock is moved
FIRING_SECONDS = 6           # an alarm may ring in seconds 0 to 5 of its minute
# Now and then Wine's mixer stops writing a stream in the middle of a sound
# and never resumes (about once in a few hundred sounds here, more under
# load). The program had started that sound on time, and its player drops
# such a device at the sound's next start; the soak counts the sound as
# started, lists it, and fails only when it happens more often than this.
STALLED_SECONDS = 10
CUT_SHORT_ALLOWED = 2
# Growth that still counts as noise. Committed memory is what a leak adds
# to: from the sample after the first hour to the end it may grow by a
# step or two of Wine's heap reaching its working size (about 1.2 MiB at the
# second run of the daily page and alarm), and must be flat over the second
# half of a run of two days or more, where a leak of a few KiB an hour or a
# few dozen KiB a ring would show. Touched memory also grows early on, as
# pages committed in the first hour are first written; its second half must
# be flat too.
MEMORY_NOISE_KIB = 2048
MEMORY_SECOND_HALF_NOISE_KIB = 512
OBJECT_NOISE = 2

SOUNDS = Path(__file__).resolve().parents[2] / "assets" / "sounds"
OUT = h.STATE
TIMESTAMP_FILE = OUT / "faketime.txt"

MENU_CLASS = "#32768"
ERROR_BOX_CLASS = "#32770"
PAGE_OK = (335 + 65, 520 + 24)      # middle of the page's OK button
MESSAGE_PICTURE = (15, 135)          # a point on the alarm message's picture


def log(text):
    print(f"[{time.strftime('%H:%M:%S')}] {text}", flush=True)


class FakeClock(h.MovableClock):
    """The program's wall clock, moved to each moment of the soak."""

    def wait_until(self, when):
        delay = (when - self.now()).total_seconds()
        if delay > 0:
            time.sleep(delay)


class SoundLog:
    """Each stream the sound sink captured, named by the built-in sound whose
    samples it holds in full; streams still being written wait for later."""

    def __init__(self):
        self.known = {(SOUNDS / f).read_bytes()[44:]: f[:-4] for f in os.listdir(SOUNDS)
                      if f.endswith(".wav")}
        self.voiced = {samples.replace(b"\0", b""): name for samples, name in self.known.items()}
        self.named = {}  # file name -> sound name
        self.with_gaps = []  # file names of streams with silence inside
        self.cut_short = []  # file names of streams the mixer stopped writing mid-sound

    def update(self):
        for path in h.captured_sounds():
            if path.name in self.named:
                continue
            data = path.read_bytes()
            name = self.name_of(data)
            if name is None and data and time.time() - path.stat().st_mtime > STALLED_SECONDS:
                name = self.started_as(data)
                if name is not None:
                    self.cut_short.append(path.name)
            if name is not None:
                self.named[path.name] = name
                if name in self.voiced.values() and not data.startswith(self.sound(name)):
                    self.with_gaps.append(path.name)
        return self

    def sound(self, name):
        return next(samples for samples, known in self.known.items() if known == name)

    def name_of(self, data):
        # Wine's wave output writes silence after a sound while its device
        # stays open, so a stream is a whole sound and nothing but zeros.
        for samples, name in self.known.items():
            if data.startswith(samples) and not data[len(samples):].strip(b"\0"):
                return name
        if not data or any(samples.startswith(data) for samples in self.known):
            return None  # still being written
        # Under load its mixer also underruns and puts silence inside a
        # sound: the whole sound still played once, with a gap. Comparing the
        # bytes other than zeros sees through both.
        voiced = data.replace(b"\0", b"")
        if voiced in self.voiced:
            return self.voiced[voiced]
        if not voiced or any(v.startswith(voiced) for v in self.voiced):
            return None
        return "unknown"

    def started_as(self, data):
        """The sound a stream that stopped growing began to play, if any."""
        voiced = data.replace(b"\0", b"")
        return next((name for v, name in self.voiced.items() if voiced and v.startswith(voiced)),
                    None)

    def pending(self):
        return len(h.captured_sounds()) - len(self.named)

    def count(self, name):
        return sum(1 for n in self.named.values() if n == name)

    def counts(self):
        result = {}
        for n in self.named.values():
            result[n] = result.get(n, 0) + 1
        return result


def memory_kib(pid, reads=10, interval=0.1):
    """Committed private memory (what Windows counts as the process's private
    bytes: Wine maps reserved memory without access, committed memory
    writable), the part of it touched (Private_Dirty) and Rss, in KiB: each
    the least of a second's readings. Wine's mixer takes and gives back a
    few MiB within a sound's playing, so one reading says more about the
    moment than about the program; a leak lifts the floor."""
    floor = None
    for k in range(reads):
        if k:
            time.sleep(interval)
        now = mapped_kib(Path(f"/proc/{pid}/smaps").read_text())
        floor = now if floor is None else tuple(map(min, floor, now))
    return floor


def mapped_kib(smaps):
    committed = dirty = rss = 0
    private_writable = False
    for line in smaps.splitlines():
        fields = line.split()
        if "-" in fields[0] and len(fields) >= 5:  # a mapping's heading
            low, high = (int(x, 16) for x in fields[0].split("-"))
            name = fields[5] if len(fields) > 5 else ""
            private_writable = ("w" in fields[1] and fields[1].endswith("p")
                                and fields[4] == "0" and not name.startswith("/"))
            if private_writable:
                committed += (high - low) // 1024
        elif fields[0] == "Private_Dirty:":
            dirty += int(fields[1])
        elif fields[0] == "Rss:":
            rss += int(fields[1])
    return committed, dirty, rss


def error_boxes(windows):
    return [w for w in windows if w["cls"] == ERROR_BOX_CLASS and w["visible"]]


def xdotool(*args):
    h.run(["xdotool", *map(str, args)])


class Soak:
    def __init__(self):
        self.hours = [FIRST_HOUR + timedelta(hours=k) for k in range(HOURS)]
        end = self.hours[-1] + timedelta(hours=1)
        middle = self.hours[len(self.hours) // 2]
        self.one_time = middle.replace(minute=ONE_TIME_MINUTE)
        recurrent = [d.replace(hour=RECURRENT[0], minute=RECURRENT[1])
                     for d in self.hours if d.hour == RECURRENT[0]]
        self.alarms = sorted([(a, "recurrent") for a in recurrent if a < end] +
                             [(self.one_time, "one-time")])
        self.samples = []
        self.faults = []
        self.alarm_windows_seen = 0
        self.page_saves = 0
        self.errors_seen = 0

    def fault(self, text):
        log("FAULT: " + text)
        self.faults.append(text)

    # --- start ----------------------------------------------------------

    def start(self):
        h.ensure_session()
        h.fresh_start()
        self.recorder = h.Recorder("recorder")
        self.settings = h.settings_with(
            days=range(7), SmoothMotion=255, HourBeeps=1, TellHours=1,
            RecurrentEnabled=1, RecurrentMessageOn=1, RecurrentHour=RECURRENT[0],
            RecurrentMinute=RECURRENT[1], OneTimeEnabled=1, OneTimeMessageOn=1,
            OneTimeHour=self.one_time.hour, OneTimeMinute=self.one_time.minute,
            OneTimeMonth=self.one_time.month, OneTimeDay=self.one_time.day)
        h.write_settings_file(self.settings)
        h.write_path_file("", self.recorder.path, "", self.recorder.path)
        self.clock = FakeClock(FIRST_HOUR - timedelta(seconds=20), TIMESTAMP_FILE)
        self.program = h.Program(clock_file=self.clock.path)
        self.window = h.wait_win_window(h.CLOCK_CLASS, "Orlimo", visible=True, timeout=60)
        self.sounds = SoundLog()
        h.wait_for(lambda: self.sounds.update().count("click"), 30, "the first tick's click")
        pids = h.wait_for(h.copy_pids, 10, "the orlimo.exe process")
        self.pid = pids[0]
        log(f"started: pid {self.pid}, clock window {self.window['handle']}, "
            f"one-time alarm {self.one_time:%Y-%m-%d %H:%M}")

    # --- what happens ---------------------------------------------------

    def chime(self, hour):
        """The beep at second 0 and the spoken hour at second 2, each once."""
        beeps = self.sounds.count("hour_beep")
        spoken = f"hour{hour.hour}"
        told = self.sounds.count(spoken)
        try:
            h.wait_for(lambda: self.sounds.update().count("hour_beep") > beeps and
                       self.sounds.count(spoken) > told, 20, f"the chimes of {hour:%m-%d %H:%M}",
                       interval=0.1)
        except AssertionError as missing:
            self.fault(str(missing))

    def ring(self, when, kind):
        """The alarm program started once, the message shown once and hidden
        by a click on its picture, as a user would."""
        starts = len(self.recorder.started())
        rung = self.sounds.update().count("alarm_ring")
        self.clock.set(when - LEAD)
        try:
            h.wait_for(lambda: len(self.recorder.started()) > starts, 20,
                       f"the {kind} alarm's program", interval=0.1)
            message = h.wait_for(lambda: self.alarm_message(visible=True, fully=True), 20,
                                 f"the {kind} alarm's message")
            self.alarm_windows_seen += 1
            xdotool("mousemove", message["left"] + MESSAGE_PICTURE[0],
                    message["top"] + MESSAGE_PICTURE[1], "click", 1)
            h.wait_for(lambda: self.alarm_message(visible=False), 20, "the message hidden")
        except AssertionError as missing:
            self.fault(str(missing))
        # Real seconds pass through the rest of the firing seconds: a second
        # ring would start the program again or show the message again.
        self.clock.wait_until(when + timedelta(seconds=FIRING_SECONDS + 1))
        # The alarm sound outlasts them; the hour's sample comes after it,
        # so that no sample catches Wine's mixer in the middle of a sound.
        try:
            h.wait_for(lambda: self.sounds.update().count("alarm_ring") > rung, 30,
                       f"the {kind} alarm's sound", interval=0.2)
        except AssertionError as missing:
            self.fault(str(missing))
        if len(self.recorder.started()) != starts + 1:
            self.fault(f"{kind} alarm at {when:%m-%d %H:%M}: program started "
                       f"{len(self.recorder.started()) - starts} times")
        if self.alarm_message(visible=True):
            self.fault(f"{kind} alarm at {when:%m-%d %H:%M}: the message shown again")
        xdotool("mousemove", 5, 5)

    def open_and_save_settings_page(self):
        """Right click on the clock, "Settings page", then OK."""
        saved = (h.DATA_DIR / "orm.dat").stat().st_mtime_ns
        window = self.window
        try:
            xdotool("mousemove", window["left"] + 160, window["top"] + 120, "click", 3)
            menu = h.wait_win_window(MENU_CLASS, visible=True)
            xdotool("mousemove", menu["left"] + 40, menu["top"] + 12, "click", 1)
            page = h.wait_win_window(h.SETTINGS_CLASS, "Settings", visible=True)
            xdotool("mousemove", page["left"] + PAGE_OK[0], page["top"] + PAGE_OK[1], "click", 1)
            h.wait_for(lambda: not h.win_window(h.SETTINGS_CLASS, "Settings", visible=True), 20,
                       "the settings page closed")
            h.wait_for(lambda: (h.DATA_DIR / "orm.dat").stat().st_mtime_ns != saved, 10,
                       "orm.dat saved")
            self.page_saves += 1
            if h.settings_file()[:12] != self.settings[:12] or \
                    h.settings_file()[20:] != self.settings[20:]:
                self.fault("the settings page's save changed the settings")
        except AssertionError as missing:
            self.fault(str(missing))
        xdotool("mousemove", 5, 5)

    def alarm_message(self, visible, fully=False):
        w = h.win_window(h.ALARM_CLASS, "Alarm", visible=visible)
        if w and fully and not (w["alpha"] == -1 or w["alpha"] >= 250):
            return None
        return w

    # --- watching -------------------------------------------------------

    def sample(self, index, hour):
        if not self.program.running() or self.pid not in h.copy_pids():
            self.fault(f"orlimo.exe is no longer running after hour {index}")
            return False
        committed, dirty, rss = memory_kib(self.pid)
        resources = h.gui_resources(self.window) or {}
        windows = h.win_windows()
        boxes = error_boxes(windows)
        if boxes:
            self.errors_seen += len(boxes)
            self.fault(f"error box after hour {index}: " +
                       "; ".join(repr(h.child_texts(b)) for b in boxes))
        self.sounds.update()
        row = dict(hour=index, clock=f"{hour:%Y-%m-%d %H:%M}", committed_kib=committed,
                   private_dirty_kib=dirty, rss_kib=rss, gdi=resources.get("gdi", -1),
                   user=resources.get("user", -1), gdi_error=resources.get("gdi_error", -1),
                   handles=resources.get("handles", -1), windows=resources.get("windows", -1),
                   gdi_table=resources.get("gdi_table", -1), unix_fds=len(os.listdir(f"/proc/{self.pid}/fd")),
                   beeps=self.sounds.count("hour_beep"),
                   spoken=sum(c for n, c in self.sounds.counts().items()
                              if n.startswith("hour") and n != "hour_beep"),
                   alarm_sounds=self.sounds.count("alarm_ring"), program_starts=len(self.recorder.started()),
                   alarm_windows=self.alarm_windows_seen, error_boxes=len(boxes))
        self.samples.append(row)
        with open(OUT / "samples.csv", "a" if index > 1 else "w", newline="") as out:
            writer = csv.DictWriter(out, fieldnames=list(row))
            if index == 1:
                writer.writeheader()
            writer.writerow(row)
        if index == 1 or index % 24 == 0 or index == HOURS:
            log(" ".join(f"{k}={v}" for k, v in row.items()))
        return True

    # --- the run --------------------------------------------------------

    def run(self):
        began = time.monotonic()
        self.start()
        alarms = list(self.alarms)
        for index, hour in enumerate(self.hours, start=1):
            self.clock.set(hour - LEAD)
            if index > 1 and not self.sample(index - 1, hour):
                break
            self.chime(hour)
            if hour.hour == PAGE_HOUR:
                self.open_and_save_settings_page()
            while alarms and alarms[0][0] < hour + timedelta(hours=1):
                self.ring(*alarms.pop(0))
        else:
            time.sleep(0.5)
            self.sample(HOURS, self.hours[-1] + timedelta(hours=1))
        self.elapsed = time.monotonic() - began
        self.program.kill()
        return self.report()

    def report(self):
        self.sounds.update()
        counts = self.sounds.counts()
        lines = ["", "Orlimo soak report", "=================="]
        covered = self.samples[-1]["hour"] if self.samples else 0
        lines.append(f"simulated hours: {covered} of {HOURS} "
                     f"({FIRST_HOUR:%Y-%m-%d %H:%M} to "
                     f"{FIRST_HOUR + timedelta(hours=covered):%Y-%m-%d %H:%M} clock time), "
                     f"real time {self.elapsed / 60:.1f} min")
        expected_spoken = {}
        for hour in self.hours[:covered]:
            expected_spoken[f"hour{hour.hour}"] = expected_spoken.get(f"hour{hour.hour}", 0) + 1
        spoken = {n: c for n, c in counts.items() if n.startswith("hour") and n != "hour_beep"}
        alarms = [a for a in self.alarms if a[0] < FIRST_HOUR + timedelta(hours=covered)]
        checks = [
            ("hour beeps", covered, counts.get("hour_beep", 0)),
            ("spoken hours", sum(expected_spoken.values()), sum(spoken.values())),
            ("alarm sounds", len(alarms), counts.get("alarm_ring", 0)),
            ("alarm program starts", len(alarms), len(self.recorder.started())),
            ("alarm messages seen", len(alarms), self.alarm_windows_seen),
            ("start-up clicks", 1, counts.get("click", 0)),
            ("unknown streams", 0, counts.get("unknown", 0) + self.sounds.pending()),
            ("error boxes", 0, self.errors_seen),
        ]
        lines.append(f"{'':24}{'expected':>10}{'observed':>10}")
        for name, expected, observed in checks:
            lines.append(f"{name:24}{expected:>10}{observed:>10}")
            if expected != observed:
                self.faults.append(f"{name}: expected {expected}, observed {observed}")
        if spoken != expected_spoken:
            wrong = sorted(n for n in set(spoken) | set(expected_spoken)
                           if spoken.get(n) != expected_spoken.get(n))
            self.faults.append("spoken hours per hour differ: " + ", ".join(
                f"{n} {expected_spoken.get(n, 0)}/{spoken.get(n, 0)}" for n in wrong))
        if self.sounds.with_gaps:
            lines.append(f"streams with silence inside (Wine's mixer underran; the sound "
                         f"still played in full): {len(self.sounds.with_gaps)}: " +
                         ", ".join(self.sounds.with_gaps))
        if self.sounds.cut_short:
            lines.append(f"streams cut short (Wine's mixer stopped writing mid-sound; the "
                         f"sound had started on time): {len(self.sounds.cut_short)}: " +
                         ", ".join(f"{f} ({self.sounds.named[f]})" for f in self.sounds.cut_short))
            if len(self.sounds.cut_short) > CUT_SHORT_ALLOWED:
                self.faults.append(f"{len(self.sounds.cut_short)} streams cut short "
                                   f"(allowed: {CUT_SHORT_ALLOWED})")
        lines.append(f"settings page saved {self.page_saves} times; alarms: " +
                     ", ".join(f"{kind} {when:%m-%d %H:%M}" for when, kind in alarms))
        if self.samples:
            first, last = self.samples[0], self.samples[-1]
            lines.append(f"{'':24}{'hour 1':>10}{'end':>10}{'max':>10}{'growth':>10}")
            for key, noise in (("committed_kib", MEMORY_NOISE_KIB),
                               ("private_dirty_kib", None), ("rss_kib", None),
                               ("gdi", OBJECT_NOISE), ("user", OBJECT_NOISE),
                               ("handles", OBJECT_NOISE), ("windows", OBJECT_NOISE),
                               ("gdi_table", OBJECT_NOISE), ("unix_fds", OBJECT_NOISE)):
                top = max(s[key] for s in self.samples)
                growth = last[key] - first[key]
                lines.append(f"{key:24}{first[key]:>10}{last[key]:>10}{top:>10}{growth:>+10}")
                if noise is not None and growth > noise:
                    self.faults.append(f"{key} grew by {growth} after the first hour "
                                       f"(noise allowed: {noise})")
            if len(self.samples) >= 48:
                middle = self.samples[len(self.samples) // 2]
                for key in ("committed_kib", "private_dirty_kib"):
                    growth = last[key] - middle[key]
                    lines.append(f"{key} over the second half (from hour {middle['hour']}): "
                                 f"{growth:+} KiB")
                    if growth > MEMORY_SECOND_HALF_NOISE_KIB:
                        self.faults.append(f"{key} grew by {growth} over the second half "
                                           f"(noise allowed: {MEMORY_SECOND_HALF_NOISE_KIB})")
            if first["gdi"] == 0 and first["user"] == 0:
                lines.append("GetGuiResources gives 0 under Wine (last error "
                             f"{first['gdi_error']}), and so does GetProcessHandleCount; "
                             "standing in: GDI objects = used entries of the process's GDI "
                             "handle table (gdi_table), USER objects = windows it owns "
                             "(windows), kernel handles = the Wine process's open file "
                             "descriptors (unix_fds)")
            lines.append(f"thresholds: committed memory growth <= {MEMORY_NOISE_KIB} KiB and "
                         f"object count growth <= {OBJECT_NOISE} from the sample after hour 1 to "
                         f"the last; committed and touched memory growth <= "
                         f"{MEMORY_SECOND_HALF_NOISE_KIB} KiB over the second half of a run of 48 "
                         "hours or more")
        if covered < HOURS:
            self.faults.append(f"only {covered} of {HOURS} hours covered")
        for fault in self.faults:
            lines.append("FAULT: " + fault)
        lines.append("PASS" if not self.faults else "FAIL")
        text = "\n".join(lines) + "\n"
        print(text, flush=True)
        (OUT / "report.txt").write_text(text)
        return 0 if not self.faults else 1


if __name__ == "__main__":
    soak = Soak()
    try:
        sys.exit(soak.run())
    finally:
        h.kill_all_copies()
