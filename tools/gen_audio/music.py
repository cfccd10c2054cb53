"""The looping tracks: menu music, battle music and the forest ambience. A track is rendered on a
circular timeline exactly as long as its bars, so note tails, reverb and filter states that run
past the end land on the beginning and the file loops without a seam."""

import math

from synth import (Reverb, additive, dc_block, env_adsr, env_perc, loop_filter, lowpass1,
                   midi_hz, mix_into, mul, noise, osc, samples, scale, silence, soft_clip, svf)

# ---------------------------------------------------------------- instruments (rate, midi, seconds)


def harp(rate, m, dur):
    n = samples(rate, dur)
    f = midi_hz(m)
    tone = additive(rate, n, f, [(1, 1.0, 0.6), (2, 0.45, 0.35), (3, 0.25, 0.2), (4, 0.12, 0.12),
                                 (5, 0.06, 0.08)])
    return mul(tone, env_perc(rate, n, 0.003, dur))


def celesta(rate, m, dur):
    n = samples(rate, dur)
    f = midi_hz(m)
    tone = additive(rate, n, f, [(1, 1.0, 0.9), (2, 0.25, 0.4), (3, 0.12, 0.25), (4.02, 0.08, 0.15)])
    return mul(tone, env_perc(rate, n, 0.004, dur))


def warm_bass(rate, m, dur):
    n = samples(rate, dur)
    f = midi_hz(m)
    body = [a * 0.8 + b * 0.35 for a, b in zip(osc(rate, n, f), osc(rate, n, f, "saw"))]
    body = svf(body, rate, lambda t: 350.0 + 900.0 * math.exp(-t * 12.0), 0.8, "low")
    return mul(body, env_adsr(rate, n, 0.006, 0.25, 0.7, min(0.08, dur * 0.3)))


def drive_bass(rate, m, dur):
    n = samples(rate, dur)
    f = midi_hz(m)
    body = [a * 0.6 + b * 0.5 for a, b in zip(osc(rate, n, f, "saw"), osc(rate, n, f * 0.5, "square"))]
    body = svf(body, rate, lambda t: 280.0 + 1600.0 * math.exp(-t * 18.0), 1.1, "low")
    return mul(body, env_adsr(rate, n, 0.003, 0.12, 0.55, min(0.05, dur * 0.3)))


def brass_lead(rate, m, dur):
    n = samples(rate, dur)
    f = midi_hz(m)
    # Vibrato grows in after the attack, as a player would lean into a held note.
    vib = lambda t: f * 2.0 ** (0.12 * min(t / 0.4, 1.0) * math.sin(math.tau * 5.5 * t) / 12.0)
    tone = [a * 0.55 + b * 0.35 + c * 0.2 for a, b, c in
            zip(osc(rate, n, vib, "saw"), osc(rate, n, lambda t: vib(t) * 1.004, "saw"),
                osc(rate, n, vib, "square"))]
    tone = svf(tone, rate, lambda t: 1100.0 + 1900.0 * math.exp(-t * 5.0), 0.9, "low")
    return mul(tone, env_adsr(rate, n, 0.025, 0.18, 0.7, min(0.12, dur * 0.35)))


def pad_chord(rate, notes, dur, cutoff=1300.0, attack=0.4):
    n = samples(rate, dur)
    out = silence(n)
    for i, m in enumerate(notes):
        f = midi_hz(m)
        for j, detune in enumerate((0.996, 1.004)):
            mix_into(out, osc(rate, n, f * detune, "saw", phase=0.31 * i + 0.47 * j), 0, 0.12)
    out = svf(out, rate, cutoff, 0.6, "low")
    return mul(out, env_adsr(rate, n, attack, 0.4, 0.85, min(0.6, dur * 0.35)))


