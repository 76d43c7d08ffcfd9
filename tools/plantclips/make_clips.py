#!/usr/bin/env python3
"""Writes the plant video clips (data/assets/Plants/Videos/*.clip) from the committed plant tables.

Each clip is our JSON clip format: a length in seconds, a frame size, and layers of shapes (ellipse,
roundedRect, polygon), each with keyframes of position, scale, rotation, colour and alpha; between two keys
the values move linearly or eased ("ease" of the earlier key). Per plant, level and kind a stylised plant in
its rarity's colour, sized by level: Idle sways, Sunbathing shows a sun with rays, Music floats notes; the
transitions move between the poses, and Grow(N) runs from Idle(N-1) to Idle(N). A looping clip's last key
equals its first, and a transition starts on its source loop's first frame and ends on its target's.
Deterministic; --check compares the committed files and the seam rules without writing.
"""
import csv
import json
import math
import pathlib
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]
TABLES = ROOT / "data" / "resources" / "Plants"
OUT = ROOT / "data" / "assets" / "Plants" / "Videos"
SIZE = 512
LEVELS = 7
LENGTHS = {"Idle": 3.0, "Sunbathing": 3.0, "Music": 2.4, "Grow": 2.5, "IdleToSunbathing": 2.0,
           "IdleToMusic": 2.0, "SunbathingToIdle": 2.0, "MusicToIdle": 2.0}
LEAF = "#4F9A5A"
STEM = "#3E7A47"
POT = "#C9744A"
SUN = "#FFD45C"
NOTE = "#F4F1EA"
ACCENTS = ("#FFF3C4", "#FFD6E0", "#FFE1B3", "#E8F7FF", "#FFF0F5", "#FDFD96")
LIMIT_BYTES = 3 * 1024 * 1024


def r(value):
    return round(value, 1)


def size_of(level):
    return 0.55 + 0.075 * (level - 1)


def plant_layers(colour, accent, k, sway, lift=0.0):
    """The plant's layers at size k, swaying by sway (-1 to 1) and lifted by lift pixels."""
    stem_h = 220 * k
    top = 395 - stem_h - lift
    dx = 14 * sway * k
    return {
        "pot": {"shape": "roundedRect", "size": [170, 120], "radius": 22, "position": [256, 440],
                "rotation": 0, "colour": POT},
        "stem": {"shape": "roundedRect", "size": [22, r(stem_h)], "radius": 11,
                 "position": [r(256 + dx / 2), r(395 - stem_h / 2 - lift)], "rotation": r(4 * sway),
                 "colour": STEM},
        "leafLeft": {"shape": "ellipse", "size": [r(110 * k), r(46 * k)],
                     "position": [r(256 - 52 * k + dx * 0.6), r(395 - stem_h * 0.45 - lift)],
                     "rotation": r(-28 + 6 * sway), "colour": LEAF},
        "leafRight": {"shape": "ellipse", "size": [r(110 * k), r(46 * k)],
                      "position": [r(256 + 52 * k + dx * 0.6), r(395 - stem_h * 0.6 - lift)],
                      "rotation": r(28 + 6 * sway), "colour": LEAF},
        "head": {"shape": "ellipse", "size": [r(130 * k), r(130 * k)], "position": [r(256 + dx), r(top)],
                 "rotation": 0, "colour": colour},
        "centre": {"shape": "ellipse", "size": [r(48 * k), r(48 * k)], "position": [r(256 + dx), r(top)],
                   "rotation": 0, "colour": accent},
    }


def sun_layers(shine):
    rays = []
    for i in range(16):
        angle = math.pi * i / 8
        radius = 92 if i % 2 == 0 else 62
        rays.append([r(radius * math.cos(angle)), r(radius * math.sin(angle))])
    return {
        "rays": {"shape": "polygon", "points": rays, "position": [104, 104], "rotation": 0, "colour": SUN,
                 "alpha": r(0.7 * shine)},
        "sun": {"shape": "ellipse", "size": [96, 96], "position": [104, 104], "rotation": 0, "colour": SUN,
                "alpha": r(shine)},
    }


