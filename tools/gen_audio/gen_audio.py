#!/usr/bin/env python3
"""Writes the game's sounds and music into content/audio/ as 16-bit mono WAV, all synthesised
here (standard library only, nothing downloaded). Seeded, so a rerun rewrites the same bytes.

    python3 tools/gen_audio/gen_audio.py [--only NAME...] [--out DIR]

Sound effects are 44.1 kHz; music and ambience 22.05 kHz, each ending exactly where it loops.
"""

import argparse
import math
import os
import sys
import time

sys.dont_write_bytecode = True  # keep the tree free of __pycache__
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import music  # noqa: E402
import sounds  # noqa: E402
from synth import (dc_block, fade_in, fade_out, highpass1, make_rng, normalize, peak,  # noqa: E402
                   rms, scale, svf, write_wav)

SFX_RATE = 44100
MUSIC_RATE = 22050


CEILING_DB = -1.0


def loudness_db(x, rate, window=0.05):
    # Loudest short window, ignoring the lows a phone speaker cannot play anyway.
    y = highpass1(x, rate, 150.0)
    w = max(1, int(window * rate))
    acc = sum(v * v for v in y[:w])
    best = acc
    for i in range(w, len(y)):
        acc += y[i] * y[i] - y[i - w] * y[i - w]
        best = max(best, acc)
    return 10.0 * math.log10(max(best / w, 1e-12))


def finish_sound(x, rate, loudness):
    # No clicks at either end, no DC, no fizz at the top, a set loudness under a peak ceiling.
    x = svf(dc_block(x, rate, 25.0), rate, 11000.0, 0.707, "low")
    x = fade_in(x, rate, 0.0008)
    x = fade_out(x, rate, 0.015)
    x = scale(x, 10.0 ** ((loudness - loudness_db(x, rate)) / 20.0))
    return normalize(x, CEILING_DB) if peak(x) > 10.0 ** (CEILING_DB / 20.0) else x


def report(path, x, rate):
    p, r = peak(x), rms(x)
    db = lambda v: 20.0 * math.log10(v) if v > 0 else -120.0
    print(f"  {os.path.basename(path):28s} {len(x) / rate:6.2f} s  peak {db(p):6.1f} dB"
          f"  rms {db(r):6.1f} dB  {os.path.getsize(path) // 1024:5d} KiB")


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=os.path.join(here, "..", "..", "content", "audio"))
    parser.add_argument("--only", nargs="*", help="names of sounds or tracks to write")
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    wanted = lambda name: not args.only or name in args.only
    started = time.time()

    for name, (maker, variants, loudness) in sounds.SOUNDS.items():
        if not wanted(name):
            continue
        rng = make_rng(name)
        for v in range(variants):
            x = finish_sound(maker(rng, SFX_RATE, v), SFX_RATE, loudness)
            file = f"{name}.wav" if variants == 1 else f"{name}_{v + 1}.wav"
            path = os.path.join(args.out, file)
            write_wav(path, x, SFX_RATE)
            report(path, x, SFX_RATE)

    for name, (maker, peak_db) in music.TRACKS.items():
        if not wanted(name):
            continue
        x = normalize(maker(make_rng(name), MUSIC_RATE), peak_db)
        path = os.path.join(args.out, f"{name}.wav")
        write_wav(path, x, MUSIC_RATE)
        report(path, x, MUSIC_RATE)

    print(f"done in {time.time() - started:.0f} s")


if __name__ == "__main__":
    main()
