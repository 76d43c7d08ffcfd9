#!/usr/bin/env python3
"""Writes data/files/<code>/male_nicknames.txt and female_nicknames.txt from the reviewed name lists here,
or (--check) compares the committed files with what the lists give and checks them."""

import re
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
DATA = HERE.parent.parent / "data" / "files"
MIN_COUNT = 120
# Initials and letters of each language; a name outside its alphabet is a review slip.
LANGUAGES = {
    "en": {"alphabet": "abcdefghijklmnopqrstuvwxyz", "initials": "BCDFGHJKLMNPRSTW"},
    "ru": {"alphabet": "абвгдеёжзийклмнопрстуфхцчшщъыьэюя", "initials": "БВГДКЛМНПРСТ"},
}
GENDERS = ("male", "female")


def read_list(path):
    lines = path.read_text(encoding="utf-8").splitlines()
    return [line.strip() for line in lines if line.strip() and not line.startswith("#")]


def stable_hash(text):
    # Fixed over runs and machines (Python's own hash of a text is salted per process).
    value = 0
    for position, char in enumerate(text, 1):
        value = (value * 31 + ord(char) * position) % 1_000_003
    return value


def nicknames(names, initials):
    result = []
    for name in names:
        h = stable_hash(name)
        result.append(name)
        result.append(f"{name.lower()}{10 + h % 90}")
        result.append(f"{name} {initials[h % len(initials)]}.")
    return result


def build(code):
    language = LANGUAGES[code]
    return {g: nicknames(read_list(HERE / f"{code}_{g}.txt"), language["initials"]) for g in GENDERS}


def problems(code, lists, blocked):
    found = []
    alphabet = set(LANGUAGES[code]["alphabet"])
    for gender, names in lists.items():
        where = f"{code}/{gender}_nicknames.txt"
        if len(names) < MIN_COUNT:
            found.append(f"{where}: {len(names)} names, at least {MIN_COUNT} needed")
        seen = set()
        for name in names:
            key = name.casefold()
            if key in seen:
                found.append(f"{where}: '{name}' twice")
            seen.add(key)
            letters = [c for c in key if c.isalpha()]
            if any(c not in alphabet for c in letters):
                found.append(f"{where}: '{name}' has letters outside the alphabet")
            for token in re.findall(r"[^\W\d_]+", key):
                if token in blocked:
                    found.append(f"{where}: '{name}' holds the blocked word '{token}'")
    male = {n.casefold() for n in lists["male"]}
    for name in lists["female"]:
        if name.casefold() in male:
            found.append(f"{code}: '{name}' is in both lists")
    return found


def main(argv):
    check = "--check" in argv
    blocked = {w.casefold() for w in read_list(HERE / "blocklist.txt")}
    failures = []
    outputs = {}
    for code in LANGUAGES:
        lists = build(code)
        failures += problems(code, lists, blocked)
        for gender, names in lists.items():
            outputs[DATA / code / f"{gender}_nicknames.txt"] = "".join(n + "\n" for n in names)
    for path, text in outputs.items():
        if check and (not path.exists() or path.read_text(encoding="utf-8") != text):
            failures.append(f"{path.relative_to(DATA)}: differs from the reviewed lists (run without --check)")
    if failures:
        print("\n".join(failures), file=sys.stderr)
        return 1
    if not check:
        for path, text in outputs.items():
            temporary = path.with_suffix(".tmp")
            temporary.write_text(text, encoding="utf-8")
            temporary.replace(path)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
