"""Signal building blocks for the sound generator: oscillators, noise, filters, envelopes,
a small reverb, mixing and WAV output. Signals are plain lists of floats in [-1, 1]; everything
is seeded, so the generator writes the same bytes on every run."""

import math
import random
import struct
import wave

TAU = 2.0 * math.pi


def midi_hz(note):
    return 440.0 * 2.0 ** ((note - 69) / 12.0)


def samples(rate, seconds):
    return max(0, int(round(rate * seconds)))


def silence(n):
    return [0.0] * n


# ---------------------------------------------------------------- oscillators

def _poly_blep(t, dt):
    # Removes the aliasing step of a naive saw or square at its discontinuity.
    if t < dt:
        t /= dt
        return t + t - t * t - 1.0
    if t > 1.0 - dt:
        t = (t - 1.0) / dt
        return t * t + t + t + 1.0
    return 0.0


def osc(rate, n, freq, shape="sine", phase=0.0, vibrato=(0.0, 0.0)):
    """freq: Hz, or a function of the time in seconds. vibrato: (rate Hz, depth in semitones)."""
    out = [0.0] * n
    ph = phase
    inv = 1.0 / rate
    vib_rate, vib_depth = vibrato
    const = not callable(freq)
    sin = math.sin
    for i in range(n):
        f = freq if const else freq(i * inv)
        if vib_depth:
            f *= 2.0 ** (vib_depth * sin(TAU * vib_rate * i * inv) / 12.0)
        dt = f * inv
        if shape == "sine":
            v = sin(TAU * ph)
        elif shape == "tri":
            v = 4.0 * abs(ph - 0.5) - 1.0
        elif shape == "saw":
            v = 2.0 * ph - 1.0 - _poly_blep(ph, dt)
        else:  # square
            v = (1.0 if ph < 0.5 else -1.0) + _poly_blep(ph, dt) - _poly_blep((ph + 0.5) % 1.0, dt)
        out[i] = v
        ph += dt
        ph -= math.floor(ph)
    return out


def additive(rate, n, f0, partials, decay_scale=None):
    """Sum of harmonics: partials = [(multiple, amplitude, decay seconds or None)]."""
    out = [0.0] * n
    inv = 1.0 / rate
    nyquist = rate * 0.45
    sin = math.sin
    exp = math.exp
    for mult, amp, decay in partials:
        f = f0 * mult
        if f >= nyquist:
            continue
        w = TAU * f * inv
        if decay is None:
            for i in range(n):
                out[i] += amp * sin(w * i)
        else:
            k = -inv / decay
            g = amp
            m = exp(k)
            for i in range(n):
                out[i] += g * sin(w * i)
                g *= m
    return out


def noise(n, rng):
    r = rng.random
    return [2.0 * r() - 1.0 for _ in range(n)]


def brown_noise(n, rng, leak=0.02):
    out = [0.0] * n
    y = 0.0
    r = rng.random
    for i in range(n):
        y += (2.0 * r() - 1.0) * 0.1
        y -= y * leak
        out[i] = y
    return normalize(out, 0.0)


# ---------------------------------------------------------------- filters

def lowpass1(x, rate, cutoff):
    a = 1.0 - math.exp(-TAU * cutoff / rate)
    y = 0.0
    out = [0.0] * len(x)
    for i, v in enumerate(x):
        y += a * (v - y)
        out[i] = y
    return out


def highpass1(x, rate, cutoff):
    low = lowpass1(x, rate, cutoff)
    return [a - b for a, b in zip(x, low)]


def svf(x, rate, cutoff, q=0.707, mode="low", step=16):
    """Zero-delay state-variable filter. cutoff: Hz or a function of time (re-read every `step`
    samples), so sweeps stay smooth and stable."""
    n = len(x)
    out = [0.0] * n
    k = 1.0 / q
    ic1 = ic2 = 0.0
    const = not callable(cutoff)
    inv = 1.0 / rate
    tan = math.tan
    lim = rate * 0.49
    a1 = a2 = a3 = 0.0
    for i in range(n):
        if i % step == 0 or (const and i == 0):
            fc = cutoff if const else cutoff(i * inv)
            g = tan(math.pi * min(max(fc, 10.0), lim) * inv)
            a1 = 1.0 / (1.0 + g * (g + k))
            a2 = g * a1
            a3 = g * a2
        v0 = x[i]
        v3 = v0 - ic2
        v1 = a1 * ic1 + a2 * v3
        v2 = ic2 + a2 * ic1 + a3 * v3
        ic1 = 2.0 * v1 - ic1
        ic2 = 2.0 * v2 - ic2
        if mode == "low":
            out[i] = v2
        elif mode == "band":
            out[i] = v1 * k  # unity gain at the centre
        else:
            out[i] = v0 - k * v1 - v2
    return out


# ---------------------------------------------------------------- envelopes

def env_perc(rate, n, attack, decay, curve=1.0):
    """Rises over `attack` s (half-cosine, no click) and falls exponentially: -60 dB after
    `decay` s. The last 4 ms always fade to zero."""
    out = [0.0] * n
    na = max(1, samples(rate, attack))
    k = math.log(0.001) / max(decay * rate, 1.0)
    for i in range(n):
        if i < na:
            out[i] = 0.5 - 0.5 * math.cos(math.pi * i / na)
        else:
            out[i] = math.exp(k * (i - na)) ** curve
    return fade_out(out, rate, 0.004)


