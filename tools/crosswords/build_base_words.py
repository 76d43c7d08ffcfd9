#!/usr/bin/env python3
"""Builds each language's list of common base-form words beside the game nouns for circle levels.

Reads the word-list sources (tools/wordlists/install-sources) and writes
tools/crosswords/base_words/<code>.txt: dictionary entries in their base form (infinitives, adjectives
in their dictionary form, adverbs and other uninflected words) that the rank list has in some form, and
translations of common words that bilingual dictionaries give, one `word<TAB>commonness` a line,
commonest first. A ranked word's commonness is the frequency of its commonest form no other entry also
yields; a translation's is minus the rank of its commonest head word. The game nouns are left out:
they come from game_words.txt.

    tools/crosswords/build_base_words.py            # every language (or name codes)
"""

import argparse
import gzip
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "wordlists"))

import build_wordlists as bw  # noqa: E402
import languages  # noqa: E402

BASE_DIR = os.path.join(HERE, "base_words")
DICTD_DIR = "/usr/share/dictd"
# Dictionaries into each language and the rank list of their head words' language: a translation of
# a common head word counts as common too.
TRANSLATIONS = {
    "ru": (("freedict-eng-rus", "subtlex"), ("freedict-deu-rus", "german.txt"), ("freedict-fra-rus", "french.txt"),
           ("freedict-pol-rus", "polish.txt"), ("freedict-nld-rus", "dutch.txt"), ("freedict-ita-rus", "italian.txt"),
           ("freedict-swe-rus", "swedish.txt")),
    "de": (("freedict-eng-deu", "subtlex"), ("freedict-fra-deu", "french.txt"), ("freedict-ita-deu", "italian.txt"),
           ("freedict-nld-deu", "dutch.txt"), ("freedict-spa-deu", "spanish.txt"), ("freedict-pol-deu", "polish.txt"),
           ("freedict-por-deu", "portuguese.txt"), ("freedict-swe-deu", "swedish.txt"), ("freedict-tur-deu", "turkish.txt"),
           ("freedict-fin-deu", "finnish.txt")),
    "id": (("freedict-eng-ind", "subtlex"),),
    "pt-BR": (("freedict-eng-por", "subtlex"),),
}
CODES = ("ru", "en", "de", "id", "pt-BR")
MIN_WORD = 3
MAX_WORD = 7
# English ranks come from a long spoken-word list; deeper than this a word is no longer common (a head
# word of a dictionary may be a little deeper: its translations still pass the target's own filters).
ENGLISH_MAX_RANK = 20000
HEAD_WORD_MAX_RANK = 30000
# az parts of speech that are no base form of a word (interjections; participles, gerunds and
# short forms stand for their verb or adjective).
_RU_SKIPPED_POS = {"INTJ", "PRTF", "PRTS", "GRND", "ADJS", "COMP"}
_PT_INFINITIVE_ENDINGS = ("ar", "er", "ir", "or", "ôr")


# The Debian packages of the dictionaries, at the versions the committed lists came from.
DICTIONARY_PACKAGES = {
    "dict-freedict-deu-rus": "2022.12.07-2",
    "dict-freedict-eng-deu": "2022.04.21-1",
    "dict-freedict-eng-ind": "2022.12.07-2",
    "dict-freedict-eng-por": "2022.04.21-1",
    "dict-freedict-eng-rus": "2022.04.21-1",
    "dict-freedict-fin-deu": "2022.12.07-2",
    "dict-freedict-fra-deu": "2022.12.07-2",
    "dict-freedict-fra-rus": "2022.12.07-2",
    "dict-freedict-ita-deu": "2022.04.21-1",
    "dict-freedict-ita-rus": "2022.12.07-2",
    "dict-freedict-nld-deu": "2022.04.21-1",
    "dict-freedict-nld-rus": "2022.12.07-2",
    "dict-freedict-pol-deu": "2022.12.07-2",
    "dict-freedict-pol-rus": "2022.12.07-2",
    "dict-freedict-por-deu": "2022.04.21-1",
    "dict-freedict-spa-deu": "2022.04.21-1",
    "dict-freedict-swe-deu": "2022.12.07-2",
    "dict-freedict-swe-rus": "2022.12.07-2",
    "dict-freedict-tur-deu": "2022.04.21-1",
}


