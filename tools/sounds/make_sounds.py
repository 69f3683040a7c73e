#!/usr/bin/python3
"""Builds the 27 built-in sounds of Orlimo into assets/sounds/.

The beep, the click and the alarm are synthesised here; the 24 spoken hours
come from espeak-ng and are resampled by sox. Every file is a bare 44-byte
RIFF/WAVE header plus PCM data of the exact length the sound bank expects,
and a run always writes the same bytes, so the output can be committed and
compared after regenerating.
"""

import array
import math
import os
import shutil
import struct
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
OUT_DIR = os.path.join(HERE, "..", "..", "assets", "sounds")

# (file, player, rate, channels, bits, data bytes, words for the spoken hours)
SOUNDS = [
    ("hour_beep.wav", "HourBeep", 44100, 2, 16, 34116, None),
    ("alarm_ring.wav", "AlarmRing", 44100, 2, 16, 812904, None),
    ("click.wav", "Click", 44100, 2, 16, 20244, None),
    ("hour1.wav", "Hour1", 8000, 1, 16, 16056, "one a.m."),
    ("hour2.wav", "Hour2", 8000, 1, 16, 12794, "two a.m."),
    ("hour3.wav", "Hour3", 8000, 1, 16, 16726, "three a.m."),
    ("hour4.wav", "Hour4", 8000, 1, 16, 16396, "four a.m."),
    ("hour5.wav", "Hour5", 8000, 1, 16, 16392, "five a.m."),
    ("hour6.wav", "Hour6", 8000, 1, 16, 15030, "six a.m."),
    ("hour7.wav", "Hour7", 8000, 1, 16, 20180, "seven a.m."),
    ("hour8.wav", "Hour8", 8000, 1, 16, 13934, "eight a.m."),
    ("hour9.wav", "Hour9", 8000, 1, 16, 14160, "nine a.m."),
    ("hour10.wav", "Hour10", 8000, 1, 16, 16960, "ten a.m."),
    ("hour11.wav", "Hour11", 8000, 1, 16, 16884, "eleven a.m."),
    ("hour12.wav", "Hour12", 8000, 1, 16, 18080, "twelve noon."),
    ("hour13.wav", "Hour13", 8000, 1, 16, 18858, "one p.m."),
    ("hour14.wav", "Hour14", 8000, 1, 16, 18316, "two p.m."),
    ("hour15.wav", "Hour15", 8000, 1, 16, 18710, "three p.m."),
    ("hour16.wav", "Hour16", 8000, 1, 16, 17778, "four p.m."),
    ("hour17.wav", "Hour17", 8000, 1, 16, 21912, "five p.m."),
    ("hour18.wav", "Hour18", 8000, 1, 16, 16948, "six p.m."),
    ("hour19.wav", "Hour19", 8000, 1, 16, 16504, "seven p.m."),
    ("hour20.wav", "Hour20", 8000, 1, 16, 18206, "eight p.m."),
    ("hour21.wav", "Hour21", 8000, 1, 16, 21280, "nine p.m."),
    ("hour22.wav", "Hour22", 8000, 1, 16, 20032, "ten p.m."),
    ("hour23.wav", "Hour23", 8000, 1, 16, 20886, "eleven p.m."),
    ("hour0.wav", "Hour0", 8000, 1, 16, 21490, "midnight."),
]

VOICE = "en-us"
SPEED_WPM = 150          # unhurried; raised only if a clip would not fit its slot
SPEED_LIMIT_WPM = 260
PITCH = 45

# Levels in dBFS. Speech is matched on the RMS of its voiced part so every hour
# sounds equally loud; the ceiling keeps all peaks clear of full scale.
PEAK_CEILING_DB = -1.0
SPEECH_ACTIVE_RMS_DB = -16.0
BEEP_PEAK_DB = -10.0
CLICK_PEAK_DB = -10.0
ALARM_PEAK_DB = -1.0

