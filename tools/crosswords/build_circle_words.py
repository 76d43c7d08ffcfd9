#!/usr/bin/env python3
"""Builds the circle-crossword word files of every game language.

For each language it writes data/files/<code>/levels_v3.txt (the regular levels, easiest first),
calendar.txt (one level a day of a leap year) and parts.txt (the extra words the levels' circles can
spell), scrambled as the other word files, from the language's committed frequencies.txt and
game_words.txt, its base words in tools/crosswords/base_words and its block lists in
tools/wordlists/blocklists and tools/crosswords/blocklists.

    tools/crosswords/build_circle_words.py            # build every language (or name codes)
    tools/crosswords/build_circle_words.py --check    # rebuild in memory, compare and check the rules
"""

import argparse
import itertools
import os
import random
import sys
import zlib
from dataclasses import dataclass, field

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "wordlists"))

import build_base_words  # noqa: E402
import build_wordlists as bw  # noqa: E402
import languages  # noqa: E402

BLOCK_DIR = os.path.join(HERE, "blocklists")

LEVELS_FILE = "levels_v3.txt"
CALENDAR_FILE = "calendar.txt"
PARTS_FILE = "parts.txt"
CODES = ("ru", "en", "de", "id", "pt-BR")

MIN_WORD = 3
MIN_CIRCLE = 4
MAX_CIRCLE = 7
LEVEL_COUNT = 1500
CALENDAR_COUNT = 366
MAX_PARTS = 60000


@dataclass(frozen=True)
class Band:
    """Levels first..last (inclusive; None: to the end) of circles of these sizes with this many words."""
    first: int
    last: int | None
    sizes: tuple
    min_words: int
    max_words: int


LEVEL_BANDS = (
    Band(0, 9, (4,), 3, 3),
    Band(10, 49, (5,), 3, 4),
    Band(50, 199, (6,), 4, 5),
    Band(200, None, (6, 7), 5, 7),
)
CALENDAR_BAND = Band(0, None, (5, 6, 7), 4, 6)


@dataclass
class Sources:
    """What a language's files give: the dictionary with frequencies, the game words, the block list,
    the other base-form words with their frequencies and the words no circle level may show."""
    alphabet: frozenset
    frequencies: dict
    game_words: frozenset
    block: bw.BlockList
    base_words: dict = field(default_factory=dict)
    level_block: bw.BlockList = field(default_factory=bw.BlockList)

    def blocks(self, word):
        return self.block.blocks(word) or self.level_block.blocks(word)

    def level_word(self, word):
        return word in self.game_words or word in self.base_words


@dataclass(frozen=True)
class Line:
    letters: str
    words: tuple

    def text(self):
        return " ".join((self.letters,) + self.words)


def key_of(word):
    return "".join(sorted(word))


def fast_unscramble(stored, key):
    # The per-position shift repeats every 256 bytes, so each residue class is one byte translation.
    plain = bytearray(stored)
    for residue in range(256):
        shift = (residue + key) & 0xFF
        table = bytes((b - shift) & 0xFF for b in range(256))
        plain[residue::256] = plain[residue::256].translate(table)
    return bytes(plain)


def read_text(path, key):
    try:
        with open(path, "rb") as f:
            return fast_unscramble(f.read(), key).decode("utf-8")
    except (OSError, UnicodeDecodeError) as error:
        raise bw.BuildError(f"cannot read {path}: {error}") from error


def read_sources(code, key, data_dir=bw.DATA_DIR, base_dir=build_base_words.BASE_DIR, block_dir=BLOCK_DIR):
    lang = languages.by_code(code)
    folder = os.path.join(data_dir, code)
    frequencies = {}
    # Only words a circle can hold matter, which keeps the million-form dictionaries small here.
    for line in read_text(os.path.join(folder, bw.FREQUENCIES_FILE), key).splitlines():
        word, _, rest = line.partition("\t")
        if MIN_WORD <= len(word) <= MAX_CIRCLE and word not in frequencies:
            try:
                frequencies[word] = int(rest)
            except ValueError:
                frequencies[word] = 0
    game = bw.parse_game_words_text(read_text(os.path.join(folder, bw.GAME_WORDS_FILE), key))
    game_words = frozenset(w for words in game.values() for w in words)
    level_block = bw.read_block_list(lang, os.path.join(block_dir, code + ".txt"))
    return Sources(lang.alphabet, frequencies, game_words, bw.read_block_list(lang),
                   build_base_words.read_base_words(code, base_dir), level_block)