def base_path(code, folder=BASE_DIR):
    return os.path.join(folder, code + ".txt")


def entry_frequencies(build, is_base, ranks=None, forms_count=True):
    """{base: frequency} of the entries is_base(entry, flags) accepts, by their commonest own form
    (or, without forms_count, by the base form alone)."""
    ranks = build.ranks if ranks is None else ranks
    found = {}
    for word, flags, forms in build.entries:
        base = build.lang_normalize(word)
        if not MIN_WORD <= len(base) <= MAX_WORD or not bw.in_alphabet(base, build.lang):
            continue
        if not is_base(word, set(flags)):
            continue
        best = None
        for form in sorted(forms | {base}) if forms_count else (base,):
            rank = ranks.get(form)
            if rank is not None and (form == base or build.owners.get(form, 0) <= 1):
                best = rank if best is None else min(best, rank)
        if best is not None:
            found[base] = max(found.get(base, 0), build.rank_count - best + 1)
    return found


def read_translations(name):
    """{English head word: [its translations]} of a dictd dictionary: each entry is a head line
    "word /pronunciation/ <class>", then lines of numbered, comma-separated translations; indented
    lines are notes."""
    path = os.path.join(DICTD_DIR, name + ".dict.dz")
    found = {}
    head = None
    try:
        with gzip.open(path, "rt", encoding="utf-8") as f:
            for line in f:
                line = line.rstrip("\n")
                if not line.strip() or line.startswith(" "):
                    continue
                if " /" in line:
                    head = line.split(" /", 1)[0].strip()
                elif head is not None:
                    text = re.sub(r"\[[^]]*\]|<[^>]*>|\([^)]*\)|^\s*\d+\.\s*", "", line)
                    found.setdefault(head, []).extend(t.strip() for t in re.split(r"[,;]", text))
    except (OSError, EOFError, UnicodeDecodeError) as error:
        raise bw.BuildError(f"cannot read {path} (run tools/wordlists/install-sources): {error}") from error
    return found


def common_head_words(rank_file):
    """{head word: rank} of the head words a rank list counts as common: English words the subtitle list
    has in lower case within its common part and not blocked; every word of another language's list,
    in lower case."""
    if rank_file == "subtlex":
        english = languages.by_code("en")
        _ranks, _count, cased = bw.read_ranks(english)
        block = bw.read_block_list(english)
        return {w: r for w, r in cased.items()
                if w == w.lower() and w.isalpha() and r <= HEAD_WORD_MAX_RANK and not block.blocks(w)}
    path = os.path.join(bw.RANKS_DIR, rank_file)
    try:
        with open(path, encoding="utf-8") as f:
            words = [line.strip().lower() for line in f if line.strip()]
    except (OSError, UnicodeDecodeError) as error:
        raise bw.BuildError(f"cannot read {path} (run tools/wordlists/install-sources): {error}") from error
    ranks = {}
    for rank, word in enumerate(words, start=1):
        ranks.setdefault(word, rank)
    return ranks


def translation_candidates(code, build):
    """{one-word translation of a common head word: the best rank of a head word it translates}."""
    candidates = {}
    for name, rank_file in TRANSLATIONS[code]:
        common = common_head_words(rank_file)
        for head, texts in read_translations(name).items():
            rank = common.get(head.lower())
            if rank is None:
                continue
            for text in texts:
                if text.isalpha():
                    word = build.lang_normalize(text)
                    candidates[word] = min(candidates.get(word, rank), rank)
    return candidates


def translated_words(code, build, is_base, candidates=None):
    """{translation of a common word that is a base-form entry of the dictionary: its head word's rank}."""
    candidates = translation_candidates(code, build) if candidates is None else candidates
    found = {}
    for word, flags, _forms in build.entries:
        base = build.lang_normalize(word)
        if base in candidates and MIN_WORD <= len(base) <= MAX_WORD and is_base(word, set(flags)):
            found[base] = candidates[base]
    return found


