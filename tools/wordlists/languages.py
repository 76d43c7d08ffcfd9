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
    # words (min_short_long_length for 3 and 10 or more letters, where the unranked are least
    # familiar) or tail_factor times the ranked count, whichever is more.
    min_list_length: int = 600
    min_short_long_length: int = 200
    tail_factor: float = 1.5


def _alphabet(text):
    return frozenset(text)


def _lower_entry(word):
    return word == word.lower() and word.isalpha()


# --- English --------------------------------------------------------------------------------------

def english_nouns(build):
    from build_wordlists import read_wordnet
    counts, wordnet_nouns, wordnet_other, inflected = read_wordnet()
    dictionary = build.dictionary
    nouns = {}
    for word, _flags, forms in build.entries:
        # Capitalised entries are names; WordNet decides the part of speech.
        if not _lower_entry(word) or word not in wordnet_nouns or word in inflected:
            continue
        plurals = {word + "s", word + "es", word[:-1] + "ies"} & dictionary
        tags = counts.get(word, {})
        noun_tags = tags.get("n", 0)
        other_tags = max((tags.get(p, 0) for p in ("v", "a", "r")), default=0)
        if noun_tags < other_tags:
            continue
        if noun_tags == 0 and (word in wordnet_other or not plurals):
            continue
        if word.endswith("ing") and not plurals:
            continue  # a verb's participle ("going"), not a countable noun ("building")
        if word.endswith("s") and word[:-1] in wordnet_nouns and word[:-1] in dictionary:
            continue  # a plural WordNet lists as a lemma of its own
        weight = build.weight((forms & plurals) | {word}, base=word)
        nouns[word] = (weight, (-noun_tags, -build.family(word), word))
    return nouns


# --- German ---------------------------------------------------------------------------------------

# Flags of de_DE.dic that mark an inflecting or compounding noun; an entry with only the genitive
# flag S (or none) is a name.
_GERMAN_NOUN_FLAGS = set("PETNRpmij")
_UMLAUTS = str.maketrans("äöü", "aou")


def _german_singular_candidates(word):
    """Singulars an umlaut plural could come from: "männer" -> "mann", "hände" -> "hand"."""
    out = []
    for ending in ("er", "e"):
        if word.endswith(ending):
            stem = word[:-len(ending)]
            for i in range(len(stem) - 1, -1, -1):
                if stem[i] in "äöü":
                    out.append(stem[:i] + stem[i].translate(_UMLAUTS) + stem[i + 1:])
                    break
    return out


def german_nouns(build):
    english_names = _english_names()
    cased = build.cased_ranks
    lower_forms = set()
    for word, _flags, forms in build.entries:
        if word[:1].islower():
            lower_forms |= forms
    entries = {}
    for word, flags, forms in build.entries:
        if not (word[:1].isupper() and word[1:].islower() and word.isalpha()):
            continue
        if not flags & _GERMAN_NOUN_FLAGS:
            continue
        base = build.lang_normalize(word)
        if base in english_names:
            continue
        if base in lower_forms:
            # "Gehen", "Würde": a noun only when the list has the capitalised word more often.
            noun_rank, other_rank = cased.get(word), cased.get(base)
            if noun_rank is None or (other_rank is not None and other_rank < noun_rank):
                continue
        entries.setdefault(base, (word, set()))[1].update(forms)
    nouns = {}
    for base, (word, forms) in entries.items():
        others = [b for b in _german_singular_candidates(base) if b in entries]
        if others:
            continue
        capitalised = {f[:1].upper() + f[1:] for f in forms}
        nouns[base] = [build.weight(capitalised, base=base, ranks=cased), None]
    # Regular plurals listed as entries of their own ("Aufgaben" beside "Aufgabe").
    for base, (_word, forms) in entries.items():
        for form in forms:
            if form != base and form in nouns and form.startswith(base):
                nouns.pop(form)
    # A compound of two ranked nouns is easier than an unknown word: order the unranked by the
    # weaker of their parts, or by their word family.
    ranked = {w: v[0] for w, v in nouns.items() if v[0] > 0 and len(w) >= 3}
    for base, value in nouns.items():
        part = 0.0
        if value[0] == 0:
            for cut in range(3, len(base) - 2):
                head, tail = base[:cut], base[cut:]
                if tail not in ranked:
                    continue
                for joint in ("", "s", "n", "en", "es", "er", "e"):
                    if head.endswith(joint):
                        stem = head[:len(head) - len(joint)] if joint else head
                        if stem in ranked:
                            part = max(part, min(ranked[stem], ranked[tail]))
        value[1] = (-max(part, build.family(base)), base)
    return {w: (v[0], v[1]) for w, v in nouns.items()}


