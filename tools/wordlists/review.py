#!/usr/bin/env python3
"""Prints a seeded random sample of each language's game words per length band, for a person to judge.

    tools/wordlists/review.py                     # 30 words per band of every language, seed 16
    tools/wordlists/review.py --seed 7 --count 40 ru de
    tools/wordlists/review.py --front en          # sample only the part grades 2 to 4 draw from

Each line shows the word, its place in its length's list and its frequency (0: unranked).
"""

import argparse
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import build_wordlists as bw  # noqa: E402
import languages  # noqa: E402

BANDS = ((3, 4), (5, 6), (7, 8), (9, 12))


def sample(game_words, frequencies, band, count, rng, front=False):
    """(word, place in its list, list size, frequency) of up to count words drawn without repeats."""
    pool = []
    for length in range(band[0], band[1] + 1):
        words = game_words.get(length, [])
        end = bw.ranked_share_end(len(words)) if front else len(words)
        pool += [(w, i + 1, len(words), frequencies.get(w, 0)) for i, w in enumerate(words[:end])]
    return rng.sample(pool, min(count, len(pool)))


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("languages", nargs="*", help="language codes (default: all)")
    parser.add_argument("--seed", type=int, default=16)
    parser.add_argument("--count", type=int, default=30)
    parser.add_argument("--front", action="store_true", help="sample only the grade 2 to 4 part")
    parser.add_argument("--data", default=bw.DATA_DIR, help="word file folder (default: data/files)")
    args = parser.parse_args(argv)
    codes = args.languages or [lang.code for lang in languages.LANGUAGES]
    try:
        key = bw.read_scramble_key()
        for code in codes:
            lang = languages.by_code(code)
            folder = os.path.join(args.data, lang.code)
            frequencies = bw.parse_frequency_text(bw.read_scrambled(os.path.join(folder, bw.FREQUENCIES_FILE), key))
            game_words = bw.parse_game_words_text(bw.read_scrambled(os.path.join(folder, bw.GAME_WORDS_FILE), key))
            for band in BANDS:
                rng = random.Random(f"{args.seed}:{code}:{band[0]}-{band[1]}")
                picked = sample(game_words, frequencies, band, args.count, rng, args.front)
                print(f"== {code} {band[0]}-{band[1]} letters: {len(picked)} words")
                for word, place, size, frequency in picked:
                    print(f"  {word:<14} {place:>5}/{size:<5} {frequency}")
    except (bw.BuildError, KeyError) as error:
        print(f"error: {error}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