def kick(rate, rng, punch=1.0):
    n = samples(rate, 0.45)
    body = osc(rate, n, lambda t: 48.0 + 110.0 * math.exp(-t * 28.0))
    body = mul(body, env_perc(rate, n, 0.001, 0.38))
    click = svf(noise(n, rng), rate, 1800.0, 0.7, "low")
    click = mul(click, env_perc(rate, n, 0.0005, 0.012))
    return [b + c * 0.25 * punch for b, c in zip(body, click)]


def snare(rate, rng, tone_hz=185.0):
    n = samples(rate, 0.3)
    tone = mul(osc(rate, n, lambda t: tone_hz + 60.0 * math.exp(-t * 40.0)), env_perc(rate, n, 0.001, 0.1))
    rattle = svf(noise(n, rng), rate, 3200.0, 0.6, "band")
    rattle = mul(rattle, env_perc(rate, n, 0.001, 0.2))
    return [a * 0.55 + b * 0.8 for a, b in zip(tone, rattle)]


def clap(rate, rng):
    n = samples(rate, 0.25)
    env = [0.0] * n
    for k, at in enumerate((0.0, 0.011, 0.022)):
        s = samples(rate, at)
        e = env_perc(rate, n - s, 0.001, 0.012 if k < 2 else 0.14)
        for i, v in enumerate(e):
            env[s + i] = max(env[s + i], v)
    return mul(svf(noise(n, rng), rate, 1500.0, 1.0, "band"), env)


def hat(rate, rng, open_hat=False):
    n = samples(rate, 0.4 if open_hat else 0.08)
    x = svf(noise(n, rng), rate, 7500.0, 0.9, "high")
    return mul(x, env_perc(rate, n, 0.0008, 0.3 if open_hat else 0.045))


def shaker(rate, rng):
    n = samples(rate, 0.09)
    x = svf(noise(n, rng), rate, 6000.0, 1.2, "band")
    return mul(x, env_adsr(rate, n, 0.02, 0.02, 0.6, 0.05))


def tom(rate, rng, hz):
    n = samples(rate, 0.35)
    body = mul(osc(rate, n, lambda t: hz + hz * 0.6 * math.exp(-t * 20.0)), env_perc(rate, n, 0.001, 0.28))
    skin = mul(svf(noise(n, rng), rate, hz * 4.0, 1.5, "band"), env_perc(rate, n, 0.001, 0.05))
    return [a + b * 0.3 for a, b in zip(body, skin)]


def crash(rate, rng):
    n = samples(rate, 1.8)
    x = svf(noise(n, rng), rate, 5500.0, 0.8, "high")
    x = [a * 0.7 + b * 0.3 for a, b in zip(x, svf(noise(n, rng), rate, 3000.0, 2.0, "band"))]
    return mul(x, env_perc(rate, n, 0.002, 1.6))


# ---------------------------------------------------------------- the circular timeline

