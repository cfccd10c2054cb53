"""The game's sound effects. Each maker takes (rng, rate, variant) and returns a signal; the
table at the bottom names them, their variants and their peak level."""

import math

from synth import (Reverb, additive, brown_noise, env_adsr, env_perc, fade_out, lowpass1, midi_hz,
                   mix, mix_into, mul, noise, osc, samples, silence, svf)


def _bell(rate, f, dur, bright=1.0, decay=0.6):
    # Inharmonic partials with the higher ones dying first: a small metal bell or coin.
    partials = [(1.0, 1.0, decay), (2.0, 0.35 * bright, decay * 0.5),
                (2.76, 0.25 * bright, decay * 0.35), (5.4, 0.1 * bright, decay * 0.2)]
    n = samples(rate, dur)
    return mul(additive(rate, n, f, partials), env_perc(rate, n, 0.002, dur))


def _thump(rate, dur, f0, f1, decay):
    # A sine falling from f0 to f1, most of the fall within the first third of the decay.
    n = samples(rate, dur)
    glide = 3.0 / max(decay, 1e-3)
    tone = osc(rate, n, lambda t: f1 + (f0 - f1) * math.exp(-t * glide))
    return mul(tone, env_perc(rate, n, 0.0015, decay))


def _burst(rng, rate, dur, centre, q, decay, attack=0.001, mode="band"):
    # Shaped before filtering, so even a sharp attack stays inside the band instead of clicking.
    n = samples(rate, dur)
    x = svf(mul(noise(n, rng), env_perc(rate, n, attack, decay)), rate, centre, q, mode)
    return fade_out(x, rate, 0.004)


# ---------------------------------------------------------------- interface

def ui_click_button(rng, rate, v):
    n = samples(rate, 0.09)
    tick = osc(rate, n, lambda t: 900.0 + 700.0 * math.exp(-t * 90.0))
    tick = mul(tick, env_perc(rate, n, 0.001, 0.035))
    body = mul(osc(rate, n, 520.0), env_perc(rate, n, 0.0015, 0.05))
    grain = _burst(rng, rate, 0.09, 3200.0, 1.2, 0.012)
    return mix((tick, 0.6), (body, 0.35), (grain, 0.25))


def ui_add_coins(rng, rate, v):
    pairs = [(88, 95), (86, 93), (90, 97)]
    a, b = pairs[v % len(pairs)]
    out = silence(samples(rate, 0.45))
    mix_into(out, _bell(rate, midi_hz(a), 0.3, bright=0.8, decay=0.25), 0, 0.6)
    mix_into(out, _bell(rate, midi_hz(b), 0.38, bright=0.8, decay=0.35), samples(rate, 0.065), 0.7)
    shimmer = _burst(rng, rate, 0.3, 6500.0, 2.0, 0.2, attack=0.01)
    return mix_into(out, shimmer, samples(rate, 0.06), 0.12)


def ui_spend_coins(rng, rate, v):
    notes = [(81, 76), (79, 74)][v % 2]
    out = silence(samples(rate, 0.4))
    for i, m in enumerate(notes):
        n = samples(rate, 0.28)
        tone = mix((osc(rate, n, midi_hz(m), "tri"), 0.7), (osc(rate, n, midi_hz(m) * 2.0), 0.15))
        tone = mul(lowpass1(tone, rate, 3000.0), env_perc(rate, n, 0.003, 0.22))
        mix_into(out, tone, samples(rate, 0.08 * i), 0.6)
    clink = _bell(rate, midi_hz(notes[0] + 12), 0.15, bright=0.5, decay=0.08)
    return mix_into(out, clink, 0, 0.25)