def _english_names():
    """Lower-cased names of en_US.dic (entries only ever capitalised): names of places and people
    that German shares ("Berlin", "Peter")."""
    import os

    import hunspell
    from build_wordlists import HUNSPELL_DIR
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
_RUSSIAN_NON_NOUN_ENDINGS = ("ый", "ий", "ой", "ая", "яя", "ое", "ее", "ей", "ться", "ть", "ся")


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
        weight = build.weight(forms, base=base)
        old = nouns.get(base)
        if old is None or weight > old[0]:
            nouns[base] = (weight, (-build.family(base), base))
    return nouns


# --- Portuguese -----------------------------------------------------------------------------------

# pt_BR.dic lists many nouns only as forms of verbs or adjectives ("casa" from "casar", "mesa" from
# "meso"), so nouns are told by their endings: a word whose plural and diminutive are in the
# dictionary, with no superlative or "-mente" adverb.
_PT_NOMINAL_FLAGS = set("ABCDEFGOPQRSTUVW2367")
_PT_ADJECTIVE_FLAGS = set("HIJKLNY4")
_PT_PARTICIPLE_ENDINGS = ("ado", "ada", "ido", "ida")


def _pt_plurals(word):
    if word.endswith("ão"):
        return [word[:-2] + "ões", word[:-2] + "ães", word + "s"]
    if word.endswith("el"):
        return [word[:-2] + "éis"]
    if word.endswith("l"):
        return [word[:-1] + "is"]
    if word.endswith(("r", "z", "s")):
        return [word + "es"]
    if word.endswith("m"):
        return [word[:-1] + "ns"]
    return [word + "s"]


def _pt_diminutives(word):
    if word.endswith("a"):
        return [word[:-1] + "inha", word + "zinha"]
    if word.endswith("o"):
        return [word[:-1] + "inho", word + "zinho"]
    return [word + "zinho", word + "zinha"]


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
    plain_dictionary = {_strip_accents(w) for w in dictionary}
    roots = {}
    verb_forms = set()
    for word, flags, forms in build.entries:
        if _lower_entry(word):
            roots.setdefault(build.lang_normalize(word), set()).update(flags)
            if any(f.islower() and f.isascii() for f in flags):
                verb_forms |= forms
    nouns = {}
    for word in dictionary:
        if len(word) < 3:
            continue
        flags = roots.get(word)
        if flags is not None and not any(f.islower() and f.isascii() for f in flags):
            if flags & _PT_ADJECTIVE_FLAGS or not flags & _PT_NOMINAL_FLAGS:
                continue
        else:
            if word.endswith("s"):
                continue
            if flags is not None and word.endswith(("ar", "er", "ir")):
                continue  # an infinitive
            if word in verb_forms and word.endswith(_PT_PARTICIPLE_ENDINGS):
                continue
            if not any(d in dictionary for d in _pt_diminutives(word)):
                continue
            if not any(p in dictionary for p in _pt_plurals(word)):
                continue
        if any(a in plain_dictionary for a in _pt_adjective_signs(word)):
            continue
        weight = build.weight([word] + _pt_plurals(word), base=word)
        nouns[word] = (weight, (-build.family(word), word))
    # Diminutives and augmentatives of another noun are not base forms.
    for word in list(nouns):
        for ending, bases in (("inho", ("o",)), ("inha", ("a",)), ("zinho", ("",)), ("zinha", ("",)),
                              ("ão", ("o", "a", "")), ("ona", ("a", "o"))):
            if word.endswith(ending) and any(word[:-len(ending)] + b in nouns for b in bases):
                nouns.pop(word, None)
                break
    return nouns


# --- Indonesian -----------------------------------------------------------------------------------