SPEECH_LEAD_S = 0.020    # silence kept before the first sound of a word
SPEECH_TAIL_S = 0.060    # decay kept after the last loud sample
SPEECH_FADE_IN_S = 0.010
SPEECH_FADE_OUT_S = 0.030


def db_to_gain(db):
    return 10.0 ** (db / 20.0)


def raised_cosine(t, length):
    """0 at t=0 rising to 1 at t=length, smooth at both ends."""
    if t <= 0.0:
        return 0.0
    if t >= length:
        return 1.0
    return 0.5 - 0.5 * math.cos(math.pi * t / length)


def scale_to_peak(samples, peak_db):
    peak = max(abs(x) for x in samples)
    gain = db_to_gain(peak_db) / peak
    return [x * gain for x in samples]


def quantise(samples):
    out = array.array("h")
    for x in samples:
        v = int(round(x * 32767.0))
        out.append(max(-32767, min(32767, v)))
    return out


def write_wav(path, rate, channels, bits, frames, data_bytes):
    """frames: interleaved 16-bit samples. Writes RIFF, fmt (16 bytes), data."""
    assert bits == 16
    pcm = array.array("h", frames)
    if sys.byteorder != "little":
        pcm.byteswap()
    data = pcm.tobytes()
    if len(data) != data_bytes:
        raise SystemExit(f"{path}: {len(data)} data bytes, expected {data_bytes}")
    block_align = channels * bits // 8
    header = b"RIFF" + struct.pack("<I", 36 + len(data)) + b"WAVE"
    header += b"fmt " + struct.pack("<IHHIIHH", 16, 1, channels, rate,
                                     rate * block_align, block_align, bits)
    header += b"data" + struct.pack("<I", len(data))
    with open(path, "wb") as f:
        f.write(header)
        f.write(data)


def to_channels(mono, channels):
    if channels == 1:
        return mono
    out = array.array("h")
    for v in mono:
        for _ in range(channels):
            out.append(v)
    return out


# --- synthesised sounds -----------------------------------------------------

def tone(freq, t, partials):
    return sum(a * math.sin(2.0 * math.pi * freq * k * t) for k, a in partials)


def make_beep(rate, frames):
    """A short soft bell-like C6: quick attack, gentle decay, clean zero end."""
    freq = 1046.5
    partials = ((1, 1.0), (2, 0.18), (3, 0.05))
    length = frames / rate
    out = []
    for i in range(frames):
        t = i / rate
        env = raised_cosine(t, 0.006)
        env *= math.exp(-max(0.0, t - 0.02) / 0.09)
        env *= raised_cosine(length - t, 0.03)
        out.append(env * tone(freq, t, partials))
    return scale_to_peak(out, BEEP_PEAK_DB)


class Lcg:
    """Fixed-seed noise so the click is the same on every run and machine."""

    def __init__(self, seed):
        self.state = seed

    def next(self):
        self.state = (self.state * 1103515245 + 12345) & 0x7FFFFFFF
        return self.state / 0x3FFFFFFF - 1.0


def make_click(rate, frames):
    """A crisp but soft tick: a tiny noise transient over two damped resonances."""
    noise = Lcg(20240611)
    start = 0.002
    out = []
    previous = 0.0
    for i in range(frames):
        t = i / rate - start
        if t < 0.0:
            out.append(0.0)
            continue
        attack = raised_cosine(t, 0.0004)
        n = noise.next()
        hissy = n - previous      # first difference keeps the transient bright
        previous = n
        x = 0.35 * hissy * math.exp(-t / 0.0015)
        x += 0.9 * math.sin(2.0 * math.pi * 3150.0 * t) * math.exp(-t / 0.004)
        x += 0.5 * math.sin(2.0 * math.pi * 1240.0 * t) * math.exp(-t / 0.007)
        out.append(attack * x)
    tail = int(0.02 * rate)
    for i in range(tail):
        out[frames - 1 - i] *= raised_cosine(i / rate, 0.02)
    return scale_to_peak(out, CLICK_PEAK_DB)


