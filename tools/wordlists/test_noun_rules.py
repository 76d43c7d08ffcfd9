"""Rule tests of each language's noun filter on small fixtures: run with `python3 -m unittest` here.

Each fixture is a tiny spelling dictionary, rank list and morphology table standing in for the
installed sources, with one word of each kind the filters must tell apart: a base-form noun, a
genitive or other inflected form, a plural (with an umlaut in German), a name, an abbreviation, an
invented derivation the rank list does not have, and a word of the block list.
"""

import unittest

import build_wordlists as bw
import languages


def fixture_build(code, entries, rank_list, block=(), prefixes=()):
    """A build of the language on the given dictionary entries [(word, flags, forms)] and rank list."""
    lang = languages.by_code(code)
    entries = [(word, set(flags), {bw.normalize(f, lang) for f in forms}) for word, flags, forms in entries]
    sources = bw.rank_words(rank_list, lang) + (entries, set())
    return bw.Build(lang, bw.BlockList(block, prefixes), sources)


def game_words(build, nouns):
    return {w for words in bw.select_game_words(build, nouns).values() for w in words}


class EnglishRulesTest(unittest.TestCase):
    ENTRIES = [
        ("garden", "S", {"garden", "gardens"}),
        ("man", "M", {"man"}),
        ("men", "", {"men"}),
        ("John", "M", {"john"}),
        ("FBI", "", {"fbi"}),
        ("gardenry", "S", {"gardenry", "gardenries"}),
        ("whore", "S", {"whore", "whores"}),
        ("swiftly", "", {"swiftly"}),
    ]
    RANKS = ["the", "man", "men", "John", "garden", "FBI", "swiftly", "whore", "gardens"]
    WORDNET = ({"garden": {"n": 10}, "man": {"n": 40}, "swiftly": {"r": 3}},
               {"garden", "man", "men", "john", "gardenry", "whore", "fbi"}, {"swiftly"}, {"men"})

    def test_only_ranked_lower_case_base_nouns_lead_and_names_pay_no_coins(self):
        build = fixture_build("en", self.ENTRIES, self.RANKS, block=["whore"])
        nouns = languages.english_nouns(build, self.WORDNET)
        words = game_words(build, nouns)
        self.assertTrue({"garden", "man"} <= words)
        # An inflected form, a name, an abbreviation, an adverb and a blocked word are no game words.
        self.assertFalse({"men", "john", "fbi", "swiftly", "whore"} & words)
        # Names, abbreviations and blocked words, with their forms, are no extra words either.
        self.assertFalse({"john", "fbi", "whore", "whores"} & build.dictionary)
        self.assertIn("men", build.dictionary)
        # An unranked derivation never leads a list.
        self.assertEqual(nouns["gardenry"][0], 0.0)


class GermanRulesTest(unittest.TestCase):
    WORDS = {
        "Mutter": {"NOM": {"SIN": "Mutter", "PLU": "Mütter"}, "GEN": {"SIN": "Mutter", "PLU": "Mütter"},
                   "DAT": {"SIN": "Mutter", "PLU": "Müttern"}, "AKK": {"SIN": "Mutter", "PLU": "Mütter"},
                   "G": "F"},
        # A plural listed as a noun of its own: the singular rule finds "Mutter" behind it.
        "Mütter": {"NOM": {"SIN": "Mütter"}, "G": "F"},
        "Essen": {"NOM": {"SIN": "Essen", "PLU": "Essen"}, "GEN": {"SIN": "Essens"}, "G": "N"},
        # A genitive is no head word of its own.
        "Essens": {"NOM": {"SIN": "Essen"}, "G": "N"},
        "Grund": {"NOM": {"SIN": "Grund", "PLU": "Gründe"}, "DAT": {"PLU": "Gründen"}, "G": "M"},
        "Gründen": {"NOM": {"SIN": "Gründen"}, "G": "N"},
        "Eltern": {"NOM": {"PLU": "Eltern"}},
        "ADAC": {"NOM": {"SIN": "ADAC"}, "G": "M"},
        "Weib": {"NOM": {"SIN": "Weib", "PLU": "Weiber"}, "G": "N"},
        "Mutterei": {"NOM": {"SIN": "Mutterei"}, "G": "F"},
    }
    ENTRIES = [
        ("Mutter", "P", {"Mutter", "Mütter", "Müttern"}),
        ("Mütter", "P", {"Mütter"}),
        ("Essen", "P", {"Essen", "Essens"}),
        ("Grund", "P", {"Grund", "Gründe", "Gründen"}),
        ("gründen", "", {"gründen", "gründe"}),
        ("Eltern", "N", {"Eltern"}),
        ("Genf", "S", {"Genf", "Genfs"}),
        ("ADAC", "S", {"ADAC"}),
        ("Weib", "P", {"Weib", "Weiber"}),
        ("Mutterei", "P", {"Mutterei"}),
    ]
    RANKS = ["Mutter", "Mütter", "Essen", "Gründen", "gründen", "Grund", "Eltern", "Genf", "ADAC", "Weib"]

    def test_nominative_singulars_and_plural_only_nouns_only(self):
        build = fixture_build("de", self.ENTRIES, self.RANKS, block=["weib"])
        words = game_words(build, languages.german_nouns(build, self.WORDS))
        self.assertTrue({"mutter", "essen", "grund", "eltern"} <= words)
        # Umlaut plural, genitive, a plural's case form, a name, an abbreviation, a blocked word.
        self.assertFalse({"mütter", "essens", "gründen", "genf", "adac", "weib"} & words)
        self.assertFalse({"genf", "adac", "weib", "weiber"} & build.dictionary)
        self.assertIn("mütter", build.dictionary)  # a plural stays a word a player may drag
        self.assertNotIn("mutterei", bw.select_game_words(build, languages.german_nouns(build, self.WORDS))[8])

    def test_singular_rule_removes_the_ending_then_undoes_the_umlaut(self):
        cases = {"mütter": "mutter", "männer": "mann", "hände": "hand", "äpfel": "apfel", "höfe": "hof"}
        for plural, singular in cases.items():
            with self.subTest(plural):
                self.assertIn(singular, languages.german_singular_candidates(plural))
        self.assertEqual(languages.german_singular_candidates("haus"), [])


