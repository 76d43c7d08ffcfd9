"""Rule tests of the base-word build on small fixtures: run with `python3 -m unittest` in tools/crosswords."""

import gzip
import os
import tempfile
import unittest
from unittest import mock

import build_base_words as bb


class FormRulesTest(unittest.TestCase):
    def test_regular_english_forms_of_a_lemma_are_told_from_lemmas(self):
        stems = {"miss", "take", "stop", "carry", "long", "more", "need", "bring"}
        cases = {"missed": True, "taking": True, "stopped": True, "carried": True, "longer": True,
                 "mores": True, "needed": True, "bring": False, "string": False, "miss": False, "seed": False}
        for word, expected in cases.items():
            self.assertEqual(bb.english_regular_form(word, stems), expected, word)

    def test_german_participles_are_no_base_words_but_infinitives_are(self):
        infinitives = {"geben", "gelten", "bemerken", "fragen"}
        cases = {"gefragt": True, "gegeben": True, "abgesagt": True, "bemerkt": True, "geben": False,
                 "gelten": False, "bekannt": False, "gerade": False, "genau": False, "gesund": False}
        for word, expected in cases.items():
            self.assertEqual(bb.german_participle(word, infinitives), expected, word)


class TranslationsTest(unittest.TestCase):
    def test_dictd_entries_give_their_one_line_translations_without_notes_or_classes(self):
        text = ("00-database-info\nheader line\n"
                "house /haʊs/ <n>\n1. casa\n2. lar, moradia [arch.]\n   Note: a building\n"
                "run /rʌn/ <v>\ncorrer (rápido); fugir\n")
        with tempfile.TemporaryDirectory() as folder:
            with gzip.open(os.path.join(folder, "x.dict.dz"), "wt", encoding="utf-8") as f:
                f.write(text)
            with mock.patch.object(bb, "DICTD_DIR", folder):
                found = bb.read_translations("x")
        self.assertEqual(found, {"house": ["casa", "lar", "moradia"], "run": ["correr", "fugir"]})

    def test_a_missing_dictionary_is_a_clear_error(self):
        with mock.patch.object(bb, "DICTD_DIR", "/nonexistent"):
            with self.assertRaises(bb.bw.BuildError):
                bb.read_translations("x")


class FileTest(unittest.TestCase):
    def test_base_words_round_trip_commonest_first(self):
        words = {"gehen": 120, "alt": 500, "neu": 0}
        text = bb.base_words_text(words)
        self.assertEqual(text, "alt\t500\ngehen\t120\nneu\t0\n")
        self.assertEqual(bb.parse_base_words(text), words)


if __name__ == "__main__":
    unittest.main()
