"""Expands a Hunspell dictionary (.dic + .aff) into its word forms.

Only affixation is expanded; compounding is not, since compounds are unbounded (German) and the
game needs words the dictionary lists, not every word a checker would accept.
"""

import re
from dataclasses import dataclass, field


@dataclass
class AffixRule:
    strip: str
    add: str
    cont: frozenset
    condition: re.Pattern


@dataclass
class AffixClass:
    prefix: bool
    cross: bool
    rules: list = field(default_factory=list)


@dataclass
class Affixes:
    encoding: str = "ISO8859-1"
    flag_mode: str = "char"
    classes: dict = field(default_factory=dict)
    need_affix: str | None = None
    only_in_compound: str | None = None
    forbidden: str | None = None
    circumfix: str | None = None

    def split_flags(self, text):
        if self.flag_mode == "long":
            return [text[i:i + 2] for i in range(0, len(text) - 1, 2)]
        if self.flag_mode == "num":
            return [part for part in text.split(",") if part]
        return list(text)


def _condition(pattern, prefix):
    if pattern == ".":
        return re.compile("")
    # Hunspell conditions are a tiny regex subset: literals, '.', and bracket sets.
    out = []
    i = 0
    while i < len(pattern):
        ch = pattern[i]
        if ch == "[":
            end = pattern.index("]", i)
            body = pattern[i + 1:end]
            negate = body.startswith("^")
            if negate:
                body = body[1:]
            out.append("[" + ("^" if negate else "") + "".join(re.escape(c) for c in body) + "]")
            i = end + 1
            continue
        out.append("." if ch == "." else re.escape(ch))
        i += 1
    text = "".join(out)
    return re.compile("^" + text if prefix else text + "$")


def _header_encoding(path):
    with open(path, "rb") as f:
        for raw in f:
            line = raw.decode("latin-1").lstrip("\ufeff\u00ef\u00bb\u00bf").strip()
            if line.startswith("SET "):
                return line.split()[1]
    return "ISO8859-1"


def parse_aff(path):
    aff = Affixes(encoding=_header_encoding(path))
    python_encoding = "utf-8" if aff.encoding.upper() == "UTF-8" else "latin-1"
    with open(path, encoding=python_encoding, errors="strict") as f:
        lines = f.read().lstrip("\ufeff").splitlines()
    pending = {}
    for line in lines:
        parts = line.split()
        if not parts or parts[0].startswith("#"):
            continue
        key = parts[0]
        if key == "FLAG" and len(parts) > 1:
            aff.flag_mode = {"long": "long", "num": "num", "UTF-8": "utf8"}.get(parts[1], "char")
        elif key == "NEEDAFFIX" and len(parts) > 1:
            aff.need_affix = parts[1]
        elif key == "ONLYINCOMPOUND" and len(parts) > 1:
            aff.only_in_compound = parts[1]
        elif key == "FORBIDDENWORD" and len(parts) > 1:
            aff.forbidden = parts[1]
        elif key == "CIRCUMFIX" and len(parts) > 1:
            aff.circumfix = parts[1]
        elif key in ("PFX", "SFX") and len(parts) >= 4:
            flag = parts[1]
            if flag not in pending and parts[2] in ("Y", "N") and parts[3].isdigit():
                aff.classes[flag] = AffixClass(prefix=key == "PFX", cross=parts[2] == "Y")
                pending[flag] = int(parts[3])
                continue
            if pending.get(flag, 0) <= 0:
                continue
            pending[flag] -= 1
            strip = "" if parts[2] == "0" else parts[2]
            add, _, cont = parts[3].partition("/")
            add = "" if add == "0" else add
            condition = parts[4] if len(parts) > 4 else "."
            cls = aff.classes[flag]
            cls.rules.append(AffixRule(strip, add, frozenset(aff.split_flags(cont)),
                                       _condition(condition, cls.prefix)))
    return aff