def english_regular_form(word, stems):
    """Whether the word is a regular -ing, -ed, -er, -est or -s form of one of the stems ("missed", "taking",
    "longer", "mores"), which WordNet lists as lemmas of their own when they also serve as adjectives."""
    candidates = []
    for ending in ("ing", "ed", "est", "er", "es", "s"):
        if word.endswith(ending) and len(word) > len(ending) + 1:
            stem = word[:-len(ending)]
            candidates += [stem, stem + "e"]
            if len(stem) > 2 and stem[-1] == stem[-2]:
                candidates.append(stem[:-1])  # "stopped", "bigger"
            if stem.endswith("i"):
                candidates.append(stem[:-1] + "y")  # "carried", "happier"
    return any(c in stems for c in candidates)


def english_rule(build):
    _counts, nouns, other, inflected = bw.read_wordnet()
    return lambda word, _flags: (languages._lower_entry(word) and (word in nouns or word in other) and word not in inflected
                                 and not english_regular_form(word, nouns | other))


_DE_SEPARABLE = ("", "ab", "an", "auf", "aus", "bei", "ein", "mit", "nach", "vor", "weg", "zu", "um", "dar", "her",
                 "hin")
_DE_INSEPARABLE = ("be", "er", "ver", "zer", "ent", "emp", "miss")
# Flags of de_DE.dic that only join a word into compounds or add a linking "s"/"e" ("mit/ek", "gern/E").
_DE_UNINFLECTED_FLAGS = {"e", "k", "E", "S"}


def german_participle(word, infinitives):
    """A past participle the dictionary lists as a word of its own: "gefragt", "gegeben", "abgesagt", or
    "bemerkt" beside the infinitive "bemerken"."""
    if word in infinitives:
        return False
    if word.endswith(("t", "en")) and any(word.startswith(p + "ge") and len(word) >= len(p) + 5 for p in _DE_SEPARABLE):
        return True
    return (word.startswith(_DE_INSEPARABLE) and word.endswith("t")
            and (word[:-1] + "en" in infinitives or word[:-2] + "en" in infinitives))


def german_rule(build):
    lower = {w for w, _f, _forms in build.entries if languages._lower_entry(w)}
    infinitives = {w for w, f, _forms in build.entries if languages._lower_entry(w) and set(f) & {"D", "I"} and w.endswith("n")}
    heads = {build.lang_normalize(h) for h in languages.german_noun_entries(languages.read_german_words())}

    def is_base(word, flags):
        if not word.isalpha():
            return False
        if word != word.lower():
            # A noun of the noun table in its nominative singular, not a name, not also a verb or adjective.
            base = build.lang_normalize(word)
            return base in heads and base not in lower and not languages.german_name_entry(word, flags)
        if german_participle(word, infinitives):
            return False
        if "A" in flags:
            return True  # an adjective's stem form
        if flags & {"D", "I"}:
            return word.endswith("n")  # an infinitive (an entry with only person endings is a verb form)
        # An uninflected word (adverb, preposition, conjunction, number), maybe with compounding flags.
        return flags <= _DE_UNINFLECTED_FLAGS

    return is_base


def portuguese_rule(build):
    entries = build.all_forms

    def is_base(word, flags):
        if not languages._lower_entry(word):
            return False
        if any(f.islower() and f.isascii() for f in flags):
            return word.endswith(_PT_INFINITIVE_ENDINGS)
        # A plural listed as an entry of its own.
        return not (word.endswith("s") and any(s in entries for s in languages._pt_singulars(word)))

    return is_base


def indonesian_rule(build):
    roots = {build.lang_normalize(w) for w, _f, _forms in build.entries if languages._lower_entry(w)}
    return lambda word, _flags: languages._lower_entry(word) and not languages._id_derived_verb(word, roots)


def russian_base_reading(reading, word):
    """A dictionary reading that has the word as its own normal form, with no name or register tag."""
    tags = languages._ru_tags(reading)
    if reading[3] != "Dictionary" or tags & (languages._RU_BAD_TAGS | _RU_SKIPPED_POS):
        return False
    if reading[1].replace("ё", "е") != word:
        return False
    if "NOUN" in tags:
        return "nomn" in tags and ("sing" in tags or "Pltm" in tags)
    if "ADJF" in tags:
        return {"masc", "nomn", "sing"} <= tags
    return True