def make_alarm(rate, frames):
    """Groups of high-low bursts (E6, C6) that swell in over the first groups."""
    high, low = 1318.5, 1046.5
    partials = ((1, 1.0), (2, 0.30), (3, 0.12), (4, 0.05))
    note, gap = 0.100, 0.030
    period = 0.80
    group = [(0 * (note + gap), high), (1 * (note + gap), low),
             (2 * (note + gap), high), (3 * (note + gap), low)]
    group_gains = [0.55, 0.78, 1.0, 1.0, 1.0, 1.0]
    bursts = []
    for g, gain in enumerate(group_gains):
        for offset, freq in group:
            bursts.append((g * period + offset, freq, gain))
    out = [0.0] * frames
    for begin, freq, gain in bursts:
        first = int(math.ceil(begin * rate))
        last = min(frames, int(math.floor((begin + note) * rate)) + 1)
        for i in range(first, last):
            t = i / rate - begin
            env = raised_cosine(t, 0.005) * raised_cosine(note - t, 0.015)
            out[i] += gain * env * tone(freq, t, partials)
    if any(out[-int(0.1 * rate):]):
        raise SystemExit("alarm pattern runs into the end of its slot")
    return scale_to_peak(out, ALARM_PEAK_DB)


# --- spoken hours -----------------------------------------------------------

def espeak_to_float(text, speed, rate, workdir):
    """Speech at `rate` Hz mono as floats in [-1, 1]."""
    wav = os.path.join(workdir, "speech.wav")
    raw = os.path.join(workdir, "speech.f32")
    subprocess.run(["espeak-ng", "-v", VOICE, "-s", str(speed), "-p", str(PITCH),
                    "-w", wav, text], check=True)
    # The high-pass removes the synthesiser's DC and rumble, which small
    # speakers cannot play and which would only eat headroom.
    subprocess.run(["sox", "-V1", wav, "-L", "-e", "floating-point", "-b", "32",
                    "-t", "raw", raw, "highpass", "70", "rate", "-v", str(rate)],
                   check=True)
    samples = array.array("f")
    with open(raw, "rb") as f:
        samples.frombytes(f.read())
    if sys.byteorder != "little":
        samples.byteswap()
    return list(samples)


def frame_rms(samples, rate, window_s=0.02):
    size = max(1, int(window_s * rate))
    result = []
    for i in range(0, len(samples) - size + 1, size):
        chunk = samples[i:i + size]
        result.append(math.sqrt(sum(x * x for x in chunk) / size))
    return result


def active_rms(samples, rate):
    """RMS over the 20 ms frames within 30 dB of the loudest: the voiced part."""
    frames = frame_rms(samples, rate)
    loudest = max(frames)
    active = [r for r in frames if r >= loudest * db_to_gain(-30.0)]
    return math.sqrt(sum(r * r for r in active) / len(active))


def cut_speech(samples, rate):
    """The spoken part with a little lead and tail, faded at both ends."""
    peak = max(abs(x) for x in samples)
    threshold = peak * db_to_gain(-40.0)
    loud = [i for i, x in enumerate(samples) if abs(x) > threshold]
    begin = max(0, loud[0] - int(SPEECH_LEAD_S * rate))
    end = min(len(samples), loud[-1] + 1 + int(SPEECH_TAIL_S * rate))
    piece = samples[begin:end]
    for i in range(len(piece)):
        t_in = i / rate
        t_out = (len(piece) - 1 - i) / rate
        piece[i] *= (raised_cosine(t_in, SPEECH_FADE_IN_S)
                     * raised_cosine(t_out, SPEECH_FADE_OUT_S))
    return piece


def fitted_speech(text, rate, frames, workdir):
    """Speaks `text` at the natural pace, faster only if it would overrun."""
    speed = SPEED_WPM
    while True:
        piece = cut_speech(espeak_to_float(text, speed, rate, workdir), rate)
        if len(piece) <= frames:
            return piece, speed
        speed += 5
        if speed > SPEED_LIMIT_WPM:
            raise SystemExit(f"'{text}' does not fit {frames} samples")


