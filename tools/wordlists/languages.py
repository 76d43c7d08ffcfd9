"""Per-language settings and noun selection of the word-list build.

Each finder returns {base form: (weight, secondary key)}: weight is the subtitle commonness (0 when
unranked), the secondary key orders words of equal weight (smaller first).
"""

import re
from dataclasses import dataclass, field
from typing import Callable


@dataclass
class Language:
    code: str
    hunspell: str
    rank_file: str
    alphabet: frozenset
    find_nouns: Callable
    folds: dict = field(default_factory=dict)
    block_list: tuple = ()
    tutorial_words: tuple = ()
    # Russian and Portuguese expand to millions of long verb forms; longer ones cannot fit a level.
    max_dictionary_length: int | None = None
    # A length's list is its ranked nouns plus unranked ones until it has at least min_list_length
    # words or tail_factor times the ranked count, whichever is more.
    min_list_length: int = 600
    tail_factor: float = 1.5


def _alphabet(text):
    return frozenset(text)


def _lower_entry(word):
    return word == word.lower() and word.isalpha()


# --- English --------------------------------------------------------------------------------------

def english_nouns(build):
    from build_wordlists import read_wordnet
    counts, wordnet_nouns, wordnet_other = read_wordnet()
    nouns = {}
    for word, _flags, forms in build.entries:
        # Capitalised entries are names; WordNet decides the part of speech.
        if not _lower_entry(word) or word not in wordnet_nouns:
            continue
        tags = counts.get(word, {})
        noun_tags = tags.get("n", 0)
        other_tags = max((tags.get(p, 0) for p in ("v", "a", "r")), default=0)
        if noun_tags < other_tags or (noun_tags == 0 and word in wordnet_other):
            continue
        if word.endswith("s") and word[:-1] in wordnet_nouns and word[:-1] in build.dictionary:
            continue  # a plural WordNet lists as a lemma of its own
        weight = build.weight([word, word + "s", word + "es"] if word in forms else [])
        nouns[word] = (weight, (-noun_tags, word))
    return nouns


# --- German ---------------------------------------------------------------------------------------

# Flags of de_DE.dic that mark an inflecting or compounding noun; an entry with only the genitive
# flag S (or none) is a name.
_GERMAN_NOUN_FLAGS = set("PETNRpmij")


def german_nouns(build):
    english_names = _english_names()
    nouns = {}
    entries = {}
    for word, flags, forms in build.entries:
        if not (word[:1].isupper() and word[1:].islower() and word.isalpha()):
            continue
        if not flags & _GERMAN_NOUN_FLAGS:
            continue
        base = build.lang_normalize(word)
        if base in english_names:
            continue
        entries.setdefault(base, set()).update(forms)
    for base, forms in entries.items():
        weight = build.weight(forms & {base, base + "s", base + "es", base + "n", base + "en", base + "e", base + "er"})
        nouns[base] = [weight, None]
    # A compound of two ranked nouns is easier than an unknown word: order the unranked by the
    # weaker of their parts.
    ranked = {w: v[0] for w, v in nouns.items() if v[0] > 0 and len(w) >= 3}
    for base, value in nouns.items():
        part = 0.0
        if value[0] == 0:
            for cut in range(3, len(base) - 2):
                head, tail = base[:cut], base[cut:]
                for joint in ("", "s", "n", "en", "es", "er", "e"):
                    if joint and not head.endswith(joint):
                        continue
                    stem = head[:len(head) - len(joint)] if joint else head
                    if stem in ranked and tail in ranked:
                        part = max(part, min(ranked[stem], ranked[tail]))
        value[1] = (-part, base)
    return {w: (v[0], v[1]) for w, v in nouns.items()}


def _english_names():
    """Lower-cased names of en_US.dic (entries only ever capitalised): shared names of places and people."""
    import hunspell
    from build_wordlists import HUNSPELL_DIR
    import os
    aff = hunspell.parse_aff(os.path.join(HUNSPELL_DIR, "en_US.aff"))
    capital, lower = set(), set()
    for word, _flags in hunspell.read_dic(os.path.join(HUNSPELL_DIR, "en_US.dic"), aff):
        if word.isalpha():
            (lower if word == word.lower() else capital).add(word.lower())
    return capital - lower


# --- Russian --------------------------------------------------------------------------------------

# Declension flags of ru_RU.dic; entries with adjective (A) or verb flags are not nouns.
_RUSSIAN_NOUN_FLAGS = set("EFHIJKNO")
_RUSSIAN_NON_NOUN_FLAGS = set("ABDLMPQRSTUVWXYZ")
_RUSSIAN_NON_NOUN_ENDINGS = ("ый", "ий", "ой", "ая", "яя", "ое", "ее", "ться", "ть", "ся")


def russian_nouns(build):
    nouns = {}
    for word, flags, forms in build.entries:
        if not _lower_entry(word):
            continue
        if not flags & _RUSSIAN_NOUN_FLAGS or flags & _RUSSIAN_NON_NOUN_FLAGS:
            continue
        base = build.lang_normalize(word)
        if base.endswith(_RUSSIAN_NON_NOUN_ENDINGS):
            continue
        weight = build.weight(forms)
        old = nouns.get(base)
        if old is None or weight > old[0]:
            nouns[base] = (weight, (0, base))
    return nouns


# --- Portuguese -----------------------------------------------------------------------------------