def ui_show_ability(rng, rate, v):
    out = silence(samples(rate, 1.3))
    for i, m in enumerate([72, 76, 79, 84, 88]):
        mix_into(out, _bell(rate, midi_hz(m), 0.8, bright=0.6, decay=0.6),
                 samples(rate, 0.055 * i), 0.35)
    n = samples(rate, 0.9)
    swell = svf(noise(n, rng), rate, lambda t: 1500.0 + 5000.0 * t, 3.0, "band")
    swell = mul(swell, env_adsr(rate, n, 0.35, 0.1, 0.8, 0.5))
    mix_into(out, swell, 0, 0.12)
    pad = mul(mix((osc(rate, n, midi_hz(60), "tri"), 0.5), (osc(rate, n, midi_hz(67), "tri"), 0.4)),
              env_adsr(rate, n, 0.2, 0.2, 0.6, 0.5))
    mix_into(out, lowpass1(pad, rate, 1800.0), 0, 0.3)
    return _wet(out, rate, 0.25)


def ui_select_ability(rng, rate, v):
    out = silence(samples(rate, 0.75))
    mix_into(out, _bell(rate, midi_hz(79), 0.4, bright=0.7, decay=0.3), 0, 0.5)
    mix_into(out, _bell(rate, midi_hz(84), 0.6, bright=0.7, decay=0.5), samples(rate, 0.08), 0.6)
    sparkle = _burst(rng, rate, 0.5, 7000.0, 3.0, 0.35, attack=0.02)
    mix_into(out, sparkle, samples(rate, 0.08), 0.1)
    return _wet(out, rate, 0.2)


def _wet(x, rate, amount, room=0.78):
    wet = Reverb(rate, room=room, damp=0.45).process(x, 0.0, rate)
    return [d + w * amount for d, w in zip(x, wet)]


# ---------------------------------------------------------------- combat

def melee_hit(rng, rate, v):
    f0, f1, centre = [(150.0, 55.0, 1100.0), (130.0, 50.0, 900.0), (170.0, 60.0, 1400.0)][v % 3]
    thump = _thump(rate, 0.28, f0, f1, 0.16)
    slap = svf(_burst(rng, rate, 0.28, centre, 0.9, 0.07), rate, 4500.0, 0.707, "low")
    crunch = _burst(rng, rate, 0.28, 3500.0, 0.7, 0.025, mode="band")
    return mix((thump, 0.8), (slap, 0.8), (crunch, 0.15))


def arrow_shot(rng, rate, v):
    f = [175.0, 195.0, 160.0][v % 3]
    n = samples(rate, 0.35)
    twang = additive(rate, n, f, [(1, 1.0, 0.09), (2, 0.5, 0.05), (3, 0.25, 0.03), (4, 0.1, 0.02)])
    twang = mul(twang, env_perc(rate, n, 0.001, 0.15))
    top = [2400.0, 2800.0, 2100.0][v % 3]
    whoosh = svf(noise(n, rng), rate, lambda t: 700.0 + top * math.sin(math.pi * min(t / 0.22, 1.0)),
                 1.4, "band")
    whoosh = mul(whoosh, env_adsr(rate, n, 0.04, 0.05, 0.7, 0.2))
    return mix((twang, 0.5), (whoosh, 0.45))


def arrow_hit(rng, rate, v):
    centre = [420.0, 360.0, 500.0][v % 3]
    n = samples(rate, 0.3)
    wood = mul(osc(rate, n, centre), env_perc(rate, n, 0.001, 0.08))
    ring = _burst(rng, rate, 0.3, centre * 1.9, 6.0, 0.07)
    thud = _thump(rate, 0.3, 120.0, 70.0, 0.1)
    click = _burst(rng, rate, 0.3, 4000.0, 1.0, 0.008)
    return mix((wood, 0.45), (ring, 0.5), (thud, 0.5), (click, 0.2))


