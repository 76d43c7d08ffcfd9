"""Tests of the word-list build: run with `python3 -m unittest` in tools/wordlists."""

import itertools
import os
import tempfile
import unittest

import build_wordlists as bw
import hunspell
from languages import Language


def tiny_language(**overrides):
    values = dict(code="xx", hunspell="xx", rank_file="xx.txt", alphabet=frozenset("abcdeё"),
                  find_nouns=lambda build: {}, folds={"ё": "е"})
    values.update(overrides)
    return Language(**values)


def full_lists(dictionary_extra=()):
    """Game words that meet every length's minimum, all ranked, and a dictionary holding them."""
    game = {}
    for length, need in bw.REQUIRED_GAME_WORDS.items():
        game[length] = ["".join(letters) for letters in itertools.islice(
            itertools.product("abcde", repeat=length), need)]
    dictionary = {w: 1 for words in game.values() for w in words}
    dictionary.update({w: 0 for w in dictionary_extra})
    return dictionary, game


class ScrambleTest(unittest.TestCase):
    def test_bytes_shift_by_position_and_key_and_wrap(self):
        self.assertEqual(bw.scramble(b"ab", 0x4B), bytes([0x61 + 0x4B, 0x62 + 1 + 0x4B]))
        self.assertEqual(bw.scramble(b"\xff\xff", 1), bytes([0x00, 0x01]))

    def test_round_trip_over_every_byte_and_long_offsets(self):
        plain = bytes(range(256)) * 3
        for key in (0, 0x4B, 255):
            stored = bw.scramble(plain, key)
            self.assertNotEqual(stored, plain)
            self.assertEqual(bw.unscramble(stored, key), plain)

    def test_key_is_read_from_the_loader_header(self):
        key = bw.read_scramble_key()
        self.assertTrue(0 <= key <= 255)
        with tempfile.TemporaryDirectory() as folder:
            header = os.path.join(folder, "Key.h")
            for text, expected in (("inline constexpr std::uint8_t kScrambleKey = 0x4B;", 0x4B),
                                   ("constexpr std::uint8_t kScrambleKey=7;", 7)):
                with open(header, "w", encoding="utf-8") as f:
                    f.write(text)
                self.assertEqual(bw.read_scramble_key(header), expected)
            for text in ("// no key here", "kScrambleKey = 0x1FF;"):
                with open(header, "w", encoding="utf-8") as f:
                    f.write(text)
                with self.assertRaises(bw.BuildError):
                    bw.read_scramble_key(header)
            with self.assertRaises(bw.BuildError):
                bw.read_scramble_key(os.path.join(folder, "missing.h"))


class TextTest(unittest.TestCase):
    def test_normalize_folds_lowers_and_composes(self):
        lang = tiny_language(alphabet=frozenset("abcdeéе"))
        self.assertEqual(bw.normalize("ЁЖ", lang), "еж")
        decomposed = "Cafe\u0301"
        self.assertEqual(bw.normalize(decomposed, lang), "café")
        self.assertEqual(len(bw.normalize(decomposed, lang)), 4)

    def test_frequency_lines_always_have_a_tab_and_run_most_common_first(self):
        text = bw.frequency_text({"bb": 0, "aa": 5, "cc": 5})
        self.assertEqual(text, "aa\t5\ncc\t5\nbb\t0\n")
        self.assertEqual(bw.parse_frequency_text(text), {"aa": 5, "cc": 5, "bb": 0})

    def test_parsers_accept_any_line_ends_descriptions_and_bad_numbers(self):
        self.assertEqual(bw.parse_frequency_text("ab\tx\r\ncd\r\n\nef\t\t3\r"), {"ab": 0, "cd": 0, "ef": 3})
        self.assertEqual(bw.parse_game_words_text("abc some text\r\nabcd\n\nabc\n"),
                         {3: ["abc", "abc"], 4: ["abcd"]})


