#!/usr/bin/env python3
"""Authors the preview sounds of the sounder tones: file n holds a few seconds of tone n + 1.

Each tone is synthesised from what its name says (sweeps, two-tone, temporal patterns,
continuous tones, a bell) and encoded with `lame` as small mono MP3 files. The files are
committed; neither the build nor the tests run this script.

    tools/sounder_tones/make_sounder_tones.py [output folder]
"""
import math
import os
import random
import subprocess
import sys
import tempfile
import wave
from array import array

RATE = 16000
SECONDS = 2.5
AMPLITUDE = 0.45


def frequency_track(pattern):
    """Frequencies per sample from a function of time (None = silence)."""
    return [pattern(i / RATE) for i in range(int(RATE * SECONDS))]


def render(track):
    """A slightly buzzy tone (fundamental and a weak third harmonic) following the track."""
    samples, phase = [], 0.0
    for frequency in track:
        if frequency is None:
            samples.append(0.0)
            continue
        phase += 2 * math.pi * frequency / RATE
        samples.append(AMPLITUDE * (math.sin(phase) + 0.25 * math.sin(3 * phase)) / 1.25)
    return samples


def sweep(low, high, period, t):
    """Rising saw sweep from low to high, once every period seconds."""
    return low + (high - low) * ((t % period) / period)


def pulses(on_off, frequency, t):
    """The frequency during the 'on' parts of a repeating on/off pattern (seconds)."""
    cycle = sum(on_off)
    t %= cycle
    for i, length in enumerate(on_off):
        if t < length:
            return frequency if i % 2 == 0 else None
        t -= length
    return None


def bell():
    """An electric bell: a struck inharmonic chime, struck again twenty times a second."""
    partials = [(1150.0, 1.0), (2760.0, 0.5), (4300.0, 0.3)]
    rng = random.Random(7)
    samples, strike = [], 0.0
    for i in range(int(RATE * SECONDS)):
        t = i / RATE
        since = t % 0.05
        if since < 1.0 / RATE:
            strike = 0.8 + 0.2 * rng.random()
        value = sum(level * math.sin(2 * math.pi * f * t) for f, level in partials) * math.exp(-since * 40)
        samples.append(AMPLITUDE * strike * value / 1.8)
    return samples


def banshee_fuzzer():
    """A low buzzing warble: 650 Hz shaken by +-150 Hz fifty times a second, with some grit."""
    rng = random.Random(11)
    track = frequency_track(lambda t: 650 + 150 * math.sin(2 * math.pi * 50 * t))
    return [s + 0.04 * (rng.random() - 0.5) for s in render(track)]


def yodalarm(t):
    """Up and down between 600 and 1200 Hz, four times a second."""
    x = (t * 4) % 1.0
    return 600 + 600 * (2 * x if x < 0.5 else 2 - 2 * x)


TONES = [
    ("Dutch Slow Whoop", lambda: render(frequency_track(lambda t: sweep(500, 1200, 2.0, t) if t < 2.0 else None))),
    ("7Hz Fast Sweep", lambda: render(frequency_track(lambda t: sweep(800, 970, 1 / 7, t)))),
    ("BS 1Hz Sweep", lambda: render(frequency_track(lambda t: sweep(800, 970, 1.0, t)))),
    ("2 Tone", lambda: render(frequency_track(lambda t: 970 if (t % 0.5) < 0.25 else 800))),
    ("Temporal 4", lambda: render(frequency_track(lambda t: pulses([0.1, 0.1] * 4 + [1.7], 970, t)))),
    ("Temporal 3", lambda: render(frequency_track(lambda t: pulses([0.5, 0.5] * 3 + [1.0], 970, t)))),
    ("March Time Beep", lambda: render(frequency_track(lambda t: pulses([0.25, 0.25], 970, t)))),
    ("Continuous 970", lambda: render(frequency_track(lambda t: 970))),
    ("Continuous 850", lambda: render(frequency_track(lambda t: 850))),
    ("DIN 1HZ Sweep", lambda: render(frequency_track(lambda t: 1200 - 700 * (t % 1.0)))),
    ("Banshee LF Fuzzer", banshee_fuzzer),
    ("3Hz Banshee Fast Sweep", lambda: render(frequency_track(lambda t: sweep(500, 1200, 1 / 3, t)))),
    ("9Hz Banshee Fast Sweep", lambda: render(frequency_track(lambda t: sweep(500, 1200, 1 / 9, t)))),
    ("Alternating", lambda: render(frequency_track(lambda t: 1000 if (t % 1.0) < 0.5 else 800))),
    ("Yodalarm", lambda: render(frequency_track(yodalarm))),
    ("Conventional Bell", bell),
    ("Australian/Temporal 3",
     lambda: render(frequency_track(lambda t: sweep(500, 1200, 0.5, t) if pulses([0.5, 0.5] * 3, 1, t) else None))),
]


def write_wav(path, samples):
    pcm = array("h", (max(-32767, min(32767, int(s * 32767))) for s in samples))
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(pcm.tobytes())


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.normpath(os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "..", "..", "resources", "sounds", "Sounders"))
    os.makedirs(folder, exist_ok=True)
    with tempfile.TemporaryDirectory() as scratch:
        for number, (name, make) in enumerate(TONES):
            wav = os.path.join(scratch, f"{number}.wav")
            write_wav(wav, make())
            target = os.path.join(folder, f"{number}.mp3")
            subprocess.run(["lame", "--quiet", "-m", "m", "-b", "32", "--tt", name, wav, target], check=True)
            print(f"{target}: {name}")


if __name__ == "__main__":
    main()