def bullet_shot(rng, rate, v):
    cut = [2600.0, 2200.0, 3000.0][v % 3]
    n = samples(rate, 0.45)
    blast = svf(noise(n, rng), rate, lambda t: 300.0 + cut * math.exp(-t * 25.0), 0.8, "low")
    blast = mul(blast, env_perc(rate, n, 0.001, 0.12))
    thump = _thump(rate, 0.45, 190.0, 60.0, 0.1)
    tail = svf(noise(n, rng), rate, 900.0, 0.7, "low")
    tail = mul(tail, env_perc(rate, n, 0.01, 0.35))
    return mix((blast, 0.8), (thump, 0.6), (tail, 0.18))


def magic_shot(rng, rate, v):
    base = [380.0, 450.0, 330.0][v % 3]
    n = samples(rate, 0.55)
    sweep = lambda t: base * (1.0 + 2.0 * (1.0 - (1.0 - min(t / 0.3, 1.0)) ** 2))  # eases out
    carrier = osc(rate, n, sweep, "sine", vibrato=(14.0, 0.4))
    fifth = osc(rate, n, lambda t: sweep(t) * 1.5, "tri")
    buzz = lowpass1(osc(rate, n, lambda t: sweep(t) * 2.0, "saw"), rate, 2200.0)
    tone = mix((carrier, 0.55), (fifth, 0.2), (buzz, 0.08))
    tone = mul(tone, env_perc(rate, n, 0.012, 0.5, curve=0.8))
    shimmer = svf(noise(n, rng), rate, lambda t: 2000.0 + 5000.0 * min(t / 0.3, 1.0), 4.0, "band")
    shimmer = mul(shimmer, env_perc(rate, n, 0.02, 0.4))
    return _wet(mix((tone, 0.7), (shimmer, 0.25)), rate, 0.2)


def explosion(rng, rate, v):
    length = 1.6
    n = samples(rate, length)
    start = [3200.0, 2600.0, 3800.0][v % 3]
    rumble = svf(brown_noise(n, rng, 0.01), rate,
                 lambda t: 120.0 + start * math.exp(-t * 5.0), 0.8, "low")
    rumble = mul(rumble, env_perc(rate, n, 0.004, 1.3))
    crack = svf(noise(n, rng), rate, lambda t: 400.0 + start * math.exp(-t * 12.0), 0.7, "low")
    crack = mul(crack, env_perc(rate, n, 0.002, 0.3))
    sub = _thump(rate, length, 90.0, 32.0, 0.7)
    debris = silence(n)
    for _ in range(18):
        at = samples(rate, 0.05 + rng.random() * 0.7)
        grain = _burst(rng, rate, 0.03, 1500.0 + rng.random() * 2500.0, 2.0, 0.015)
        mix_into(debris, grain, at, 0.4 * (1.0 - at / n))
    return mix((rumble, 1.0), (crack, 0.6), (sub, 0.9), (debris, 0.3))


def heal(rng, rate, v):
    root = [72, 74][v % 2]
    out = silence(samples(rate, 1.4))
    for i, step in enumerate([0, 4, 7, 12]):
        mix_into(out, _bell(rate, midi_hz(root + step), 0.9, bright=0.5, decay=0.7),
                 samples(rate, 0.08 * i), 0.3)
    n = samples(rate, 1.0)
    pad = mix((osc(rate, n, midi_hz(root), "tri"), 0.4), (osc(rate, n, midi_hz(root + 7), "tri"), 0.3),
              (osc(rate, n, midi_hz(root + 16)), 0.2))
    pad = mul(lowpass1(pad, rate, 2200.0), env_adsr(rate, n, 0.15, 0.2, 0.7, 0.6))
    mix_into(out, pad, 0, 0.35)
    sparkle = svf(noise(n, rng), rate, lambda t: 3000.0 + 4000.0 * t, 5.0, "band")
    mix_into(out, mul(sparkle, env_adsr(rate, n, 0.3, 0.2, 0.6, 0.5)), 0, 0.1)
    return _wet(out, rate, 0.3)