class RussianRulesTest(unittest.TestCase):
    READINGS = {
        "дом": [["NOUN,inan,masc sing,nomn", "дом", 0.55, "Dictionary"],
                ["NOUN,inan,masc sing,accs", "дом", 0.45, "Dictionary"]],
        "друг": [["NOUN,anim,masc sing,nomn", "друг", 1, "Dictionary"]],
        "друзья": [["NOUN,anim,masc plur,nomn", "друг", 1, "Dictionary"]],
        "телом": [["NOUN,inan,neut sing,ablt", "тело", 1, "Dictionary"]],
        "пирога": [["NOUN,inan,masc sing,gent", "пирог", 0.67, "Dictionary"],
                   ["NOUN,inan,femn sing,nomn", "пирога", 0.33, "Dictionary"]],
        "дина": [["NOUN,anim,masc,Name sing,gent", "дин", 1, "Dictionary"],
                 ["NOUN,inan,femn sing,nomn", "дина", 1, "Dictionary"],
                 ["NOUN,anim,femn,Name sing,nomn", "дина", 1, "Dictionary"]],
        "вера": [["NOUN,inan,femn sing,nomn", "вера", 0.78, "Dictionary"],
                 ["NOUN,anim,femn,Name sing,nomn", "вера", 0.22, "Dictionary"]],
        "сша": [["NOUN,inan,masc,Fixd,Abbr sing,nomn", "США", 0.03, "Abbr"]],
        "ножницы": [["NOUN,inan,GNdr,Pltm plur,nomn", "ножницы", 0.7, "Dictionary"]],
        "стали": [["VERB,perf,intr plur,past,indc", "стать", 0.98, "Dictionary"],
                  ["NOUN,inan,femn plur,nomn", "сталь", 0.01, "Dictionary"]],
        "сучка": [["NOUN,anim,femn sing,nomn", "сучка", 1, "Dictionary"]],
        "домище": [["NOUN,inan,masc sing,nomn", "домище", 1, "Dictionary"]],
    }
    ENTRIES = [(w, "N", {w}) for w in READINGS if w not in ("сша",)] + [("США", "", {"сша"})]
    RANKS = ["друзья", "дом", "друг", "телом", "пирога", "дина", "вера", "США", "ножницы", "стали", "сучка"]

    def test_base_noun_readings_without_names_or_abbreviations(self):
        build = fixture_build("ru", self.ENTRIES, self.RANKS, block=["сучка"])
        nouns = languages.russian_nouns(build, self.READINGS)
        words = game_words(build, nouns)
        self.assertTrue({"дом", "друг", "вера", "ножницы"} <= words)
        # Plural and instrumental forms, a genitive read first, a name, an abbreviation, a verb form,
        # a blocked word, and an unranked derivation the rank list never has.
        self.assertFalse({"друзья", "телом", "пирога", "дина", "сша", "стали", "сучка", "домище"} & words)
        self.assertNotIn("сша", build.dictionary)
        self.assertNotIn("сучка", build.dictionary)
        # "друг" is weighed with its plural, so it leads although its own rank is lower.
        self.assertGreater(nouns["друг"][0], nouns["дом"][0])


