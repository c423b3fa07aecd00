#!/usr/bin/env python3
"""Writes the explorer bar's two click sounds: short decaying sine clicks, 8-bit mono PCM.

1.wav: the group click, 40 ms at 1100 Hz; 2.wav: the item click, 25 ms at 1800 Hz.
Run once from this folder; the files are carried in the library as Qt resources."""
import math
import struct

RATE = 22050


def click(path, millis, hertz):
    n = RATE * millis // 1000
    samples = bytes(
        128 + round(100 * math.exp(-6.0 * i / n) * math.sin(2 * math.pi * hertz * i / RATE))
        for i in range(n))
    header = b"RIFF" + struct.pack("<I", 36 + len(samples)) + b"WAVEfmt "
    header += struct.pack("<IHHIIHH", 16, 1, 1, RATE, RATE, 1, 8)
    with open(path, "wb") as f:
        f.write(header + b"data" + struct.pack("<I", len(samples)) + samples)


click("1.wav", 40, 1100)
click("2.wav", 25, 1800)