class CheckTest(unittest.TestCase):
    def test_complete_lists_pass(self):
        dictionary, game = full_lists()
        bw.check(tiny_language(), dictionary, game)

    def test_each_fault_is_reported(self):
        block = bw.BlockList(["bad"], ["ee"])
        cases = {
            "too few words": lambda d, g: g.__setitem__(4, g[4][:bw.REQUIRED_GAME_WORDS[4] - 1]),
            "missing length": lambda d, g: g.pop(12),
            "not in dictionary": lambda d, g: d.pop(g[5][0]),
            "foreign letter in dictionary": lambda d, g: d.__setitem__("abz", 0),
            "foreign letter in game word": lambda d, g: (g[3].append("abz"), d.__setitem__("abz", 1)),
            "listed twice": lambda d, g: g[6].append(g[6][0]),
            "wrong length list": lambda d, g: g[3].append("abcd"),
            "blocked game word": lambda d, g: (g[3].append("bad"), d.__setitem__("bad", 1)),
            "blocked extra word": lambda d, g: d.__setitem__("bad", 0),
            "blocked prefix": lambda d, g: d.__setitem__("eeca", 3),
            "unranked word in the grade 2-4 part": lambda d, g: d.__setitem__(g[7][0], 0),
            "ranked word after an unranked one": lambda d, g: d.__setitem__(g[7][-2], 0),
        }
        for name, spoil in cases.items():
            with self.subTest(name):
                dictionary, game = full_lists()
                spoil(dictionary, game)
                with self.assertRaises(bw.BuildError):
                    bw.check(tiny_language(), dictionary, game, block)

    def test_unranked_words_may_stand_in_the_grade_5_tail_only(self):
        dictionary, game = full_lists()
        words = game[8]
        end = bw.ranked_share_end(len(words))
        for word in words[end:]:
            dictionary[word] = 0
        bw.check(tiny_language(), dictionary, game)
        dictionary[words[end - 1]] = 0
        with self.assertRaises(bw.BuildError) as raised:
            bw.check(tiny_language(), dictionary, game)
        self.assertIn(f"{words[end - 1]!r} at {end} of {len(words)}", str(raised.exception))

    def test_tutorial_words_must_be_three_letter_game_words(self):
        dictionary, game = full_lists()
        bw.check(tiny_language(tutorial_words=tuple(game[3][:3])), dictionary, game)
        with self.assertRaises(bw.BuildError):
            bw.check(tiny_language(tutorial_words=(game[4][0],)), dictionary, game)

    def test_written_files_check_back_without_byte_order_mark(self):
        dictionary, game = full_lists()
        lang = tiny_language()
        with tempfile.TemporaryDirectory() as folder:
            bw.write_scrambled(os.path.join(folder, "xx", bw.FREQUENCIES_FILE), bw.frequency_text(dictionary), 0x4B)
            bw.write_scrambled(os.path.join(folder, "xx", bw.GAME_WORDS_FILE), bw.game_words_text(game), 0x4B)
            frequencies, words = bw.check_language(lang, 0x4B, folder, bw.BlockList())
            self.assertEqual(words, game)
            self.assertEqual(set(frequencies), set(dictionary))
            with open(os.path.join(folder, "xx", bw.GAME_WORDS_FILE), "rb") as f:
                self.assertFalse(bw.unscramble(f.read(), 0x4B).startswith(b"\xef\xbb\xbf"))
            # A file scrambled with another key no longer passes.
            with self.assertRaises(bw.BuildError):
                bw.check_language(lang, 0x4C, folder, bw.BlockList())