class PortugueseRulesTest(unittest.TestCase):
    ENTRIES = [
        ("joelho", "B", {"joelho", "joelhos", "joelhinho"}),
        ("joelhos", "B", {"joelhos"}),
        ("palavra", "B", {"palavra", "palavras", "palavrinha"}),
        ("palavragem", "B", {"palavragem", "palavragens"}),
        ("corajoso", "H", {"corajoso", "corajosa", "corajosos", "corajosas", "corajosinha",
                           "corajosamente"}),
        ("Lula", "", {"lula"}),
        ("estupro", "B", {"estupro", "estupros", "estuprinho"}),
        # A verb whose forms spell a noun with a spurious adverb: the hand-read list keeps "casa".
        ("casar", "a", {"casar", "casa", "casas", "casamente"}),
    ]
    RANKS = ["palavra", "joelhos", "joelho", "corajosa", "Lula", "estupro", "casa"]

    def test_ranked_singular_nouns_lead_and_adjectives_and_plurals_fall(self):
        build = fixture_build("pt-BR", self.ENTRIES, self.RANKS, block=["estupro"])
        nouns = languages.portuguese_nouns(build)
        lists = bw.select_game_words(build, nouns)
        words = {w for ws in lists.values() for w in ws}
        self.assertTrue({"palavra", "joelho", "casa"} <= words)
        # A plural entry, an adjective told by its 13-letter adverb, a name and a blocked word.
        self.assertFalse({"joelhos", "corajosa", "lula", "estupro"} & words)
        self.assertFalse({"lula", "estupro", "estupros"} & build.dictionary)
        # The invented derivation is unranked: at most it stands behind the ranked words of its length.
        self.assertEqual(nouns["palavragem"][0], 0.0)


class IndonesianRulesTest(unittest.TestCase):
    ENTRIES = [
        ("rumah", ["o0"], {"rumah", "rumahnya"}),
        ("kerja", ["o0"], {"kerja", "pekerjaan", "bekerja"}),
        ("rawan", ["D0"], {"rawan", "merawan"}),
        ("mengerawan", [], {"mengerawan"}),
        ("temangau", ["o0"], {"temangau"}),
        ("Jakarta", [], {"jakarta"}),
        ("sundal", ["o0"], {"sundal"}),
        ("DPR", [], {"dpr"}),
    ]
    RANKS = ["rumah", "pekerjaan", "rawan", "mengerawan", "Jakarta", "sundal", "DPR", "rumahnya"]

    def test_ranked_roots_and_derived_nouns_only(self):
        build = fixture_build("id", self.ENTRIES, self.RANKS, block=["sundal"])
        nouns = languages.indonesian_nouns(build)
        words = game_words(build, nouns)
        self.assertTrue({"rumah", "pekerjaan"} <= words)
        # A possessive form, a verb root, a derived verb, a name, an abbreviation, a blocked word.
        self.assertFalse({"rumahnya", "rawan", "mengerawan", "jakarta", "dpr", "sundal"} & words)
        self.assertFalse({"jakarta", "dpr", "sundal"} & build.dictionary)
        self.assertEqual(nouns["temangau"][0], 0.0)


class UnrankedTailTest(unittest.TestCase):
    def test_unranked_nouns_only_fill_a_short_list_and_only_behind_the_ranked_part(self):
        lang = languages.by_code("id")
        ranked = [f"q{chr(97 + i // 26)}{chr(97 + i % 26)}" for i in range(30)]
        unranked = [f"x{chr(97 + i // 26)}{chr(97 + i % 26)}" for i in range(40)]
        entries = [(w, [], {w}) for w in ranked + unranked]
        build = bw.Build(lang, bw.BlockList(), bw.rank_words(ranked, lang) + (entries, set()))
        nouns = {w: (1.0 / (i + 1), (w,)) for i, w in enumerate(ranked)}
        nouns.update({w: (0.0, (w,)) for w in unranked})
        words = bw.select_game_words(build, nouns)[3]
        self.assertLess(len(ranked), bw.REQUIRED_GAME_WORDS[3])
        self.assertEqual(words[:30], ranked)
        self.assertEqual(words[30:], sorted(unranked)[:30 // 4])
        frequencies = {w: build.frequency(w) for w in words}
        end = bw.ranked_share_end(len(words))
        self.assertTrue(all(frequencies[w] > 0 for w in words[:end]))


class BlockListFileTest(unittest.TestCase):
    def test_words_prefixes_comments_and_folds(self):
        import os
        import tempfile
        lang = languages.by_code("ru")
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "ru.txt")
            with open(path, "w", encoding="utf-8") as f:
                f.write("# comment\n\nсучка\nЁБАН*\n")
            block = bw.read_block_list(lang, path)
            self.assertTrue(block.blocks("сучка") and block.blocks("ебанутый"))
            self.assertFalse(block.blocks("сучок"))
            with open(path, "a", encoding="utf-8") as f:
                f.write("bad-word\n")
            with self.assertRaises(bw.BuildError) as raised:
                bw.read_block_list(lang, path)
            self.assertIn(f"{path}:5:", str(raised.exception))

    def test_committed_block_lists_read_for_every_language(self):
        for lang in languages.LANGUAGES:
            with self.subTest(lang.code):
                block = bw.read_block_list(lang)
                self.assertGreater(len(block.words), 50)


if __name__ == "__main__":
    unittest.main()