def note_layers(phase, visible):
    notes = {}
    for i in range(3):
        p = (phase + i / 3) % 1.0
        alpha = visible * math.sin(math.pi * p)
        notes["note%d" % i] = {"shape": "ellipse", "size": [34, 26],
                               "position": [r(370 + 40 * math.sin(2 * math.pi * (p + i))), r(300 - 180 * p)],
                               "rotation": -20, "colour": NOTE, "alpha": r(alpha)}
    return notes


def frame(plant, extras=None):
    layers = dict(plant)
    layers.update(extras or {})
    return layers


def clip(kind, frames, eases=None, base=None):
    """Layers keyed over the given (time, layers) frames; every layer appears in every frame. A layer's size
    is that of `base` (default: the first frame), and each key scales it to the frame's size."""
    length = LENGTHS[kind]
    base = base or frames[0][1]
    layers = []
    for name in frames[0][1]:
        fixed = base[name]
        layer = {"name": name, "shape": fixed["shape"]}
        for piece in ("size", "radius", "points"):
            if piece in fixed:
                layer[piece] = fixed[piece]
        keys = []
        for index, (t, state) in enumerate(frames):
            s = state[name]
            scale = [1, 1]
            if "size" in fixed and s["size"] != fixed["size"]:
                scale = [round(s["size"][0] / fixed["size"][0], 4), round(s["size"][1] / fixed["size"][1], 4)]
            keys.append({"time": round(t * length, 3), "position": s["position"], "scale": scale,
                         "rotation": s["rotation"], "colour": s["colour"], "alpha": s.get("alpha", 1),
                         "ease": (eases or {}).get(index, "easeInOut")})
        layer["keys"] = keys
        layers.append(layer)
    return {"length": length, "width": SIZE, "height": SIZE, "layers": layers}


def with_all(state, names_from):
    """The state with invisible copies of the layers it lacks, so a clip keys every layer throughout."""
    out = dict(state)
    for name, layer in names_from.items():
        if name not in out:
            hidden = dict(layer)
            hidden["alpha"] = 0
            out[name] = hidden
    return out


def clips_of(colour, accent, level):
    k = size_of(level)
    idle = lambda sway, lift=0.0: plant_layers(colour, accent, k, sway, lift)
    sun_on, sun_off = sun_layers(1.0), sun_layers(0.0)
    notes_off = note_layers(0.0, 0.0)
    rest = frame(idle(0))
    sunny_rest = frame(idle(0), sun_on)
    musical_rest = frame(idle(0), note_layers(0.0, 0.0))
    result = {
        "Idle": clip("Idle", [(0, rest), (0.25, frame(idle(1))), (0.5, rest), (0.75, frame(idle(-1))),
                              (1, rest)]),
        "Sunbathing": clip("Sunbathing", [(0, sunny_rest), (0.5, frame(idle(0.5, 6), sun_layers(0.8))),
                                          (1, sunny_rest)]),
        "Music": clip("Music", [(i / 6, frame(idle(math.sin(2 * math.pi * i / 3)),
                                              note_layers(i / 6, 0.0 if i in (0, 6) else 1.0)))
                                for i in range(7)]),
        "IdleToSunbathing": clip("IdleToSunbathing", [(0, frame(idle(0), sun_off)),
                                                      (0.5, frame(idle(0.3, 10), sun_layers(0.5))),
                                                      (1, sunny_rest)]),
        "SunbathingToIdle": clip("SunbathingToIdle", [(0, sunny_rest),
                                                      (0.5, frame(idle(-0.3, 10), sun_layers(0.5))),
                                                      (1, frame(idle(0), sun_off))]),
        "IdleToMusic": clip("IdleToMusic", [(0, frame(idle(0), notes_off)), (0.5, frame(idle(0, 16), notes_off)),
                                            (1, musical_rest)]),
        "MusicToIdle": clip("MusicToIdle", [(0, musical_rest), (0.5, frame(idle(0, 16), notes_off)),
                                            (1, frame(idle(0), notes_off))]),
    }
    if level > 1:
        before = plant_layers(colour, accent, size_of(level - 1), 0)
        middle = plant_layers(colour, accent, k * 1.06, 0, 8)
        result["Grow"] = grow_clip(before, middle, rest)
    return result