def shield(rng, rate, v):
    f = [220.0, 247.0][v % 2]
    n = samples(rate, 1.1)
    hum = mix((osc(rate, n, f), 0.5), (osc(rate, n, f * 1.007), 0.4), (osc(rate, n, f * 2.0, "tri"), 0.2),
              (osc(rate, n, f * 3.01), 0.12))
    wobble = osc(rate, n, 7.0)
    hum = [h * (0.85 + 0.15 * w) for h, w in zip(hum, wobble)]
    hum = mul(hum, env_adsr(rate, n, 0.12, 0.25, 0.55, 0.55))
    rise = svf(noise(n, rng), rate, lambda t: 600.0 + 2400.0 * min(t / 0.3, 1.0), 3.0, "band")
    rise = mul(rise, env_adsr(rate, n, 0.2, 0.1, 0.3, 0.6))
    ring = _bell(rate, f * 4.0, 0.9, bright=0.4, decay=0.7)
    return _wet(mix((hum, 0.6), (rise, 0.15), (ring, 0.25)), rate, 0.25)


def enemy_death(rng, rate, v):
    f0, f1 = [(950.0, 180.0), (800.0, 150.0), (1100.0, 220.0)][v % 3]
    n = samples(rate, 0.5)
    chirp = osc(rate, n, lambda t: f1 + (f0 - f1) * math.exp(-t * 9.0), "square", vibrato=(28.0, 1.2))
    chirp = mul(svf(chirp, rate, 2200.0, 0.9, "low"), env_perc(rate, n, 0.004, 0.3))
    splat = svf(noise(n, rng), rate, lambda t: 300.0 + 1800.0 * math.exp(-t * 15.0), 1.2, "low")
    splat = mul(splat, env_perc(rate, n, 0.002, 0.16))
    pop = _thump(rate, 0.5, 260.0, 90.0, 0.07)
    return mix((chirp, 0.35), (splat, 0.8), (pop, 0.45))


def tower_hit(rng, rate, v):
    f, centre = [(95.0, 650.0), (85.0, 560.0), (105.0, 740.0)][v % 3]
    n = samples(rate, 0.5)
    thud = _thump(rate, 0.5, f * 1.8, f, 0.18)
    knock = _burst(rng, rate, 0.5, centre, 2.5, 0.12)
    crumble = silence(n)
    for _ in range(10):
        at = samples(rate, 0.02 + rng.random() * 0.25)
        grain = _burst(rng, rate, 0.025, 1200.0 + rng.random() * 1800.0, 2.0, 0.012)
        mix_into(crumble, grain, at, 0.5 * (1.0 - at / n))
    return mix((thud, 0.9), (knock, 0.6), (crumble, 0.35))


# ---------------------------------------------------------------- jingles

def _brass(rate, f, dur):
    n = samples(rate, dur)
    tone = mix((osc(rate, n, f, "saw", vibrato=(5.5, 0.08)), 0.6), (osc(rate, n, f * 1.003, "saw"), 0.4))
    env = env_adsr(rate, n, 0.03, 0.15, 0.75, min(0.25, dur * 0.4))
    tone = svf(tone, rate, lambda t: 900.0 + 2200.0 * math.exp(-t * 4.0), 0.9, "low")
    return mul(tone, env)


def _soft_lead(rate, f, dur):
    n = samples(rate, dur)
    tone = mix((osc(rate, n, f, "tri", vibrato=(5.0, 0.12)), 0.8), (osc(rate, n, f * 2.0), 0.1))
    return mul(lowpass1(tone, rate, 2000.0), env_adsr(rate, n, 0.05, 0.2, 0.8, min(0.3, dur * 0.4)))


def _pad(rate, notes, dur, cutoff=1400.0):
    n = samples(rate, dur)
    out = silence(n)
    for m in notes:
        f = midi_hz(m)
        for detune in (0.997, 1.003):
            mix_into(out, osc(rate, n, f * detune, "saw"), 0, 0.15)
    return mul(svf(out, rate, cutoff, 0.7, "low"), env_adsr(rate, n, 0.25, 0.3, 0.8, 0.8))


