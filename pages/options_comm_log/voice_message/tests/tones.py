"""Makes test tones and measures voice messages, apart from the console's own code.

  tones.py make <file> <hz> <seconds>   a 16-bit stereo 44100 Hz WAV of a sine at half scale
  tones.py measure <file>               "<channels> <bytes per sample> <rate> <frames> <level dB>"
                                        of an 8-bit WAV: the RMS level past the first 0.1 s,
                                        relative to the RMS of that half-scale sine on 8 bits
"""
import math
import struct
import sys
import wave

AMPLITUDE = 0.5


def make(path, hz, seconds):
    rate = 44100
    frames = bytearray()
    for n in range(int(rate * seconds)):
        value = int(round(AMPLITUDE * 32767 * math.sin(2 * math.pi * hz * n / rate)))
        frames += struct.pack('<hh', value, value)
    with wave.open(path, 'wb') as w:
        w.setnchannels(2)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(bytes(frames))


def measure(path):
    with wave.open(path, 'rb') as w:
        frames = w.readframes(w.getnframes())
        head = (w.getnchannels(), w.getsampwidth(), w.getframerate(), w.getnframes())
    settled = [b - 128 for b in frames[head[2] // 10:]]
    rms = math.sqrt(sum(s * s for s in settled) / max(len(settled), 1))
    reference = AMPLITUDE * 127 / math.sqrt(2)
    level = 20 * math.log10(rms / reference) if rms > 0 else -200.0
    print('%d %d %d %d %.2f' % (head + (level,)))


if __name__ == '__main__':
    if sys.argv[1] == 'make':
        make(sys.argv[2], float(sys.argv[3]), float(sys.argv[4]))
    else:
        measure(sys.argv[2])
