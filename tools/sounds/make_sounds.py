#!/usr/bin/env python3
"""Synthesises the game's short interface sounds, its calm music loop and the plant's music and watering
loops as WAV files and writes the sound list beside them.

Writes data/files/sounds/<name>.wav (mono, 16-bit, 22050 Hz) and data/files/sounds.json. Standard
library only; the output is the same on every run. --check compares the committed files and the loops'
seams without writing.
"""

import io
import json
import math
import pathlib
import struct
import sys
import wave

RATE = 22050
ROOT = pathlib.Path(__file__).resolve().parents[2]
DATA = ROOT / "data" / "files"


def tone(freq_from, freq_to, seconds, decay, shape="sine", volume=0.5):
    """A tone gliding between two frequencies, with an exponential decay and a short attack."""
    count = int(RATE * seconds)
    phase = 0.0
    samples = []
    for i in range(count):
        t = i / count
        freq = freq_from + (freq_to - freq_from) * t
        phase += 2 * math.pi * freq / RATE
        if shape == "square":
            wave_value = 1.0 if math.sin(phase) >= 0 else -1.0
            wave_value *= 0.5
        else:
            wave_value = math.sin(phase) + 0.25 * math.sin(2 * phase)
        attack = min(1.0, i / (RATE * 0.004))
        release = min(1.0, (count - i) / (RATE * 0.006))
        samples.append(volume * wave_value * math.exp(-decay * t) * attack * release)
    return samples


def sequence(*parts):
    samples = []
    for part in parts:
        samples.extend(part)
    return samples


SOUNDS = {
    "click": tone(1800, 1500, 0.03, 6),
    "letter": tone(1200, 1250, 0.04, 4),
    "popup_show": tone(500, 900, 0.12, 2),
    "popup_hide": tone(900, 500, 0.12, 2),
    "coin": sequence(tone(1320, 1320, 0.06, 1), tone(1760, 1760, 0.09, 3)),
    "hint": sequence(tone(880, 1320, 0.09, 1, volume=0.4), tone(1320, 1760, 0.09, 3, volume=0.4)),
    "word_found": sequence(tone(660, 660, 0.1, 1), tone(990, 990, 0.15, 3)),
    "wrong_word": tone(180, 150, 0.2, 3, shape="square", volume=0.35),
    "firefly_to_sphere": sequence(
        tone(1568, 2093, 0.18, 2, volume=0.3), tone(2093, 2637, 0.25, 5, volume=0.25)
    ),
    "fireflies_release": sequence(
        tone(2637, 1568, 0.3, 1, volume=0.3), tone(2093, 1047, 0.45, 3, volume=0.25)
    ),
    # A rising whoosh as a rocket leaves, and a short burst as it opens its cell.
    "rocket_start": sequence(
        tone(220, 700, 0.22, 0.5, shape="square", volume=0.18), tone(700, 1900, 0.16, 3, volume=0.3)
    ),
    "rocket_finish": sequence(tone(1700, 800, 0.07, 2, volume=0.4), tone(1250, 1250, 0.12, 5, volume=0.3)),
    "level_complete": sequence(
        tone(523, 523, 0.12, 1), tone(659, 659, 0.12, 1), tone(784, 784, 0.12, 1), tone(1047, 1047, 0.3, 3)
    ),
}


def note_frequency(semitones_from_a4):
    return 440.0 * 2 ** (semitones_from_a4 / 12)


def music_loop():
    """Twelve seconds that repeat without a seam: four soft chords, each swelling in and out, under a slow
    arpeggio whose notes ring out before their chord ends, so the end meets the start in silence."""
    chord_seconds = 3.0
    # A minor, F major, C major, G major, as semitones from A4.
    chords = [(-12, -9, -5), (-16, -12, -9), (-21, -17, -14), (-14, -10, -7)]
    count = int(RATE * chord_seconds)
    samples = []
    for chord in chords:
        pad = [0.0] * count
        for step, semitones in enumerate(chord):
            freq = note_frequency(semitones)
            for i in range(count):
                t = i / RATE
                swell = math.sin(math.pi * i / count) ** 2
                pad[i] += 0.07 * swell * (math.sin(2 * math.pi * freq * t) + 0.3 * math.sin(4 * math.pi * freq * t))
        arpeggio = [chord[0] + 12, chord[1] + 12, chord[2] + 12, chord[1] + 12]
        note_count = int(RATE * 0.75)
        for index in range(3):
            freq = note_frequency(arpeggio[index % len(arpeggio)])
            start = index * note_count
            for i in range(note_count):
                t = i / RATE
                attack = min(1.0, i / (RATE * 0.02))
                ring = math.exp(-4.0 * i / note_count) * min(1.0, (note_count - i) / (RATE * 0.05))
                pad[start + i] += 0.09 * attack * ring * math.sin(2 * math.pi * freq * t)
        samples.extend(pad)
    return samples