def win_jingle(rng, rate, v):
    beat = 0.19
    out = silence(samples(rate, 3.6))
    melody = [(67, 1), (72, 1), (76, 1), (79, 2), (76, 1), (79, 6)]
    t = 0.0
    for m, beats in melody:
        d = beats * beat
        mix_into(out, _brass(rate, midi_hz(m), d + 0.08), samples(rate, t), 0.45)
        mix_into(out, _bell(rate, midi_hz(m + 12), min(d + 0.4, 1.2), bright=0.4, decay=0.6),
                 samples(rate, t), 0.15)
        t += d
    chord_at = 5 * beat
    mix_into(out, _pad(rate, [60, 64, 67, 72], 2.4, 2000.0), samples(rate, chord_at), 0.6)
    mix_into(out, _thump(rate, 0.6, 110.0, 55.0, 0.35), samples(rate, chord_at), 0.5)
    sparkle = _burst(rng, rate, 1.5, 7000.0, 3.0, 1.2, attack=0.05)
    mix_into(out, sparkle, samples(rate, chord_at), 0.08)
    return fade_out(_wet(out, rate, 0.3), rate, 0.3)


def lose_jingle(rng, rate, v):
    beat = 0.32
    out = silence(samples(rate, 4.0))
    melody = [(72, 1), (70, 1), (68, 1), (67, 5)]
    chords = [[60, 63, 67], [56, 60, 63], [53, 56, 60], [55, 59, 62]]
    t = 0.0
    for (m, beats), chord in zip(melody, chords):
        d = beats * beat
        mix_into(out, _soft_lead(rate, midi_hz(m), d + 0.1), samples(rate, t), 0.5)
        mix_into(out, _pad(rate, chord, d + 0.5, 1000.0), samples(rate, t), 0.45)
        mix_into(out, mul(osc(rate, samples(rate, d + 0.3), midi_hz(chord[0] - 12)),
                          env_adsr(rate, samples(rate, d + 0.3), 0.02, 0.2, 0.7, 0.2)),
                 samples(rate, t), 0.35)
        t += d
    return fade_out(_wet(out, rate, 0.35), rate, 0.4)


# ---------------------------------------------------------------- enemies

def _crackle(rng, rate, dur, count, spread, lo, hi, gain=0.5):
    # Many tiny clicks scattered over the first `spread` seconds: a shell or stone breaking.
    out = silence(samples(rate, dur))
    n = len(out)
    for _ in range(count):
        at = samples(rate, rng.random() * spread)
        grain = _burst(rng, rate, 0.03, lo + rng.random() * (hi - lo), 2.5, 0.01)
        mix_into(out, grain, at, gain * (1.0 - at / n))
    return out


def enemy_bite(rng, rate, v):
    centre = [1800.0, 1500.0, 2100.0][v % 3]
    snap = _burst(rng, rate, 0.22, centre, 1.8, 0.025)
    crunch = _crackle(rng, rate, 0.22, 6, 0.05, 1500.0, 3500.0, 0.5)
    thump = _thump(rate, 0.22, 220.0, 90.0, 0.06)
    return mix((snap, 0.8), (crunch, 0.5), (thump, 0.6))


def enemy_sting(rng, rate, v):
    top = [5200.0, 4600.0, 5800.0][v % 3]
    n = samples(rate, 0.2)
    hiss = svf(noise(n, rng), rate, lambda t: 1500.0 + top * min(t / 0.06, 1.0), 3.0, "band")
    hiss = mul(hiss, env_adsr(rate, n, 0.03, 0.03, 0.4, 0.08))
    click = _burst(rng, rate, 0.2, 3800.0, 4.0, 0.006)
    tick = _thump(rate, 0.2, 600.0, 300.0, 0.03)
    return mix((hiss, 0.55), (click, 0.7), (tick, 0.35))