def level_word_pool(sources):
    """Words a level may hold: game words and base words of 3 to 7 letters, not blocked, by commonness."""
    pool = {}
    for word in sorted(sources.game_words | sources.base_words.keys()):
        if not MIN_WORD <= len(word) <= MAX_CIRCLE or sources.blocks(word):
            continue
        if all(ch in sources.alphabet for ch in word):
            # A base word's commonness also counts its forms; a translation's (below 0) follows the ranked words.
            pool[word] = sources.base_words.get(word, sources.frequencies.get(word, 0))
    return pool


def sub_keys(letters):
    """The sorted-letter keys of every multiset of at least 3 of the letters."""
    ordered = sorted(letters)
    return {"".join(c) for size in range(MIN_WORD, len(ordered) + 1)
            for c in itertools.combinations(ordered, size)}


def commonness(pool, word):
    return (-pool[word], word)


def circle_order(word, dictionary):
    """The letters in a fixed scrambled order that spells no dictionary word, or None."""
    letters = list(word)
    generator = random.Random(zlib.crc32(word.encode("utf-8")))
    for _ in range(64):
        generator.shuffle(letters)
        candidate = "".join(letters)
        if candidate not in dictionary:
            return candidate
    for permutation in itertools.permutations(sorted(word)):
        candidate = "".join(permutation)
        if candidate not in dictionary:
            return candidate
    return None


def make_line(base, sources, pool, index, dictionary, band):
    """The level of a circle word within the band's word counts, or None."""
    others = sorted({w for k in sub_keys(base) for w in index.get(k, ()) if w != base},
                    key=lambda w: (w not in sources.game_words, commonness(pool, w)))
    if len(others) + 1 < band.min_words:
        return None
    letters = circle_order(base, dictionary)
    if letters is None:
        return None
    chosen = [base] + others[:band.max_words - 1]
    chosen.sort(key=lambda w: (-len(w), w != base, commonness(pool, w)))
    return Line(letters, tuple(chosen))


def fill_band(band, count, sources, pool, index, dictionary, used):
    # Nouns make the circles first, then the commonest other words; the band then runs commonest first.
    bases = sorted((w for w in pool if len(w) in band.sizes),
                   key=lambda w: (w not in sources.game_words, commonness(pool, w)))
    chosen = []
    for base in bases:
        if len(chosen) == count:
            break
        if key_of(base) in used:
            continue
        line = make_line(base, sources, pool, index, dictionary, band)
        if line is not None:
            used.add(key_of(base))
            chosen.append((base, line))
    if len(chosen) < count:
        raise bw.BuildError(f"only {len(chosen)} circles of {band.sizes} letters with {band.min_words} to "
                            f"{band.max_words} words, {count} needed")
    chosen.sort(key=lambda pair: commonness(pool, pair[0]))
    return [line for _, line in chosen]


def build(sources):
    """(levels, calendar, parts) of a language."""
    pool = level_word_pool(sources)
    index = {}
    for word in sorted(pool, key=lambda w: commonness(pool, w)):
        index.setdefault(key_of(word), []).append(word)
    dictionary = sources.frequencies.keys() | sources.game_words
    used = set()
    levels = []
    for band in LEVEL_BANDS:
        last = LEVEL_COUNT - 1 if band.last is None else band.last
        levels += fill_band(band, last - band.first + 1, sources, pool, index, dictionary, used)
    calendar = fill_band(CALENDAR_BAND, CALENDAR_COUNT, sources, pool, index, dictionary, used)
    return levels, calendar, parts_of(levels + calendar, sources)


def parts_of(lines, sources):
    """Every dictionary word a circle spells; beyond the limit the level words and the commonest stay."""
    fitting = set().union(*(sub_keys(line.letters) for line in lines))
    level_words = {w for line in lines for w in line.words}
    parts = [w for w in set(sources.frequencies) | level_words
             if len(w) >= MIN_WORD and key_of(w) in fitting and not sources.blocks(w)]
    parts.sort(key=lambda w: (w not in level_words, -sources.frequencies.get(w, 0), w))
    parts = parts[:MAX_PARTS]
    parts.sort(key=lambda w: (-sources.frequencies.get(w, 0), w))
    return parts


def lines_text(lines):
    return "".join(line.text() + "\n" for line in lines)


def parts_text(parts):
    return "".join(w + "\n" for w in parts)


def parse_lines(text):
    lines = []
    for row in text.splitlines():
        pieces = row.split(" ")
        lines.append(Line(pieces[0], tuple(pieces[1:])))
    return lines


def fits(word, letters):
    pool = list(letters)
    for ch in word:
        if ch not in pool:
            return False
        pool.remove(ch)
    return True


def band_of(number):
    for band in LEVEL_BANDS:
        if number >= band.first and (band.last is None or number <= band.last):
            return band
    raise AssertionError(number)


