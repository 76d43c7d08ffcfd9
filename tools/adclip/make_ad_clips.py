#!/usr/bin/env python3
"""Writes the staged boards of the advertising clip, one scene file per language:
data/resources/AdClip/<code>.json.

A scene is a 5 x 5 board of letters. Two of the language's game words lie on it: a five-letter word along
the top row and a four-letter word down the middle column below it; the other cells carry the letters of
further game words, row by row, so the board reads like a real one. The hand rests below the board, moves
onto the first word, presses, drags through it one cell at a time, lifts, does the same on the second word
and leaves; then the board goes and the game's title ("kvx_game_title" of the terms table) appears cell by
cell. Timings are in seconds from the clip's start; hand points are in cell units (column, row) with row 0
at the top, so the player lays them out on its own board. Sounds name clips of data/files/sounds.

The words are picked by a fixed rule (of the most common game words of the length, the one with the least
CRC of the language code and the word), so every run writes the same bytes, and blocking some other word
leaves the pick as it was. --check compares the committed files without writing.
"""
import csv
import json
import os
import pathlib
import sys
import zlib

ROOT = pathlib.Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools" / "wordlists"))

import build_wordlists as bw  # noqa: E402

LANGUAGES = ("ru", "en", "de", "id", "pt-BR")
TERMS = ROOT / "data" / "resources" / "Localization" / "terms.csv"
COMMON_WORDS = 40
OUT = ROOT / "data" / "resources" / "AdClip"
SIZE = 5
FIRST_LENGTH = 5
SECOND_LENGTH = 4
SECOND_COLUMN = 2

# Seconds: the hand's way onto a word, one cell of a drag, the pause after a release.
APPROACH = 0.8
STEP = 0.32
PRESS = 0.15
REST = 0.5
TITLE_HOLD = 3.0
# Where the hand waits, in cell units: below the board, right of its centre.
HAND_HOME = (3.6, 6.4)

TITLE_BACKGROUND = "#F2B33D"
TITLE_FOREGROUND = "#FFF4DC"


def title_of(code):
    with open(TERMS, encoding="utf-8", newline="") as f:
        for row in csv.DictReader(f):
            if row["Term"] == "kvx_game_title":
                return row[code].upper()
    raise bw.BuildError("no kvx_game_title term in " + str(TERMS))


def game_words(code, key):
    text = bw.read_scrambled(os.path.join(bw.DATA_DIR, code, bw.GAME_WORDS_FILE), key)
    return bw.parse_game_words_text(text)


def pick(words, length, code, skip=()):
    # Plain letters only: a word with a hyphen or a space would not read as one on the cells. The lists run
    # from the most common word, which is what a clip should show.
    fitting = [w for w in words.get(length, []) if w.isalpha() and w not in skip][:COMMON_WORDS]
    if not fitting:
        raise bw.BuildError(f"{code}: no game word of {length} letters")
    return min(fitting, key=lambda w: zlib.crc32(f"{code}/{w}".encode("utf-8")))


def filler(words, code, count, skip):
    """Letters of further game words, in a fixed order, enough for `count` cells."""
    pool = sorted(w for n in (3, 4, 5) for w in words.get(n, []) if w.isalpha() and w not in skip)
    start = zlib.crc32((code + "/fill").encode("ascii")) % len(pool)
    letters = []
    index = start
    while len(letters) < count:
        letters.extend(pool[index % len(pool)])
        index += 7
    return letters[:count]


def board(first, second, fill):
    cells = [[None] * SIZE for _ in range(SIZE)]
    for column, letter in enumerate(first):
        cells[0][column] = letter
    for offset, letter in enumerate(second):
        cells[1 + offset][SECOND_COLUMN] = letter
    rest = iter(fill)
    return ["".join(c if c is not None else next(rest) for c in row).upper() for row in cells]


def drag(path, start):
    """Hand keys and the press and release times of one word dragged from `start` seconds."""
    keys = [{"time": round(start, 3), "x": path[0][0], "y": path[0][1]}]
    time = start + PRESS
    for x, y in path[1:]:
        time += STEP
        keys.append({"time": round(time, 3), "x": x, "y": y})
    release = time + STEP / 2
    keys.append({"time": round(release, 3), "x": path[-1][0], "y": path[-1][1]})
    return keys, {"press": round(start, 3), "unpress": round(release, 3)}


def scene(code, key):
    words = game_words(code, key)
    first = pick(words, FIRST_LENGTH, code)
    second = pick(words, SECOND_LENGTH, code, skip={first})
    fill = filler(words, code, SIZE * SIZE - FIRST_LENGTH - SECOND_LENGTH, {first, second})
    hand = [{"time": 0.0, "x": HAND_HOME[0], "y": HAND_HOME[1]}]
    presses = []
    time = APPROACH
    for path in ([(c, 0) for c in range(FIRST_LENGTH)],
                 [(SECOND_COLUMN, 1 + r) for r in range(SECOND_LENGTH)]):
        keys, press = drag(path, time)
        hand.extend(keys)
        presses.append(press)
        time = press["unpress"] + REST + APPROACH
    leave = presses[-1]["unpress"] + REST
    hand.append({"time": round(leave + APPROACH, 3), "x": HAND_HOME[0], "y": HAND_HOME[1]})
    hide = round(leave + APPROACH + 0.2, 3)
    title = round(hide + 0.4, 3)
    return {
        "language": code,
        "words": [first.upper(), second.upper()],
        "columns": SIZE,
        "rows": SIZE,
        "board": board(first, second, fill),
        "title": title_of(code),
        "enableWordBadge": True,
        "enableMusic": True,
        "musicVolume": 0.6,
        "titleBackgroundColor": TITLE_BACKGROUND,
        "titleForegroundColor": TITLE_FOREGROUND,
        "sounds": {"cellClick": "letter", "foundWord": "word_found", "titleAppearance": "level_complete",
                   "music": "music"},
        "hand": hand,
        "presses": presses,
        "hideGridAt": hide,
        "titleAt": title,
        "length": round(title + TITLE_HOLD, 3),
    }


def build():
    key = bw.read_scramble_key()
    return {code + ".json": json.dumps(scene(code, key), ensure_ascii=False, indent=2) + "\n"
            for code in LANGUAGES}


def main(argv):
    try:
        files = build()
    except bw.BuildError as error:
        print(error, file=sys.stderr)
        return 1
    if "--check" in argv:
        stale = [name for name, text in files.items()
                 if not (OUT / name).exists() or (OUT / name).read_text(encoding="utf-8") != text]
        for name in stale:
            print("out of date: " + name, file=sys.stderr)
        return 1 if stale else 0
    OUT.mkdir(parents=True, exist_ok=True)
    for name, text in files.items():
        (OUT / name).write_text(text, encoding="utf-8")
    print("%d scenes" % len(files))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