def enemy_spit(rng, rate, v):
    f0 = [520.0, 460.0, 600.0][v % 3]
    n = samples(rate, 0.3)
    puff = svf(noise(n, rng), rate, lambda t: 400.0 + 2400.0 * math.exp(-t * 22.0), 1.1, "low")
    puff = mul(puff, env_perc(rate, n, 0.004, 0.1))
    blob = osc(rate, n, lambda t: f0 * math.exp(-t * 9.0) + 90.0, "sine", vibrato=(32.0, 1.5))
    blob = mul(blob, env_perc(rate, n, 0.003, 0.12))
    return mix((puff, 0.8), (blob, 0.5))


def enemy_hit(rng, rate, v):
    centre = [900.0, 760.0, 1050.0][v % 3]
    splat = svf(_burst(rng, rate, 0.22, centre, 0.9, 0.05), rate, 3200.0, 0.707, "low")
    thud = _thump(rate, 0.22, 180.0, 80.0, 0.07)
    wet = mul(osc(rate, samples(rate, 0.22), lambda t: 300.0 + 500.0 * math.exp(-t * 40.0), "sine", vibrato=(40.0, 2.0)),
              env_perc(rate, samples(rate, 0.22), 0.002, 0.05))
    return mix((splat, 0.8), (thud, 0.7), (wet, 0.25))


def beetle_death(rng, rate, v):
    crunch = _crackle(rng, rate, 0.5, 22, 0.18, 1200.0, 4200.0, 0.7)
    thump = _thump(rate, 0.5, [200.0, 180.0, 230.0][v % 3], 70.0, 0.12)
    n = samples(rate, 0.5)
    chirp = osc(rate, n, lambda t: 700.0 * math.exp(-t * 6.0) + 120.0, "square")
    chirp = mul(svf(chirp, rate, 1800.0, 0.8, "low"), env_perc(rate, n, 0.01, 0.2))
    return mix((crunch, 0.8), (thump, 0.6), (chirp, 0.2))


def bat_death(rng, rate, v):
    f0 = [3200.0, 2800.0][v % 2]
    n = samples(rate, 0.45)
    squeak = osc(rate, n, lambda t: f0 * math.exp(-t * 3.0), "tri", vibrato=(18.0, 0.8))
    squeak = mul(lowpass1(squeak, rate, 6000.0), env_perc(rate, n, 0.005, 0.22))
    flutter = svf(noise(n, rng), rate, 900.0, 1.5, "band")
    flutter = mul(flutter, [0.5 + 0.5 * math.sin(2 * math.pi * 28.0 * i / rate) for i in range(n)])
    flutter = mul(flutter, env_perc(rate, n, 0.02, 0.3))
    return mix((squeak, 0.5), (flutter, 0.45))


def queen_death(rng, rate, v):
    length = 1.6
    n = samples(rate, length)
    growl = osc(rate, n, lambda t: 150.0 * math.exp(-t * 0.9) + 40.0, "saw", vibrato=(9.0, 0.6))
    growl = mul(svf(growl, rate, lambda t: 300.0 + 1500.0 * math.exp(-t * 2.0), 1.2, "low"),
                env_adsr(rate, n, 0.03, 0.3, 0.7, 1.0))
    screech = osc(rate, n, lambda t: 1400.0 * math.exp(-t * 1.5) + 200.0, "square", vibrato=(22.0, 1.0))
    screech = mul(svf(screech, rate, 2400.0, 1.0, "low"), env_perc(rate, n, 0.02, 0.7))
    crunch = _crackle(rng, rate, length, 30, 0.9, 800.0, 3000.0, 0.5)
    sub = _thump(rate, length, 110.0, 35.0, 0.8)
    return _wet(mix((growl, 0.7), (screech, 0.25), (crunch, 0.4), (sub, 0.8)), rate, 0.2)


# ---------------------------------------------------------------- heroes and towers