def read_dic(path, aff):
    """Yields (word, flags) for each entry of the .dic file."""
    python_encoding = "utf-8" if aff.encoding.upper() == "UTF-8" else "latin-1"
    with open(path, encoding=python_encoding) as f:
        lines = f.read().lstrip("\ufeff").splitlines()
    for line in lines[1:]:
        if not line or line[0] in "\t#":
            continue
        entry = line.split("\t")[0].strip()
        # Morphological fields follow a space; an escaped slash is part of the word.
        entry = entry.split(" ")[0] if " " in entry and "/" in entry.split(" ")[0] else entry
        word, slash, flags = entry.replace("\\/", "\x00").partition("/")
        word = word.replace("\x00", "/")
        yield word, frozenset(aff.split_flags(flags)) if slash else frozenset()


def _apply(rule, word, prefix):
    if prefix:
        if not word.startswith(rule.strip) or not rule.condition.search(word):
            return None
        return rule.add + word[len(rule.strip):]
    if not word.endswith(rule.strip) or not rule.condition.search(word):
        return None
    return word[:len(word) - len(rule.strip)] + rule.add


def expand(word, flags, aff):
    """Returns the set of forms a word with these flags stands for (without compounding)."""
    forms = set()
    bad = {aff.need_affix, aff.only_in_compound} - {None}
    if flags & ({aff.forbidden} - {None}):
        return forms
    if aff.only_in_compound in flags:
        return forms
    root_needs_affix = aff.need_affix in flags

    def emit(form, conts, circumfix_count):
        if circumfix_count % 2 == 0 and not any(c & bad for c in conts):
            forms.add(form)

    def is_circ(cont):
        return 1 if aff.circumfix and aff.circumfix in cont else 0

    if not root_needs_affix:
        forms.add(word)

    suffixed = []  # (form, cross, cont, circumfix count)
    for flag in sorted(flags):
        cls = aff.classes.get(flag)
        if cls is None or cls.prefix:
            continue
        for rule in cls.rules:
            form = _apply(rule, word, False)
            if form is None:
                continue
            emit(form, [rule.cont], is_circ(rule.cont))
            suffixed.append((form, cls.cross, rule.cont, is_circ(rule.cont)))
            for flag2 in sorted(rule.cont):
                cls2 = aff.classes.get(flag2)
                if cls2 is None or cls2.prefix:
                    continue
                for rule2 in cls2.rules:
                    form2 = _apply(rule2, form, False)
                    if form2 is not None:
                        # The outer suffix completes whatever the inner one needed.
                        emit(form2, [rule2.cont - {aff.need_affix}],
                             is_circ(rule.cont) + is_circ(rule2.cont))
                        suffixed.append((form2, cls.cross and cls2.cross, rule.cont | rule2.cont,
                                         is_circ(rule.cont) + is_circ(rule2.cont)))

    for flag in sorted(flags):
        cls = aff.classes.get(flag)
        if cls is None or not cls.prefix:
            continue
        for rule in cls.rules:
            form = _apply(rule, word, True)
            if form is None:
                continue
            emit(form, [rule.cont], is_circ(rule.cont))
            if not cls.cross:
                continue
            for base, cross, cont, circ in suffixed:
                if not cross:
                    continue
                combined = _apply(rule, base, True)
                if combined is not None:
                    # A prefix satisfies a suffix's need for another affix, and vice versa.
                    emit(combined, [cont - {aff.need_affix}, rule.cont - {aff.need_affix}],
                         circ + is_circ(rule.cont))
    # Prefixes may also be licensed by a suffix's continuation class.
    for base, _cross, cont, circ in suffixed:
        for flag in sorted(cont):
            cls = aff.classes.get(flag)
            if cls is None or not cls.prefix or flag in flags:
                continue
            for rule in cls.rules:
                combined = _apply(rule, base, True)
                if combined is not None:
                    emit(combined, [cont - {aff.need_affix}, rule.cont - {aff.need_affix}],
                         circ + is_circ(rule.cont))
    return forms


def expand_dictionary(dic_path, aff_path):
    """Returns (forms, entries): every generated form, and the .dic entries as (word, flags)."""
    aff = parse_aff(aff_path)
    entries = list(read_dic(dic_path, aff))
    forbidden = set()
    forms = set()
    for word, flags in entries:
        if aff.forbidden and aff.forbidden in flags:
            forbidden.add(word)
            continue
        forms |= expand(word, flags, aff)
    return forms - forbidden, entries, aff