class Timeline:
    def __init__(self, rate, bpm, bars, rng, beats_per_bar=4):
        self.rate = rate
        self.beat = 60.0 / bpm
        self.bars = bars
        self.bpb = beats_per_bar
        self.length = samples(rate, bars * beats_per_bar * self.beat)
        self.rng = rng
        self.buses = {}
        self.cache = {}

    def bus(self, name):
        if name not in self.buses:
            self.buses[name] = silence(self.length)
        return self.buses[name]

    def at(self, bar, beat):
        return int(round((bar * self.bpb + beat) * self.beat * self.rate))

    def note(self, bus, instrument, m, bar, beat, beats, gain=1.0, humanize=0.004):
        key = (instrument.__name__, m, beats)
        if key not in self.cache:
            self.cache[key] = instrument(self.rate, m, beats * self.beat)
        jitter = int(self.rng.uniform(-humanize, humanize) * self.rate) if humanize else 0
        mix_into(self.bus(bus), self.cache[key], self.at(bar, beat) + jitter, gain, wrap=True)

    def hit(self, bus, sound, bar, beat, gain=1.0, humanize=0.003):
        jitter = int(self.rng.uniform(-humanize, humanize) * self.rate) if humanize else 0
        mix_into(self.bus(bus), sound, max(0, self.at(bar, beat) + jitter), gain, wrap=True)

    def chord(self, bus, notes, bar, beats, gain=1.0, **pad):
        key = ("pad", tuple(notes), beats, tuple(sorted(pad.items())))
        if key not in self.cache:
            self.cache[key] = pad_chord(self.rate, notes, beats * self.beat, **pad)
        mix_into(self.bus(bus), self.cache[key], self.at(bar, 0), gain, wrap=True)

    def melody(self, bus, instrument, bars, start_bar=0, gain=1.0, transpose=0):
        """bars: per bar a list of (midi or None for a rest, beats)."""
        for b, line in enumerate(bars):
            beat = 0.0
            for m, beats in line:
                if m is not None:
                    v = gain * self.rng.uniform(0.9, 1.0)
                    self.note(bus, instrument, m + transpose, start_bar + b, beat, beats * 1.1, v)
                beat += beats

    def mixdown(self, levels, reverb_sends, room=0.84, damp=0.4, wet=0.3):
        dry = silence(self.length)
        send = silence(self.length)
        for name, buf in self.buses.items():
            g = levels.get(name, 1.0)
            s = reverb_sends.get(name, 0.0)
            for i, v in enumerate(buf):
                dry[i] += v * g
                send[i] += v * g * s
        verb = Reverb(self.rate, room=room, damp=damp).process_loop(send, 6.0, self.rate)
        out = [d + w * wet for d, w in zip(dry, verb)]
        out = loop_filter(lambda x: dc_block(x, self.rate, 25.0), out, self.rate)
        return soft_clip(scale(out, 1.0 / max(1e-9, max(abs(v) for v in out))), 1.3)


def parse(score):
    """'E5:1.5 D5:.5 r:1' per bar, bars split by '|'. Notes as name+octave with # or b."""
    names = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
    bars = []
    for bar in score.split("|"):
        line = []
        for tok in bar.split():
            name, beats = tok.split(":")
            if name == "r":
                line.append((None, float(beats)))
                continue
            semis = names[name[0]]
            rest = name[1:]
            while rest and rest[0] in "#b":
                semis += 1 if rest[0] == "#" else -1
                rest = rest[1:]
            line.append((12 * (int(rest) + 1) + semis, float(beats)))
        assert abs(sum(b for _, b in line) - 4.0) < 1e-6, bar
        bars.append(line)
    return bars


# ---------------------------------------------------------------- menu: calm, C major, 90 BPM

MENU_CHORDS = ["C", "G", "Am", "F", "C", "G", "F", "G", "Am", "F", "C", "G", "Am", "F", "G", "G"]
MENU_VOICING = {"C": [60, 64, 67], "G": [59, 62, 67], "Am": [60, 64, 69], "F": [60, 65, 69]}
MENU_ROOT = {"C": 36, "G": 43, "Am": 45, "F": 41}
MENU_MELODY = parse(
    "E5:1.5 D5:.5 C5:1 G4:1 | D5:1.5 E5:.5 D5:1 B4:1 | C5:1.5 D5:.5 E5:1 A5:1 |"
    "G5:1 F5:1 E5:1 C5:1 | E5:1.5 D5:.5 C5:1 E5:1 | G5:1.5 A5:.5 G5:1 D5:1 |"
    "C5:1 D5:1 E5:1 F5:1 | D5:3 r:1 |"
    "A5:1 G5:.5 E5:.5 C5:1 E5:1 | F5:1.5 E5:.5 C5:2 | G5:1 E5:.5 G5:.5 C6:1 G5:1 |"
    "B5:1.5 A5:.5 G5:2 | A5:1 C6:1 B5:.5 A5:.5 E5:1 | F5:1 A5:1 G5:1 F5:1 |"
    "G5:1.5 F5:.5 E5:1 D5:1 | D5:2 r:2")