def sword_swing(rng, rate, v):
    top = [3000.0, 2600.0, 3400.0][v % 3]
    n = samples(rate, 0.32)
    whoosh = svf(noise(n, rng), rate, lambda t: 500.0 + top * math.sin(math.pi * min(t / 0.2, 1.0)), 1.6, "band")
    whoosh = mul(whoosh, env_adsr(rate, n, 0.06, 0.05, 0.6, 0.15))
    ring = _bell(rate, [2100.0, 1900.0, 2300.0][v % 3], 0.32, bright=0.6, decay=0.12)
    return mix((whoosh, 0.7), (ring, 0.15))


def magic_hit(rng, rate, v):
    root = [84, 86, 82][v % 3]
    out = silence(samples(rate, 0.5))
    mix_into(out, _bell(rate, midi_hz(root), 0.4, bright=0.8, decay=0.25), 0, 0.4)
    mix_into(out, _bell(rate, midi_hz(root + 7), 0.35, bright=0.8, decay=0.2), samples(rate, 0.02), 0.3)
    fizz = _burst(rng, rate, 0.4, 5500.0, 2.0, 0.15, attack=0.003)
    mix_into(out, fizz, 0, 0.35)
    mix_into(out, _thump(rate, 0.3, 260.0, 110.0, 0.08), 0, 0.5)
    return _wet(out, rate, 0.15)


def tower_fall(rng, rate, v):
    length = 1.8
    n = samples(rate, length)
    rumble = svf(brown_noise(n, rng, 0.01), rate, lambda t: 90.0 + 1200.0 * math.exp(-t * 3.0), 0.8, "low")
    rumble = mul(rumble, env_adsr(rate, n, 0.02, 0.3, 0.6, 1.2))
    debris = _crackle(rng, rate, length, 45, 1.2, 700.0, 2600.0, 0.6)
    out = mix((rumble, 1.0), (debris, 0.5))
    for i, at in enumerate([0.0, 0.35, 0.8][: 3 - v % 2]):
        mix_into(out, _thump(rate, 0.6, [95.0, 80.0, 70.0][i], 38.0, 0.35), samples(rate, at), 0.8 - 0.15 * i)
    return out


def tower_build(rng, rate, v):
    out = silence(samples(rate, 0.8))
    for i, at in enumerate((0.0, 0.16, 0.32)):
        mix_into(out, _thump(rate, 0.2, 260.0 - i * 20, 120.0, 0.05), samples(rate, at), 0.6)
        mix_into(out, _burst(rng, rate, 0.12, 1400.0 + i * 150, 3.0, 0.03), samples(rate, at), 0.5)
    mix_into(out, _crackle(rng, rate, 0.4, 10, 0.2, 1000.0, 2200.0, 0.4), samples(rate, 0.4), 0.6)
    mix_into(out, _thump(rate, 0.4, 120.0, 55.0, 0.2), samples(rate, 0.42), 0.7)
    return out


def tower_sell(rng, rate, v):
    out = silence(samples(rate, 0.9))
    for i in range(6):
        m = [88, 91, 93, 95, 93, 96][i]
        mix_into(out, _bell(rate, midi_hz(m), 0.35, bright=0.8, decay=0.22), samples(rate, 0.05 * i), 0.35)
    n = samples(rate, 0.4)
    swoosh = svf(noise(n, rng), rate, lambda t: 800.0 + 3000.0 * t / 0.4, 2.0, "band")
    mix_into(out, mul(swoosh, env_adsr(rate, n, 0.15, 0.05, 0.5, 0.2)), 0, 0.2)
    return out


def hero_buy(rng, rate, v):
    out = silence(samples(rate, 0.9))
    mix_into(out, _bell(rate, midi_hz(90), 0.3, bright=0.8, decay=0.2), 0, 0.4)
    for i, m in enumerate((67, 72)):
        mix_into(out, _brass(rate, midi_hz(m), 0.18 + 0.3 * i), samples(rate, 0.08 + 0.12 * i), 0.5)
    mix_into(out, _bell(rate, midi_hz(84), 0.5, bright=0.5, decay=0.4), samples(rate, 0.2), 0.25)
    return _wet(out, rate, 0.2)