def make_spoken_hours(workdir):
    pieces = {}
    for name, _, rate, _, bits, data_bytes, text in SOUNDS:
        if text is None:
            continue
        frames = data_bytes // (bits // 8)
        piece, speed = fitted_speech(text, rate, frames, workdir)
        pieces[name] = (piece, speed, rate, frames)

    # One gain rule for all clips: the common loudness target, lowered if any
    # clip's crest factor would push its peak past the ceiling.
    crest_db = max(20.0 * math.log10(max(abs(x) for x in p) / active_rms(p, r))
                   for p, _, r, _ in pieces.values())
    target_db = min(SPEECH_ACTIVE_RMS_DB, PEAK_CEILING_DB - crest_db)

    result = {}
    for name, (piece, speed, rate, frames) in pieces.items():
        gain = db_to_gain(target_db) / active_rms(piece, rate)
        clip = [x * gain for x in piece] + [0.0] * (frames - len(piece))
        result[name] = (clip, speed)
    return result, target_db


def check():
    """Confirms the committed files match the table byte for byte in layout."""
    ceiling = round(32767 * db_to_gain(PEAK_CEILING_DB))
    for name, _, rate, channels, bits, data_bytes, _ in SOUNDS:
        with open(os.path.join(OUT_DIR, name), "rb") as f:
            image = f.read()
        block_align = channels * bits // 8
        expected = (b"RIFF" + struct.pack("<I", 36 + data_bytes) + b"WAVE"
                    + b"fmt " + struct.pack("<IHHIIHH", 16, 1, channels, rate,
                                            rate * block_align, block_align, bits)
                    + b"data" + struct.pack("<I", data_bytes))
        if image[:44] != expected or len(image) != 44 + data_bytes:
            raise SystemExit(f"{name}: header or length differs from the table")
        pcm = array.array("h", image[44:])
        if sys.byteorder != "little":
            pcm.byteswap()
        if max(abs(v) for v in pcm) > ceiling:
            raise SystemExit(f"{name}: peak above {PEAK_CEILING_DB} dBFS")
    print(f"{len(SOUNDS)} sounds match the table")


def main():
    if sys.argv[1:] == ["--check"]:
        check()
        return
    for tool in ("espeak-ng", "sox"):
        if shutil.which(tool) is None:
            raise SystemExit(f"{tool} is missing: apt-get install -y espeak-ng sox")
    os.makedirs(OUT_DIR, exist_ok=True)

    synth = {"hour_beep.wav": make_beep, "click.wav": make_click, "alarm_ring.wav": make_alarm}
    with tempfile.TemporaryDirectory() as workdir:
        spoken, target_db = make_spoken_hours(workdir)

    print(f"speech active RMS {target_db:.1f} dBFS")
    for name, player, rate, channels, bits, data_bytes, text in SOUNDS:
        frames = data_bytes // (channels * bits // 8)
        if name in synth:
            mono, note = synth[name](rate, frames), ""
        else:
            mono, speed = spoken[name]
            note = f"'{text}' at {speed} wpm"
        if max(abs(x) for x in mono) > db_to_gain(PEAK_CEILING_DB) + 1e-9:
            raise SystemExit(f"{name}: peak above {PEAK_CEILING_DB} dBFS")
        pcm = quantise(mono)
        write_wav(os.path.join(OUT_DIR, name), rate, channels, bits,
                  to_channels(pcm, channels), data_bytes)
        peak = max(abs(v) for v in pcm) / 32768.0
        print(f"{name:14} {player:9} {rate:5} Hz {channels} ch {data_bytes:6} bytes"
              f"  peak {20 * math.log10(peak):6.1f} dBFS  {note}")


if __name__ == "__main__":
    main()