def music_menu(rng, rate):
    t = Timeline(rate, 90, 16, rng)
    k, sn, sh = kick(rate, rng, 0.6), clap(rate, rng), shaker(rate, rng)
    for bar, name in enumerate(MENU_CHORDS):
        voicing = MENU_VOICING[name]
        t.chord("pad", voicing, bar, 4.4, 0.8)
        root = MENU_ROOT[name]
        t.note("bass", warm_bass, root, bar, 0, 1.9)
        t.note("bass", warm_bass, root, bar, 2, 1.0, 0.85)
        t.note("bass", warm_bass, root + 7, bar, 3.5, 0.5, 0.7)
        tones = sorted(voicing) + [min(voicing) + 12]
        for step, idx in enumerate([0, 1, 2, 3, 2, 1, 2, 1]):
            t.note("arp", harp, tones[idx] + 12, bar, step * 0.5, 1.5, 0.75 if step % 2 else 1.0)
        t.hit("drums", k, bar, 0, 0.9)
        t.hit("drums", k, bar, 2, 0.7)
        if bar % 4 == 3:
            t.hit("drums", k, bar, 3.5, 0.45)
        t.hit("drums", sn, bar, 1, 0.35)
        t.hit("drums", sn, bar, 3, 0.4)
        for step in range(8):
            t.hit("shaker", sh, bar, step * 0.5, 0.5 if step % 2 else 0.3)
    t.melody("lead", celesta, MENU_MELODY, gain=0.9)
    return t.mixdown(
        levels={"pad": 0.4, "bass": 0.34, "arp": 0.17, "lead": 0.46, "drums": 0.5, "shaker": 0.3},
        reverb_sends={"pad": 0.6, "arp": 0.7, "lead": 0.6, "drums": 0.15, "shaker": 0.3},
        wet=0.35)


# ---------------------------------------------------------------- battle: driving, D minor, 140 BPM

BATTLE_CHORDS = (["Dm", "Bb", "F", "C", "Dm", "Bb", "C", "C"] +
                 ["Gm", "Dm", "Bb", "A", "Gm", "Dm", "Bb", "A"] +
                 ["Dm", "Bb", "F", "C", "Dm", "Bb", "A", "A"])
BATTLE_VOICING = {"Dm": [62, 65, 69], "Bb": [62, 65, 70], "F": [60, 65, 69], "C": [60, 64, 67],
                  "Gm": [62, 67, 70], "A": [61, 64, 69]}
BATTLE_ROOT = {"Dm": 38, "Bb": 34, "F": 41, "C": 36, "Gm": 43, "A": 45}
BATTLE_THEME = (
    "A4:.5 D5:.5 F5:1 E5:.5 D5:.5 A4:1 | Bb4:.5 D5:.5 F5:1 G5:.5 F5:.5 D5:1 |"
    "C5:.5 F5:.5 A5:1 G5:.5 F5:.5 C5:1 | E5:1.5 D5:.5 C5:1 E5:1 |"
    "A4:.5 D5:.5 F5:1 A5:1 G5:.5 F5:.5 | G5:1 F5:.5 D5:.5 Bb4:1 D5:1 |")
BATTLE_MELODY = parse(
    BATTLE_THEME + "E5:1 G5:1 E5:1 C5:1 | E5:2 r:2 |"
    "Bb5:4 | A5:4 | F5:2 D5:2 | C#5:2 E5:2 | G5:4 | F5:4 | D5:2 F5:2 | E5:3 r:1 |"
    + BATTLE_THEME + "C#5:1 E5:1 A5:2 | G5:1 E5:1 C#5:1 A4:1")


def _fill(t, bar, sn, toms):
    for i in range(4):
        t.hit("drums", sn, bar, 2 + i * 0.25, 0.35 + 0.1 * i)
    for i, tm in enumerate(toms):
        t.hit("drums", tm, bar, 3 + i * 0.25, 0.7)