def env_adsr(rate, n, attack, decay, sustain, release):
    """Sustains until `release` s before the end, then falls to zero."""
    out = [0.0] * n
    na = max(1, samples(rate, attack))
    nd = max(1, samples(rate, decay))
    nr = max(1, min(n, samples(rate, release)))
    rel_start = n - nr
    level = 0.0
    for i in range(n):
        if i < na:
            level = 0.5 - 0.5 * math.cos(math.pi * i / na)
        elif i < na + nd:
            t = (i - na) / nd
            level = 1.0 + (sustain - 1.0) * (1.0 - (1.0 - t) ** 2)
        else:
            level = sustain
        if i >= rel_start:
            t = (i - rel_start) / nr
            level *= 0.5 + 0.5 * math.cos(math.pi * t)
        out[i] = level
    return out


def fade_in(x, rate, seconds):
    n = min(len(x), max(1, samples(rate, seconds)))
    for i in range(n):
        x[i] *= 0.5 - 0.5 * math.cos(math.pi * i / n)
    return x


def fade_out(x, rate, seconds):
    n = min(len(x), max(1, samples(rate, seconds)))
    L = len(x)
    for i in range(n):
        x[L - n + i] *= 0.5 + 0.5 * math.cos(math.pi * (i + 1) / n)
    return x


# ---------------------------------------------------------------- combining

def mul(a, b):
    return [p * q for p, q in zip(a, b)]


def scale(x, g):
    return [v * g for v in x]


def mix_into(dst, src, offset=0, gain=1.0, wrap=False):
    """Adds src into dst at offset; with wrap, what runs past the end continues at the start
    (so a loop's tails fall onto its beginning)."""
    L = len(dst)
    if wrap:
        for i, v in enumerate(src):
            dst[(offset + i) % L] += v * gain
    else:
        end = min(L, offset + len(src))
        for i in range(max(0, offset), end):
            dst[i] += src[i - offset] * gain
    return dst


def mix(*parts):
    """parts: (signal, gain); the result is as long as the longest."""
    n = max(len(s) for s, _ in parts)
    out = [0.0] * n
    for s, g in parts:
        for i, v in enumerate(s):
            out[i] += v * g
    return out


def peak(x):
    return max((abs(v) for v in x), default=0.0)


def rms(x):
    return math.sqrt(sum(v * v for v in x) / max(1, len(x)))


def normalize(x, peak_db):
    p = peak(x)
    if p <= 0.0:
        return x
    return scale(x, 10.0 ** (peak_db / 20.0) / p)


def soft_clip(x, drive=1.0):
    t = math.tanh
    norm = 1.0 / t(drive)
    return [t(v * drive) * norm for v in x]


def dc_block(x, rate, cutoff=20.0):
    return highpass1(x, rate, cutoff)


# ---------------------------------------------------------------- space

class Reverb:
    """A small Schroeder-style room: parallel damped combs into series allpasses. `process_loop`
    runs a looping signal with its own end as the warm-up, so the tail wraps seamlessly."""

    COMBS = (1116, 1188, 1277, 1356, 1422, 1491)
    ALLPASSES = (556, 441, 341)

    def __init__(self, rate, room=0.82, damp=0.35):
        s = rate / 44100.0
        self.combs = [max(8, int(c * s)) for c in self.COMBS]
        self.allpasses = [max(4, int(a * s)) for a in self.ALLPASSES]
        self.room = room
        self.damp = damp

    def _run(self, x):
        n = len(x)
        acc = [0.0] * n
        fb, d1 = self.room, self.damp
        d2 = 1.0 - d1
        for length in self.combs:
            buf = [0.0] * length
            idx = 0
            store = 0.0
            for i in range(n):
                y = buf[idx]
                store = y * d2 + store * d1
                buf[idx] = x[i] + store * fb
                acc[i] += y
                idx += 1
                if idx == length:
                    idx = 0
        out = [v * (0.6 / len(self.combs)) for v in acc]
        for length in self.allpasses:
            buf = [0.0] * length
            idx = 0
            for i in range(n):
                b = buf[idx]
                v = out[i]
                out[i] = b - v
                buf[idx] = v + b * 0.5
                idx += 1
                if idx == length:
                    idx = 0
        return out

    def process(self, x, tail_seconds, rate):
        return self._run(list(x) + [0.0] * samples(rate, tail_seconds))

    def process_loop(self, x, warm_seconds, rate):
        warm = min(len(x), samples(rate, warm_seconds))
        y = self._run(x[len(x) - warm:] + x)
        return y[warm:]


def loop_filter(fn, x, rate, warm_seconds=2.0):
    """Runs a stateful filter over a loop with its end as warm-up, so the loop point is seamless."""
    warm = min(len(x), samples(rate, warm_seconds))
    return fn(x[len(x) - warm:] + x)[warm:]


# ---------------------------------------------------------------- output

def write_wav(path, x, rate):
    """16-bit PCM mono. The signal must already be in range; anything over is clipped."""
    frames = bytearray()
    pack = struct.pack
    for v in x:
        s = int(round(v * 32767.0))
        frames += pack("<h", -32767 if s < -32767 else 32767 if s > 32767 else s)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(bytes(frames))


def make_rng(name):
    # One generator per sound, seeded by its name, so editing one sound leaves the others alone.
    seed = 0
    for ch in name:
        seed = (seed * 131 + ord(ch)) % 2**32
    return random.Random(seed)