def plant_music_loop():
    """Eight seconds played while the plant listens to music: a music-box melody over a soft drone, every
    note decayed before the bar ends and the drone breathing in and out once, so the loop meets itself in
    silence."""
    seconds = 8.0
    count = int(RATE * seconds)
    samples = [0.0] * count
    # D major pentatonic, as semitones from A4, one note per half second.
    melody = [5, 9, 12, 16, 14, 12, 9, 12, 5, 7, 9, 12, 9, 7, 5, None]
    note_count = int(RATE * 0.5)
    for index, semitones in enumerate(melody):
        if semitones is None:
            continue
        freq = note_frequency(semitones)
        start = index * note_count
        length = min(int(RATE * 0.9), count - start)
        for i in range(length):
            t = i / RATE
            attack = min(1.0, i / (RATE * 0.005))
            ring = math.exp(-5.0 * t) * min(1.0, (length - i) / (RATE * 0.05))
            bell = math.sin(2 * math.pi * freq * t) + 0.2 * math.sin(2 * math.pi * 3 * freq * t)
            samples[start + i] += 0.12 * attack * ring * bell
    for semitones in (-19, -12):
        freq = note_frequency(semitones)
        for i in range(count):
            breath = math.sin(math.pi * i / count) ** 2
            samples[i] += 0.05 * breath * math.sin(2 * math.pi * freq * i / RATE)
    return samples


def plant_watering_loop():
    """Four seconds of water drops falling on leaves, for the sunbathing plant: short rising blips at uneven
    times, each gone before the next, the last well before the end, so the loop meets itself in silence."""
    seconds = 4.0
    samples = [0.0] * int(RATE * seconds)
    drops = [(0.10, 620), (0.55, 880), (0.80, 700), (1.45, 960), (1.90, 660), (2.30, 820), (2.95, 740),
             (3.35, 900)]
    for start_seconds, freq in drops:
        drop = tone(freq, freq * 2.2, 0.07, 5, volume=0.3)
        start = int(RATE * start_seconds)
        for i, value in enumerate(drop):
            samples[start + i] += value
    return samples


# Sounds that loop while they play.
LOOPS = {"music": music_loop(), "plant_music": plant_music_loop(), "plant_watering": plant_watering_loop()}
# A loop's last sample this close to its first repeats without an audible click.
SEAM_TOLERANCE = 0.01


def wav_bytes(samples):
    frames = b"".join(struct.pack("<h", max(-32767, min(32767, round(s * 32767)))) for s in samples)
    buffer = io.BytesIO()
    with wave.open(buffer, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(frames)
    return buffer.getvalue()


def outputs():
    files = {}
    listing = []
    for name, samples in {**SOUNDS, **LOOPS}.items():
        files[pathlib.Path("sounds") / f"{name}.wav"] = wav_bytes(samples)
        listing.append({"name": name, "Ext": "wav", "Type": 20, "Caching": True})
    files[pathlib.Path("sounds.json")] = (json.dumps(listing, indent=2) + "\n").encode("utf-8")
    return files


def seam_problems():
    return [
        f"{name}: the loop ends at {samples[-1]:.4f} but starts at {samples[0]:.4f}"
        for name, samples in LOOPS.items()
        if abs(samples[-1] - samples[0]) > SEAM_TOLERANCE
    ]


def main(argv):
    files = outputs()
    if "--check" in argv:
        problems = seam_problems()
        for relative, data in files.items():
            path = DATA / relative
            if not path.is_file() or path.read_bytes() != data:
                problems.append(f"{relative} differs from what this script writes")
        for problem in problems:
            print(problem, file=sys.stderr)
        return 1 if problems else 0
    for relative, data in files.items():
        path = DATA / relative
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(data)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