def line_problems(where, line, band, sources, dictionary):
    found = []
    words = line.words
    if len(line.letters) not in band.sizes:
        found.append(f"{where}: {len(line.letters)} circle letters, not {band.sizes}")
    if line.letters in dictionary:
        found.append(f"{where}: the circle '{line.letters}' spells a word")
    if not band.min_words <= len(words) <= band.max_words:
        found.append(f"{where}: {len(words)} words, not {band.min_words} to {band.max_words}")
    if len(set(words)) != len(words):
        found.append(f"{where}: a word twice")
    if not any(key_of(w) == key_of(line.letters) for w in words):
        found.append(f"{where}: no word spells the whole circle")
    if [len(w) for w in words] != sorted((len(w) for w in words), reverse=True):
        found.append(f"{where}: words not longest first")
    for word in words:
        if len(word) < MIN_WORD or "|" in word or not fits(word, line.letters):
            found.append(f"{where}: '{word}' does not fit the circle")
        if sources.blocks(word):
            found.append(f"{where}: '{word}' is blocked")
        elif not sources.level_word(word):
            found.append(f"{where}: '{word}' is neither a game word nor a base word")
    return found


def problems(code, levels, calendar, parts, sources):
    found = []
    dictionary = sources.frequencies.keys() | sources.game_words
    if len(levels) < LEVEL_COUNT:
        found.append(f"{code}/{LEVELS_FILE}: {len(levels)} lines, at least {LEVEL_COUNT} needed")
    if len(calendar) != CALENDAR_COUNT:
        found.append(f"{code}/{CALENDAR_FILE}: {len(calendar)} lines, not {CALENDAR_COUNT}")
    for number, line in enumerate(levels):
        found += line_problems(f"{code}/{LEVELS_FILE}:{number + 1}", line, band_of(number), sources, dictionary)
    for number, line in enumerate(calendar):
        found += line_problems(f"{code}/{CALENDAR_FILE}:{number + 1}", line, CALENDAR_BAND, sources, dictionary)
    keys = [key_of(line.letters) for line in levels + calendar]
    if len(set(keys)) != len(keys):
        found.append(f"{code}: a circle's letters twice")
    if len(parts) > MAX_PARTS:
        found.append(f"{code}/{PARTS_FILE}: {len(parts)} words, at most {MAX_PARTS}")
    fitting = set().union(*(sub_keys(line.letters) for line in levels + calendar))
    for word in parts:
        if len(word) < MIN_WORD or key_of(word) not in fitting or sources.blocks(word):
            found.append(f"{code}/{PARTS_FILE}: '{word}' is no part of a circle")
        elif word not in sources.frequencies and word not in sources.game_words:
            found.append(f"{code}/{PARTS_FILE}: '{word}' is not in the dictionary")
    return found


def outputs_of(levels, calendar, parts):
    return {LEVELS_FILE: lines_text(levels), CALENDAR_FILE: lines_text(calendar), PARTS_FILE: parts_text(parts)}


def check_language(code, key, data_dir=bw.DATA_DIR):
    sources = read_sources(code, key, data_dir)
    expected = outputs_of(*build(sources))
    committed = {name: read_text(os.path.join(data_dir, code, name), key) for name in expected}
    found = problems(code, parse_lines(committed[LEVELS_FILE]), parse_lines(committed[CALENDAR_FILE]),
                     committed[PARTS_FILE].splitlines(), sources)
    for name, text in expected.items():
        if committed[name] != text:
            found.append(f"{code}/{name} differs from what the sources give (run the build)")
    return found


def build_language(code, key, data_dir=bw.DATA_DIR):
    sources = read_sources(code, key, data_dir)
    levels, calendar, parts = build(sources)
    found = problems(code, levels, calendar, parts, sources)
    if found:
        raise bw.BuildError("\n".join(found))
    for name, text in outputs_of(levels, calendar, parts).items():
        bw.write_scrambled(os.path.join(data_dir, code, name), text, key)
    return f"{code}: {len(levels)} levels, {len(calendar)} calendar levels, {len(parts)} parts"


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("languages", nargs="*", help="language codes (default: all)")
    parser.add_argument("--check", action="store_true", help="compare the committed files and check them")
    args = parser.parse_args(argv)
    try:
        key = bw.read_scramble_key()
        failures = []
        for code in args.languages or CODES:
            if args.check:
                failures += check_language(code, key)
            else:
                print(build_language(code, key))
    except bw.BuildError as error:
        print(f"build_circle_words: {error}", file=sys.stderr)
        return 1
    for failure in failures:
        print(failure, file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