# id_ID.dic: D0 (di-) marks a transitive verb root; ke-an (Ka) with ter- (T0) marks an adjective;
# nouns take possessive endings (o0) or ber- "having" (B0), or no affix at all (loan words, but
# also particles: those are on the block list).
_ID_ADJECTIVE_ENDINGS = ("if", "tis", "onal", "ual", "ial", "ius", "ik", "is")
# Verb prefixes and the root letter each may swallow (meN- drops k, p, t, s before a vowel).
_ID_VERB_PREFIXES = (("meng", "k"), ("meny", "s"), ("mem", "p"), ("men", "t"), ("me", ""),
                     ("ber", ""), ("ter", ""), ("di", ""))


def _id_derived_verb(word, roots):
    for prefix, swallowed in _ID_VERB_PREFIXES:
        if word.startswith(prefix):
            rest = word[len(prefix):]
            for root in (rest, swallowed + rest if swallowed else None):
                for end in ("", "kan", "i", "an"):
                    if root and (root.endswith(end) and root[:len(root) - len(end)] in roots):
                        return True
    return False


def indonesian_nouns(build):
    roots = {build.lang_normalize(w) for w, _f, _forms in build.entries if _lower_entry(w)}
    nouns = {}
    for word, flags, _forms in build.entries:
        if not _lower_entry(word):
            continue
        if "D0" in flags or {"Ka", "T0"} <= flags:
            continue
        base = build.lang_normalize(word)
        if flags and not flags & {"o0", "B0"}:
            continue
        if not flags and len(base) >= 8 and base.endswith(_ID_ADJECTIVE_ENDINGS):
            continue  # long entries without flags are mostly loan words; these endings make adjectives
        if _id_derived_verb(base, roots):
            continue  # a derived verb listed as an entry of its own ("mengerawan")
        weight = build.weight([base, base + "nya"], base=base)
        nouns[base] = (weight, (-build.family(base), base))
    return nouns