def music_battle(rng, rate):
    t = Timeline(rate, 140, 24, rng)
    k, sn = kick(rate, rng), snare(rate, rng)
    ch, oh, cr = hat(rate, rng), hat(rate, rng, True), crash(rate, rng)
    toms = [tom(rate, rng, hz) for hz in (180.0, 150.0, 120.0, 95.0)]
    for bar, name in enumerate(BATTLE_CHORDS):
        voicing = BATTLE_VOICING[name]
        section_b = 8 <= bar < 16
        t.chord("strings", voicing, bar, 4.2, 1.0 if section_b else 0.7, cutoff=1800.0, attack=0.15)
        root = BATTLE_ROOT[name]
        for step, off in enumerate([0, 0, 12, 0, 0, 12, 0, 7]):
            t.note("bass", drive_bass, root + off, bar, step * 0.5, 0.45, 1.0 if step % 2 == 0 else 0.8)
        tones = sorted(voicing) + [min(voicing) + 12]
        for step, idx in enumerate([0, 2, 1, 3, 0, 2, 1, 2]):
            t.note("ostinato", harp, tones[idx], bar, step * 0.5, 0.7, 1.0 if step % 2 == 0 else 0.7)

        fill_bar = bar % 8 == 7
        if bar % 8 == 0:
            t.hit("drums", cr, bar, 0, 0.55)
        t.hit("drums", k, bar, 0, 1.0)
        t.hit("drums", k, bar, 1.5, 0.8)
        t.hit("drums", k, bar, 2, 0.9)
        if not fill_bar:
            t.hit("drums", k, bar, 2.75, 0.6)
        t.hit("drums", sn, bar, 1, 0.8)
        if fill_bar:
            _fill(t, bar, sn, toms)
        else:
            t.hit("drums", sn, bar, 3, 0.85)
        for step in range(8):
            if fill_bar and step >= 6:
                break
            sound = oh if step == 7 else ch
            t.hit("hats", sound, bar, step * 0.5, 0.55 if step % 2 else 0.35)
    t.melody("lead", brass_lead, BATTLE_MELODY, gain=0.9)
    return t.mixdown(
        levels={"strings": 0.32, "bass": 0.33, "ostinato": 0.22, "lead": 0.46, "drums": 0.6, "hats": 0.35},
        reverb_sends={"strings": 0.5, "ostinato": 0.35, "lead": 0.45, "drums": 0.12, "hats": 0.1},
        room=0.8, wet=0.28)


# ---------------------------------------------------------------- forest ambience, 40 s

def _slow(seconds, periods, t):
    # A smooth wander made of whole cycles of the loop, so it has the same value at both ends.
    return sum(math.sin(math.tau * (k * t / seconds) + 1.7 * k) / k for k in periods) / len(periods)


def _bird_chirps(rate, rng):
    # A run of quick sweeps, all up or all down, drifting in pitch as a real call does.
    count = rng.randint(3, 7)
    gap = rng.uniform(0.09, 0.16)
    length = rng.uniform(0.04, 0.08)
    base = rng.uniform(2400.0, 3600.0)
    span = rng.uniform(900.0, 1800.0) * (1 if rng.random() < 0.6 else -1)
    drift = rng.uniform(-0.04, 0.04)
    out = silence(samples(rate, count * gap + length + 0.05))
    for i in range(count):
        n = samples(rate, length)
        b = base * (1.0 + drift * i)
        f = lambda t, b=b: b + span * min(t / length, 1.0)
        v = 1.0 - 0.08 * i
        mix_into(out, mul(osc(rate, n, f), env_adsr(rate, n, 0.008, 0.01, 0.7, length * 0.5)),
                 samples(rate, gap * i), v)
    return out