def russian_rule(build, words):
    readings = languages.az_readings(sorted(words))
    return lambda word, _flags: languages._lower_entry(word) and any(
        russian_base_reading(r, build.lang_normalize(word)) for r in readings.get(build.lang_normalize(word), []))


def russian_ranked(build, readings=None):
    """Lemmas of the ranked forms, by each form's likeliest dictionary reading: its normal form, when
    that is a lower-case entry of the dictionary and the reading has no name or register tag."""
    entries = {build.lang_normalize(w) for w, _f, _forms in build.entries if languages._lower_entry(w)}
    ranked = sorted(build.ranks, key=build.ranks.get)
    readings = languages.az_readings(ranked) if readings is None else readings
    found = {}
    for word in ranked:
        reading = next((r for r in readings.get(word, []) if r[3] == "Dictionary"), None)
        if reading is None:
            continue
        tags = languages._ru_tags(reading)
        if tags & (languages._RU_BAD_TAGS | _RU_SKIPPED_POS):
            continue
        lemma = build.lang_normalize(reading[1])
        if lemma in entries and MIN_WORD <= len(lemma) <= MAX_WORD:
            found.setdefault(lemma, build.frequency(word))
    return found


def find_words(code, build):
    """{base word: commonness}: a ranked base form's frequency; for a translation of a common word,
    minus the rank of its commonest head word, so that translations follow ranked words, commonest first."""
    if code == "en":
        lower_ranks = {w: r for w, r in build.cased_ranks.items() if w == w.lower() and r <= ENGLISH_MAX_RANK}
        return entry_frequencies(build, english_rule(build), lower_ranks)
    if code == "ru":
        found = russian_ranked(build)
        candidates = translation_candidates(code, build)
        is_base = russian_rule(build, candidates)
    else:
        is_base = {"de": german_rule, "id": indonesian_rule, "pt-BR": portuguese_rule}[code](build)
        # pt_BR.dic derives verbs from nouns ("bundar" from "bunda"), whose forms would make them common.
        found = entry_frequencies(build, is_base, forms_count=code != "pt-BR")
        candidates = None
    for word, rank in translated_words(code, build, is_base, candidates).items():
        found.setdefault(word, -rank)
    return found


def base_words_text(words):
    return "".join(f"{w}\t{f}\n" for w, f in sorted(words.items(), key=lambda item: (-item[1], item[0])))


def parse_base_words(text):
    words = {}
    for line in text.splitlines():
        word, _, frequency = line.partition("\t")
        if word:
            try:
                words[word] = int(frequency)
            except ValueError:
                words[word] = 0
    return words


def read_base_words(code, folder=BASE_DIR):
    path = base_path(code, folder)
    try:
        with open(path, encoding="utf-8") as f:
            return parse_base_words(f.read())
    except (OSError, UnicodeDecodeError) as error:
        raise bw.BuildError(f"cannot read {path}: {error}") from error


def build_language(code, key):
    lang = languages.by_code(code)
    build = bw.Build(lang)
    words = find_words(code, build)
    game = bw.parse_game_words_text(bw.read_scrambled(os.path.join(bw.DATA_DIR, code, bw.GAME_WORDS_FILE), key))
    game_words = {w for ws in game.values() for w in ws}
    # Only words the dictionary file holds can be dragged; blocked words are in none of the files.
    words = {w: f for w, f in words.items() if w in build.dictionary and w not in game_words}
    os.makedirs(BASE_DIR, exist_ok=True)
    with open(base_path(code), "w", encoding="utf-8") as f:
        f.write(base_words_text(words))
    return f"{code}: {len(words)} base words"


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("languages", nargs="*", help="language codes (default: all)")
    args = parser.parse_args(argv)
    try:
        bw.check_debian_versions()
        bw.check_debian_versions(DICTIONARY_PACKAGES)
        key = bw.read_scramble_key()
        for code in args.languages or CODES:
            print(build_language(code, key), flush=True)
    except bw.BuildError as error:
        print(f"build_base_words: {error}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