def grow_clip(before, middle, after):
    """Sized as the level it grows into, so its last frame is that level's Idle exactly."""
    return clip("Grow", [(0, before), (0.6, middle), (1, after)], base=after)


def visible_state(data, at_end):
    """The visible layers' values at the clip's first or last key, by layer name; sizes as drawn."""
    state = {}
    for layer in data["layers"]:
        key = layer["keys"][-1 if at_end else 0]
        if key["alpha"] > 0:
            size = None
            if "size" in layer:
                size = [layer["size"][0] * key["scale"][0], layer["size"][1] * key["scale"][1]]
            else:
                assert key["scale"] == [1, 1]
            state[layer["name"]] = (key["position"], key["rotation"], key["colour"], key["alpha"], size)
    return state


def near(a, b):
    """Equal but for sizes within half a pixel: a growth starts on the level before up to its scale's rounding."""
    if a.keys() != b.keys():
        return False
    for name in a:
        if a[name][:4] != b[name][:4]:
            return False
        if (a[name][4] is None) != (b[name][4] is None):
            return False
        if a[name][4] is not None and any(abs(x - y) > 0.5 for x, y in zip(a[name][4], b[name][4])):
            return False
    return True


def check_seams(name, clips):
    problems = []
    for loop in ("Idle", "Sunbathing", "Music"):
        if visible_state(clips[loop], False) != visible_state(clips[loop], True):
            problems.append("%s %s: last frame differs from its first" % (name, loop))
    for source, target in (("Idle", "Sunbathing"), ("Sunbathing", "Idle"), ("Idle", "Music"), ("Music", "Idle")):
        moving = clips[source + "To" + target]
        if visible_state(moving, False) != visible_state(clips[source], False):
            problems.append("%s %sTo%s: does not start on %s" % (name, source, target, source))
        if visible_state(moving, True) != visible_state(clips[target], False):
            problems.append("%s %sTo%s: does not end on %s" % (name, source, target, target))
    return problems


def read_csv(name):
    with open(TABLES / (name + ".csv"), newline="", encoding="utf-8") as handle:
        return list(csv.reader(handle))[1:]


def build():
    colours = {row[0]: row[2] for row in read_csv("PlantRaritiesConfig")}
    files = {}
    problems = []
    for index, row in enumerate(read_csv("PlantsConfig")):
        plant_id, rarity = row[0], row[2]
        accent = ACCENTS[index % len(ACCENTS)]
        previous = None
        for level in range(1, LEVELS + 1):
            clips = clips_of(colours[rarity], accent, level)
            problems += check_seams("%s-%d" % (plant_id, level), clips)
            if previous is not None and not near(visible_state(clips["Grow"], False), visible_state(previous, False)):
                problems.append("%s-%d Grow: does not start on the level before" % (plant_id, level))
            if "Grow" in clips and visible_state(clips["Grow"], True) != visible_state(clips["Idle"], False):
                problems.append("%s-%d Grow: does not end on its level's Idle" % (plant_id, level))
            for kind, data in clips.items():
                text = json.dumps(data, separators=(",", ":"), ensure_ascii=False) + "\n"
                files["%s-%d-%s.clip" % (plant_id, level, kind)] = text
            previous = clips["Idle"]
    total = sum(len(text.encode("utf-8")) for text in files.values())
    if total > LIMIT_BYTES:
        problems.append("the clips take %d bytes, over %d" % (total, LIMIT_BYTES))
    return files, problems, total


def main(argv):
    check = "--check" in argv
    files, problems, total = build()
    for problem in problems:
        print(problem, file=sys.stderr)
    if problems:
        return 1
    if check:
        stale = [name for name, text in files.items()
                 if not (OUT / name).exists() or (OUT / name).read_text(encoding="utf-8") != text]
        extra = [p.name for p in OUT.glob("*.clip") if p.name not in files] if OUT.exists() else []
        for name in stale + extra:
            print("out of date: " + name, file=sys.stderr)
        return 1 if stale or extra else 0
    OUT.mkdir(parents=True, exist_ok=True)
    for old in OUT.glob("*.clip"):
        if old.name not in files:
            old.unlink()
    for name, text in files.items():
        (OUT / name).write_text(text, encoding="utf-8")
    print("%d clips, %d bytes" % (len(files), total))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