LANGUAGES = [
    Language(
        code="ru", hunspell="ru_RU", rank_file="russian.txt",
        alphabet=_alphabet("абвгдежзийклмнопрстуфхцчшщъыьэюя"), folds={"ё": "е"},
        find_nouns=russian_nouns, max_dictionary_length=12,
        block_list=(
    # Pronoun and numeral forms, prepositions, irregular plurals and word forms taken for nouns.
    "весь", "моей", "своей", "твоей", "под", "том", "раз", "пора", "черт", "черта", "семь", "уши",
    "пути", "матери", "времена", "господа", "сан", "лор", "ком", "боб", "дон", "сук", "хан",
    # Offensive.
    "хер", "хуй", "блядь", "бля", "сука", "дерьмо", "задница", "ублюдок", "придурок", "жопа", "говно",
    "шлюха", "пизда", "мудак", "педик", "пидор", "сволочь", "засранец", "проститутка", "проституция",
    "извращенец", "секс", "член", "идиот", "дурак", "урод", "гад", "тварь", "мразь", "козел",
        ),
        tutorial_words=("дом", "кот", "сад"),
    ),
    Language(
        code="en", hunspell="en_US", rank_file="english.txt",
        alphabet=_alphabet("abcdefghijklmnopqrstuvwxyz"),
        find_nouns=english_nouns,
        block_list=(
    # Function words, abbreviations, month and weekday names and names WordNet counts as nouns.
    "may", "will", "can", "might", "must", "shall", "who", "yes", "one", "nothing", "someone",
    "something", "anything", "everything", "everyone", "anyone", "being", "going", "making", "getting",
    "oct", "aug", "jan", "feb", "mar", "apr", "jun", "jul", "sep", "sept", "nov", "dec", "mon", "tue",
    "wed", "thu", "fri", "sat", "inc", "mac", "min", "sec", "doc", "tom", "john", "york", "yahoo",
    "china", "march", "august", "max", "ray", "bill", "mark", "jack", "frank", "rose", "web",
    # Offensive.
    "sex", "cum", "tit", "ass", "shit", "fuck", "bitch", "whore", "slut", "cunt", "dick", "cock",
    "pussy", "nigger", "fag", "faggot", "bastard", "asshole", "crap", "piss", "penis", "vagina",
    "porn", "rape", "homosexual", "yid", "wog", "wop", "dyke", "twat", "prick",
        ),
        tutorial_words=("cat", "dog", "sun"),
    ),
    Language(
        code="de", hunspell="de_DE", rank_file="german.txt",
        alphabet=_alphabet("abcdefghijklmnopqrstuvwxyzäöüß"),
        find_nouns=german_nouns,
        block_list=(
    # Names, places and their demonyms the flags do not tell apart, and function words.
    "sir", "aug", "bob", "don", "rom", "york", "georg", "frank", "christian", "amerika", "frankreich",
    "australien", "kalifornien", "griechenland", "bulgarien", "asien", "afrika", "europa", "england",
    "deutschland", "italien", "spanien", "russland", "china", "japan", "mexiko", "kanada", "texas",
    "böblingen", "böblinger", "washingtoner", "herzegowina", "hohenzoller", "arosa", "dortmunder",
    "duisburger", "bremer", "belgrader", "frankfurter", "borkum", "arier", "not", "set", "top", "all",
    # Offensive.
    "sex", "arsch", "arschloch", "schlampe", "ficker", "bastard", "schwanz", "scheißkerl", "scheiße",
    "schwuchtel", "hure", "nutte", "fotze", "wichser", "neger", "idiot", "trottel", "dummkopf",
    "schwachkopf", "klugscheißer", "schwachsinn", "blödsinn", "hintern", "miststück", "penis",
        ),
        tutorial_words=("tee", "hut", "eis"),
    ),
    Language(
        code="id", hunspell="id_ID", rank_file="indonesian.txt",
        alphabet=_alphabet("abcdefghijklmnopqrstuvwxyz"),
        find_nouns=indonesian_nouns,
        block_list=(
    # Pronouns, particles, conjunctions, numbers, greetings and English words of the rank list.
    "aku", "kau", "dan", "ada", "ayo", "oke", "kan", "pun", "hai", "nak", "nah", "iya", "tau", "man",
    "gue", "huh", "sih", "dah", "wah", "per", "lah", "kok", "gua", "aja", "got", "are", "won", "min",
    "not", "dad", "sup", "nih", "hot", "deh", "sok", "his", "has", "had", "toh", "yuk", "elo", "anu",
    "tom", "jim", "kim", "don", "ken", "yang", "akan", "anda", "bisa", "saya", "dari", "kami", "kamu",
    "jika", "satu", "saat", "sana", "sama", "atas", "suka", "oleh", "luar", "para", "siap", "halo",
    "tiga", "ikut", "cuma", "maka", "agar", "demi", "lima", "tiba", "bung", "sang", "enam", "kiri",
    "situ", "awas", "pula", "dong", "kalo", "paul", "mark", "adam", "roma", "sudah", "bukan", "punya",
    "bahwa", "kalau", "belum", "tanpa", "depan", "bawah", "hebat", "suatu", "sejak", "turun", "sebab",
    "paham", "empat", "keren", "jumpa", "ulang", "namun", "berat", "jahat", "hitam", "manis", "harap",
    "putih", "kanan", "mampu", "sibuk", "jujur", "mandi", "mohon", "lapar", "rusak", "kagak", "betul",
    "puluh", "super", "henry", "paris", "alami", "dengan", "apakah", "pernah", "datang", "kenapa",
    "bicara", "bahkan", "senang", "kepada", "segera", "paling", "tetapi", "astaga", "antara", "kurang",
    "setuju", "pindah", "hingga", "selain", "tengah", "sesuai", "bohong", "dewasa", "bangga", "tumbuh",
    "persis", "santai", "supaya", "tampan", "sejati", "untung", "nampak", "terang", "engkau", "lanjut",
    "beliau", "kering", "tiarap", "ilegal", "mampir", "selagi", "afrika", "pertama", "sungguh",
    "sekitar", "amerika", "bahagia", "pribadi", "sebelah", "minggir", "sepenuh", "lengkap", "sengaja",
    "sekarat", "lumayan", "kasihan", "spesial", "pingsan", "sepakat", "barusan", "federal", "cemburu",
    "apalagi", "waspada", "padahal", "tunggal", "sejenak", "nyenyak", "berisik", "ataupun", "makanya",
    "brilian", "ganteng", "regular", "apabila", "gantung", "katolik", "sekarang", "beberapa", "sebentar",
    "belakang", "daripada", "sehingga", "meskipun", "walaupun", "sembilan", "sekalian", "semenjak",
    "prihatin", "kompleks", "permanen", "keliling", "virginia", "setinggi", "sukarela", "seimbang",
    "sengsara", "maksimum", "antusias", "kalaupun", "bukantah", "sekalipun", "bijaksana", "sekaligus",
    "ketimbang", "selingkuh", "australia", "argentina", "konsisten", "barangkali", "signifikan",
    "sungguhpun", "sementelah", "sebagaimana", "afghanistan", "spektakuler", "bagaimanapun",
    "supernatural", "revolusioner", "presentabel", "transparan", "diskontinu", "internal", "paranoid",
    # Offensive.
    "seks", "seksi", "seksual", "bangsat", "keparat", "bajingan", "kontol", "memek", "ngentot", "tai",
    "sialan", "brengsek", "pelacur", "lonte", "jancok", "goblok", "tolol", "bodoh", "idiot", "pantat",
    "payudara", "kencing", "bedebah", "masturbasi", "kelamin", "iblis",
        ),
        tutorial_words=("ibu", "air", "api"),
    ),
    Language(
        code="pt-BR", hunspell="pt_BR", rank_file="portuguese.txt",
        alphabet=_alphabet("abcdefghijklmnopqrstuvwxyzáâãàçéêíóôõú"),
        find_nouns=portuguese_nouns, max_dictionary_length=12,
        block_list=(
    # Pronouns, adverbs, contractions, numerals, verb forms and adjectives that pass the endings test.
    "não", "ele", "bem", "seu", "meu", "sim", "mai", "era", "bom", "quê", "nem", "dol", "lhe", "vão",
    "num", "tal", "paí", "pro", "alô", "teu", "mau", "tua", "uau", "val", "apo", "ame", "toa", "ola",
    "goa", "ava", "csi", "dum", "ahn", "você", "todo", "esse", "algo", "esta", "este", "toda", "pelo",
    "dele", "qual", "pela", "meno", "olha", "meio", "logo", "cada", "nele", "pior", "jesu", "nela",
    "anda", "paul", "dito", "falo", "ambo", "tira", "come", "deva", "beba", "mano", "minha", "algum",
    "outro", "pouco", "nosso", "morto", "gosto", "feito", "perto", "neste", "desta", "nesse", "desse",
    "nesta", "morta", "deste", "cheio", "passa", "cheia", "menor", "talvez", "embora", "aquele",
    "nenhum", "aquilo", "bonito", "bonita", "doente", "branco", "branca", "aposto", "bêbado", "alemão",
    "inglês", "aceito", "sozinho", "maldito", "daquele", "naquele", "parabém", "embaixo", "caramba",
    "francês", "perfeito", "primeira", "estúpido", "suspeito", "vermelho", "seguinte", "perfeita",
    "ridículo", "vermelha", "completa", "surpreso", "perigosa", "poderosa", "disposto", "entregue",
    "violento", "negativo", "profundo", "positivo", "esquerdo", "depressa", "romântico", "orgulhosa",
    "francisco", "magnífico", "mentirosa", "tranquila", "rapidinho", "sobretudo", "específico",
    "científico", "esplêndido", "irrelevante", "meritíssimo", "majestade", "segundo", "segunda",
    "segundos",
    # Offensive.
    "merda", "porra", "caralho", "puta", "buceta", "foda", "viado", "bosta", "piroca", "cacete",
    "vagabunda", "corno", "otário", "babaca", "bunda", "sexo", "pau", "bastardo", "idiota", "imbecil",
    "prostituição", "traseiro", "gay", "pornografia", "porcaria",
        ),
        tutorial_words=("sol", "mar", "céu"),
    ),
]


def by_code(code):
    for lang in LANGUAGES:
        if lang.code == code:
            return lang
    raise KeyError(f"unknown language {code!r}; known: {', '.join(l.code for l in LANGUAGES)}")