# pt_BR.dic lists many nouns only as forms of verbs or of adjectives ("casa" from "casar"), so nouns
# are told by their endings: a word that has a diminutive or a plural in the dictionary and no
# superlative or "-mente" adverb.
_PT_NOMINAL_FLAGS = set("ABCDEFGOPQRSTUVW2367")
_PT_ADJECTIVE_FLAGS = set("HIJKLNY4")


def _pt_plurals(word):
    if word.endswith("ão"):
        return [word[:-2] + "ões", word[:-2] + "ães", word + "s"]
    if word.endswith("l"):
        return [word[:-1] + "is", word[:-1] + "éis" if word.endswith("el") else word[:-1] + "is"]
    if word.endswith(("r", "z", "s")):
        return [word + "es"]
    if word.endswith("m"):
        return [word[:-1] + "ns"]
    return [word + "s"]


def _pt_diminutives(word):
    stem = word[:-1] if word[-1] in "aoe" else word
    return [stem + "inho", stem + "inha", word + "zinho", word + "zinha"]


def _strip_accents(text):
    import unicodedata
    return "".join(c for c in unicodedata.normalize("NFD", text) if unicodedata.category(c) != "Mn")


def _pt_adjective_signs(word):
    plain = _strip_accents(word)
    stem = plain[:-1] if plain[-1] in "aoe" else plain
    fem = plain[:-1] + "a" if plain.endswith("o") else plain
    return [stem + "issimo", stem + "issima", fem + "mente"]


def portuguese_nouns(build):
    dictionary = build.dictionary
    plain_dictionary = None
    roots = {}
    for word, flags, _forms in build.entries:
        if _lower_entry(word):
            roots.setdefault(build.lang_normalize(word), set()).update(flags)
    nouns = {}
    for word in dictionary:
        if len(word) < 3 or word.endswith("s") and not roots.get(word):
            continue
        flags = roots.get(word)
        verb_root = flags is not None and any(f.islower() and f.isascii() for f in flags)
        if flags is not None and not verb_root:
            if flags & _PT_ADJECTIVE_FLAGS or not flags & _PT_NOMINAL_FLAGS:
                continue
        else:
            if word.endswith(("ar", "er", "ir")) and verb_root:
                continue
            if not any(d in dictionary for d in _pt_diminutives(word)):
                continue
            if not any(p in dictionary for p in _pt_plurals(word)):
                continue
            if plain_dictionary is None:
                plain_dictionary = {_strip_accents(w) for w in dictionary}
            if any(a in plain_dictionary for a in _pt_adjective_signs(word)):
                continue
        weight = build.weight([word] + _pt_plurals(word))
        nouns[word] = (weight, (0, word))
    # Diminutives and augmentatives of another noun are not base forms.
    for word in list(nouns):
        for ending, bases in (("inho", ("o",)), ("inha", ("a",)), ("zinho", ("",)), ("zinha", ("",)),
                              ("ão", ("o", "a", "")), ("ona", ("a", "o"))):
            if word.endswith(ending) and any(word[:-len(ending)] + b in nouns for b in bases):
                nouns.pop(word, None)
                break
    return nouns


# --- Indonesian -----------------------------------------------------------------------------------

# id_ID.dic: D0 (di-) marks a transitive verb root; ke-an (Ka) with ter- (T0) marks an adjective.
def indonesian_nouns(build):
    nouns = {}
    for word, flags, _forms in build.entries:
        if not _lower_entry(word):
            continue
        if "D0" in flags or {"Ka", "T0"} <= flags:
            continue
        base = build.lang_normalize(word)
        weight = build.weight([base, base + "nya"])
        nouns[base] = (weight, (0, base))
    return nouns


LANGUAGES = [
    Language(
        code="ru", hunspell="ru_RU", rank_file="russian.txt",
        alphabet=_alphabet("абвгдежзийклмнопрстуфхцчшщъыьэюя"), folds={"ё": "е"},
        find_nouns=russian_nouns, max_dictionary_length=12,
        block_list=(),
        tutorial_words=("дом", "кот", "сад"),
    ),
    Language(
        code="en", hunspell="en_US", rank_file="english.txt",
        alphabet=_alphabet("abcdefghijklmnopqrstuvwxyz"),
        find_nouns=english_nouns,
        block_list=(),
        tutorial_words=("cat", "dog", "sun"),
    ),
    Language(
        code="de", hunspell="de_DE", rank_file="german.txt",
        alphabet=_alphabet("abcdefghijklmnopqrstuvwxyzäöüß"),
        find_nouns=german_nouns,
        block_list=(),
        tutorial_words=("tee", "hut", "eis"),
    ),
    Language(
        code="id", hunspell="id_ID", rank_file="indonesian.txt",
        alphabet=_alphabet("abcdefghijklmnopqrstuvwxyz"),
        find_nouns=indonesian_nouns,
        block_list=(),
        tutorial_words=("ibu", "air", "api"),
    ),
    Language(
        code="pt-BR", hunspell="pt_BR", rank_file="portuguese.txt",
        alphabet=_alphabet("abcdefghijklmnopqrstuvwxyzáâãàçéêíóôõú"),
        find_nouns=portuguese_nouns, max_dictionary_length=12,
        block_list=(),
        tutorial_words=("sol", "mar", "céu"),
    ),
]


def by_code(code):
    for lang in LANGUAGES:
        if lang.code == code:
            return lang
    raise KeyError(f"unknown language {code!r}; known: {', '.join(l.code for l in LANGUAGES)}")