def _bird_whistle(rate, rng):
    # Two or three clear notes with glides between them.
    notes = [rng.uniform(2600.0, 3400.0)]
    for _ in range(rng.randint(1, 2)):
        notes.append(notes[-1] * rng.uniform(0.72, 1.1))
    out = silence(samples(rate, 0.32 * len(notes) + 0.1))
    for i in range(len(notes)):
        a = notes[i]
        b = notes[i + 1] if i + 1 < len(notes) else a * 0.96
        d = rng.uniform(0.16, 0.26)
        n = samples(rate, d)
        tone = osc(rate, n, lambda t, a=a, b=b, d=d: a + (b - a) * (t / d) ** 2, vibrato=(30.0, 0.25))
        mix_into(out, mul(tone, env_adsr(rate, n, 0.03, 0.05, 0.8, 0.07)), samples(rate, 0.3 * i))
    return out


def _bird_trill(rate, rng):
    d = rng.uniform(0.4, 0.8)
    n = samples(rate, d)
    centre = rng.uniform(3300.0, 4200.0)
    speed = rng.uniform(18.0, 28.0)
    warble = osc(rate, n, lambda t: centre * (1.0 - 0.1 * t / d) + 450.0 * math.sin(math.tau * speed * t))
    am = osc(rate, n, speed)
    return mul([w * (0.6 + 0.4 * a) for w, a in zip(warble, am)], env_perc(rate, n, 0.06, d * 1.5))


def ambient_forest(rng, rate):
    seconds = 40.0
    n = samples(rate, seconds)
    # Wind: a band of noise whose colour and strength wander in whole cycles of the loop.
    base = loop_filter(lambda x: svf(x, rate, 160.0, 0.7, "high"), noise(n, rng), rate)
    wind = loop_filter(lambda x: svf(svf(x, rate, lambda t: 650.0 + 350.0 * _slow(seconds, (1, 2, 3), t), 0.9),
                                     rate, 1400.0, 0.6), base, rate)
    gust = [0.5 + 0.5 * _slow(seconds, (1, 3, 4), i / rate) for i in range(n)]
    wind = [w * (0.35 + 0.65 * g) for w, g in zip(wind, gust)]
    # Leaves: a soft hiss that swells with the gusts.
    leaves = loop_filter(lambda x: svf(x, rate, 4200.0, 0.9, "band"), noise(n, rng), rate)
    leaves = [v * (0.15 + 0.85 * g) ** 2 for v, g in zip(leaves, gust)]

    near = silence(n)
    far = silence(n)
    makers = [_bird_chirps, _bird_chirps, _bird_whistle, _bird_trill]
    at = rng.uniform(0.3, 1.5)
    while at < seconds:
        maker = makers[rng.randrange(len(makers))]
        repeats = rng.randint(1, 3)  # a bird often calls again after a short pause
        distant = rng.random() < 0.45
        for r in range(repeats):
            call = maker(rate, rng)
            mix_into(far if distant else near, call, samples(rate, at), rng.uniform(0.35, 0.6), wrap=True)
            at += len(call) / rate + rng.uniform(0.4, 1.2)
        at += rng.uniform(0.8, 4.0)
    near = loop_filter(lambda x: lowpass1(x, rate, 7000.0), near, rate)
    far = loop_filter(lambda x: lowpass1(x, rate, 3200.0), far, rate)
    verb = Reverb(rate, room=0.88, damp=0.5).process_loop([a + b for a, b in zip(near, far)], 6.0, rate)

    wind = scale(wind, 1.0 / max(map(abs, wind)))
    leaves = scale(leaves, 1.0 / max(map(abs, leaves)))
    out = [w * 0.55 + l * 0.1 + a * 0.6 + b * 0.25 + v * 0.45
           for w, l, a, b, v in zip(wind, leaves, near, far, verb)]
    return loop_filter(lambda x: dc_block(x, rate, 25.0), out, rate)


# name -> (maker(rng, rate), peak dBFS)
TRACKS = {
    "music_menu": (music_menu, -3.0),
    "music_battle": (music_battle, -2.0),
    "ambient_forest": (ambient_forest, -9.0),
}