class HunspellTest(unittest.TestCase):
    AFF = """SET UTF-8
NEEDAFFIX X
FORBIDDENWORD F
PFX U Y 1
PFX U 0 un .
SFX S Y 4
SFX S y ies [^aeiou]y
SFX S 0 s [aeiou]y
SFX S 0 es s
SFX S 0 s [^sy]
SFX N N 1
SFX N 0 ness/S .
SFX E Y 1
SFX E 0 e/X .
SFX R Y 1
SFX R 0 r .
"""
    DIC = """6
happy/USN
toy/S
kind/UN
wip/E
bad/F
root/X
"""

    def expand_fixture(self, aff_text, dic_text):
        with tempfile.TemporaryDirectory() as folder:
            aff, dic = os.path.join(folder, "t.aff"), os.path.join(folder, "t.dic")
            with open(aff, "w", encoding="utf-8") as f:
                f.write(aff_text)
            with open(dic, "w", encoding="utf-8") as f:
                f.write(dic_text)
            forms, _entries, _affixes = hunspell.expand_dictionary(dic, aff)
        return forms

    def test_affix_rules_conditions_cross_products_and_flags(self):
        forms = self.expand_fixture(self.AFF, self.DIC)
        for word in ("happy", "happies", "unhappy", "unhappies", "toy", "toys", "kindness",
                     "kindnesses", "unkind"):
            self.assertIn(word, forms)
        # SFX N does not combine with prefixes; "wipe" needs another affix; F forbids; X needs affix.
        for word in ("unkindness", "toies", "wipe", "bad", "root", "happyies"):
            self.assertNotIn(word, forms)

    def test_long_flags_and_circumfix(self):
        aff = """SET UTF-8
FLAG long
CIRCUMFIX C1
PFX Ke Y 1
PFX Ke 0 ke/C1 .
SFX An Y 1
SFX An 0 an/C1 .
SFX Ny Y 1
SFX Ny 0 nya .
"""
        forms = self.expand_fixture(aff, "1\nbaik/KeAnNy\n")
        self.assertEqual(forms, {"baik", "kebaikan", "baiknya"})


class BadSourceTest(unittest.TestCase):
    def test_an_unreadable_dictionary_stops_the_build_naming_the_file(self):
        lang = tiny_language(hunspell="xx")
        with tempfile.TemporaryDirectory() as folder:
            with open(os.path.join(folder, "xx.aff"), "w", encoding="utf-8") as f:
                f.write("SET UTF-8\n")
            with open(os.path.join(folder, "xx.dic"), "wb") as f:
                f.write(b"2\nabc\n\xff\xfe\n")
            saved, bw.HUNSPELL_DIR = bw.HUNSPELL_DIR, folder
            try:
                with self.assertRaises(bw.BuildError) as raised:
                    bw.expand_hunspell(lang)
                self.assertIn(os.path.join(folder, "xx.dic"), str(raised.exception))
                os.remove(os.path.join(folder, "xx.aff"))
                with self.assertRaises(bw.BuildError) as raised:
                    bw.expand_hunspell(lang)
                self.assertIn("xx.aff", str(raised.exception))
            finally:
                bw.HUNSPELL_DIR = saved

    def test_a_failed_write_leaves_the_old_file_whole(self):
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "xx", bw.GAME_WORDS_FILE)
            bw.write_scrambled(path, "abc\n", 0x4B)
            os.makedirs(path + ".part")  # the temporary file cannot be opened
            with self.assertRaises(bw.BuildError):
                bw.write_scrambled(path, "abd\n", 0x4B)
            self.assertEqual(bw.read_scrambled(path, 0x4B), "abc\n")


class DebianVersionsTest(unittest.TestCase):
    def test_a_build_stops_on_another_version_and_the_licences_name_the_recorded_ones(self):
        recorded = {"hunspell-xx": "1:2.0-1", "wordnet-xx": "3.0"}
        bw.check_debian_versions(recorded, recorded.get)
        for installed in ({"hunspell-xx": "1:2.1-1", "wordnet-xx": "3.0"}, {"wordnet-xx": "3.0"}):
            with self.assertRaises(bw.BuildError) as raised:
                bw.check_debian_versions(recorded, installed.get)
            self.assertIn("hunspell-xx", str(raised.exception))
        with open(os.path.join(bw.DATA_DIR, "LICENSES.md"), encoding="utf-8") as f:
            licences = f.read()
        for name, version in bw.DEBIAN_PACKAGES.items():
            self.assertIn(f"`{name}` ({version})", licences)


class CommittedDataTest(unittest.TestCase):
    def test_committed_english_files_pass_the_checks(self):
        import languages
        lang = languages.by_code("en")
        if not os.path.exists(os.path.join(bw.DATA_DIR, "en", bw.FREQUENCIES_FILE)):
            self.skipTest("no built English files")
        frequencies, game_words = bw.check_language(lang, bw.read_scramble_key())
        for word in lang.tutorial_words:
            self.assertIn(word, game_words[3])
        self.assertGreater(frequencies["time"], frequencies.get("aardvark", 0))


if __name__ == "__main__":
    unittest.main()