def hero_upgrade(rng, rate, v):
    out = silence(samples(rate, 0.9))
    for i, m in enumerate((76, 79, 84)):
        mix_into(out, _bell(rate, midi_hz(m), 0.5, bright=0.7, decay=0.35), samples(rate, 0.07 * i), 0.4)
    n = samples(rate, 0.5)
    rise = svf(noise(n, rng), rate, lambda t: 1200.0 + 5000.0 * t / 0.5, 4.0, "band")
    mix_into(out, mul(rise, env_adsr(rate, n, 0.3, 0.05, 0.5, 0.15)), 0, 0.15)
    return _wet(out, rate, 0.2)


def hero_promote(rng, rate, v):
    out = silence(samples(rate, 1.8))
    for i, m in enumerate((72, 76, 79, 84, 88)):
        mix_into(out, _bell(rate, midi_hz(m), 0.8, bright=0.7, decay=0.5), samples(rate, 0.06 * i), 0.3)
    chord_at = samples(rate, 0.3)
    for m in (60, 64, 67, 72):
        mix_into(out, _brass(rate, midi_hz(m), 0.9), chord_at, 0.22)
    mix_into(out, _thump(rate, 0.6, 120.0, 55.0, 0.3), chord_at, 0.5)
    sparkle = _burst(rng, rate, 1.0, 7000.0, 3.0, 0.8, attack=0.05)
    mix_into(out, sparkle, chord_at, 0.1)
    return fade_out(_wet(out, rate, 0.3), rate, 0.3)


# name -> (maker, variants, loudness dB). Loudness is the loudest 50 ms above 150 Hz, so a short
# hit and a sustained swell of equal figures sound about as loud. Variants are name_1.wav...;
# a single variant is name.wav.
SOUNDS = {
    "ui_click_button": (ui_click_button, 1, -20.0),
    "ui_add_coins": (ui_add_coins, 3, -17.0),
    "ui_spend_coins": (ui_spend_coins, 2, -17.0),
    "ui_show_ability": (ui_show_ability, 1, -14.0),
    "ui_select_ability": (ui_select_ability, 1, -15.0),
    "melee_hit": (melee_hit, 3, -14.0),
    "arrow_shot": (arrow_shot, 3, -16.0),
    "arrow_hit": (arrow_hit, 3, -16.0),
    "bullet_shot": (bullet_shot, 3, -15.0),
    "magic_shot": (magic_shot, 3, -14.0),
    "explosion": (explosion, 3, -11.0),
    "heal": (heal, 2, -14.0),
    "shield": (shield, 2, -14.0),
    "enemy_death": (enemy_death, 3, -15.0),
    "tower_hit": (tower_hit, 3, -13.0),
    "win_jingle": (win_jingle, 1, -12.0),
    "lose_jingle": (lose_jingle, 1, -12.0),
    "enemy_bite": (enemy_bite, 3, -15.0),
    "enemy_sting": (enemy_sting, 3, -16.0),
    "enemy_spit": (enemy_spit, 3, -16.0),
    "enemy_hit": (enemy_hit, 3, -15.0),
    "beetle_death": (beetle_death, 3, -15.0),
    "bat_death": (bat_death, 2, -16.0),
    "queen_death": (queen_death, 1, -11.0),
    "sword_swing": (sword_swing, 3, -16.0),
    "magic_hit": (magic_hit, 3, -16.0),
    "tower_fall": (tower_fall, 2, -11.0),
    "tower_build": (tower_build, 1, -14.0),
    "tower_sell": (tower_sell, 1, -15.0),
    "hero_buy": (hero_buy, 1, -14.0),
    "hero_upgrade": (hero_upgrade, 1, -14.0),
    "hero_promote": (hero_promote, 1, -12.0),
}
