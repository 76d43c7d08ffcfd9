"""Rule tests of the circle-word build on small fixtures: run with `python3 -m unittest` in tools/crosswords."""

import unittest

import build_circle_words as cw
import build_wordlists as bw

FOUR = cw.LEVEL_BANDS[0]
LATE = cw.LEVEL_BANDS[3]


def fixture(words, game=(), blocked=(), base=None, level_blocked=()):
    """Sources of a tiny language: `words` maps a dictionary word to its frequency, `base` a base word to
    its frequency (default: every ranked dictionary word)."""
    base = {w: f for w, f in words.items() if f > 0} if base is None else base
    return cw.Sources(frozenset("abcdefghijklmnopqrstuvwxyzäöüß"), dict(words), frozenset(game),
                      bw.BlockList(blocked), dict(base), bw.BlockList(level_blocked))


class ScrambleTest(unittest.TestCase):
    def test_fast_unscramble_undoes_the_loaders_scramble_past_one_cycle(self):
        plain = bytes(range(256)) * 5 + b"tail"
        for key in (0, 0x4B, 255):
            self.assertEqual(cw.fast_unscramble(bw.scramble(plain, key), key), plain)


class LineTest(unittest.TestCase):
    def setUp(self):
        self.sources = fixture({"note": 9, "tone": 8, "one": 7, "toe": 6, "ten": 5, "net": 0, "eon": 0},
                               game=("note", "net"), blocked=("toe",))
        self.pool = cw.level_word_pool(self.sources)
        self.index = {}
        for word in sorted(self.pool, key=lambda w: cw.commonness(self.pool, w)):
            self.index.setdefault(cw.key_of(word), []).append(word)
        self.dictionary = self.sources.frequencies.keys() | self.sources.game_words

    def test_pool_keeps_game_and_base_words_and_drops_blocked_ones(self):
        self.assertEqual(sorted(self.pool), ["net", "note", "one", "ten", "tone"])
        # A ranked dictionary word that is no base word ("tones") stays out; so does a word of either list.
        sources = fixture({"note": 9, "tones": 8, "one": 7, "ten": 5}, game=("note",), base={"one": 7, "ten": 5},
                          level_blocked=("ten",))
        self.assertEqual(sorted(cw.level_word_pool(sources)), ["note", "one"])

    def test_a_level_blocked_word_is_reported_in_a_line_and_never_a_part(self):
        sources = fixture({"note": 9, "tone": 8, "one": 7}, game=("note",), level_blocked=("tone",))
        line = cw.Line("otne", ("note", "tone", "one"))
        found = cw.line_problems("x", line, FOUR, sources, sources.frequencies.keys())
        self.assertEqual(found, ["x: 'tone' is blocked"])
        self.assertEqual(cw.parts_of([line], sources), ["note", "one"])

    def test_line_holds_the_circle_word_nouns_first_then_commonest_longest_first(self):
        line = cw.make_line("note", self.sources, self.pool, self.index, self.dictionary, FOUR)
        self.assertEqual(line.words, ("note", "tone", "net"))
        self.assertEqual(cw.key_of(line.letters), cw.key_of("note"))
        self.assertNotIn(line.letters, self.dictionary)
        self.assertEqual(cw.line_problems("x", line, FOUR, self.sources, self.dictionary), [])

    def test_circle_order_is_fixed_and_none_when_every_order_is_a_word(self):
        self.assertEqual(cw.circle_order("note", self.dictionary), cw.circle_order("note", self.dictionary))
        self.assertIsNone(cw.circle_order("ab", {"ab", "ba"}))

    def test_too_few_words_give_no_line(self):
        six = cw.Band(0, None, (4,), 6, 7)
        self.assertIsNone(cw.make_line("note", self.sources, self.pool, self.index, self.dictionary, six))

    def test_each_broken_rule_is_named(self):
        cases = {
            "letters": cw.Line("otne", ("note", "tone", "one", "ten", "net")),
            "spells a word": cw.Line("tone", ("note", "tone", "one")),
            "twice": cw.Line("otne", ("note", "one", "one")),
            "whole circle": cw.Line("otnex", ("note", "tone", "one")),
            "longest first": cw.Line("otne", ("one", "note", "tone")),
            "does not fit": cw.Line("otne", ("note", "tone", "nee")),
            "blocked": cw.Line("otne", ("note", "tone", "toe")),
            "nor a base word": cw.Line("otne", ("note", "tone", "eon")),
        }
        for expected, line in cases.items():
            band = LATE if expected == "letters" else FOUR
            found = cw.line_problems("x", line, band, self.sources, self.dictionary)
            self.assertTrue(any(expected in text for text in found), (expected, found))


class PartsTest(unittest.TestCase):
    def test_parts_are_the_unblocked_dictionary_words_a_circle_spells(self):
        sources = fixture({"stone": 5, "notes": 4, "one": 3, "tons": 0, "toss": 9, "on": 9, "sot": 1},
                          blocked=("sot",))
        parts = cw.parts_of([cw.Line("tsoen", ("stone", "notes", "one"))], sources)
        self.assertEqual(parts, ["stone", "notes", "one", "tons"])

    def test_files_round_trip_and_a_repeated_circle_is_found(self):
        lines = [cw.Line("otne", ("note", "tone", "one")), cw.Line("enot", ("note", "tone", "one"))]
        self.assertEqual(cw.parse_lines(cw.lines_text(lines)), lines)
        sources = fixture({"note": 9, "tone": 8, "one": 7})
        found = cw.problems("xx", lines, [], [], sources)
        self.assertTrue(any("letters twice" in text for text in found), found)


if __name__ == "__main__":
    unittest.main()
