#!/usr/bin/env python3
"""Checks that each translation file (.ts) keeps to its language's glossary: no rejected
term in a finished translation, and every chosen term used somewhere. The glossary of a
file in language xx is glossary_xx.md beside it; its table has the columns concept, term,
rejected (and any more, which are notes).

A term matches as whole words, whatever whitespace or line break stands between them, and
through an access key (Zustands&symbol is Zustandssymbol). A term written with a small
first letter also matches with a capital one, as at the start of a sentence; a term written
with a capital matches only as written, so that the rejected "Sie" leaves "sie" alone. A
term ending in * matches any ending (Ihr* is Ihr, Ihre, Ihrer...). Prints each file's
counts and faults; the exit status is 1 on any fault.

    check_glossary.py FILE.ts...
"""
import os
import re
import sys
import xml.etree.ElementTree as ElementTree

NOT_FINISHED = ("unfinished", "vanished", "obsolete")


def cells(line):
    return [cell.strip().strip("`").strip() for cell in line.strip().strip("|").split("|")]


def read_glossary(path):
    """The rows (concept, term, rejected terms) of the glossary's term table."""
    rows = []
    columns = None
    with open(path, encoding="utf-8") as glossary:
        for line in glossary:
            if not line.lstrip().startswith("|"):
                columns = None
                continue
            row = cells(line)
            if columns is None:
                heading = [cell.lower() for cell in row]
                if heading[:3] == ["concept", "term", "rejected"]:
                    columns = heading
                continue
            if all(set(cell) <= set("-: ") for cell in row):
                continue
            concept, term, rejected = (row + ["", "", ""])[:3]
            rejected = [t.strip() for t in rejected.split(",") if t.strip() not in ("", "—", "-")]
            rows.append((concept, term, rejected))
    return rows


def pattern_of(term):
    """A term as a pattern over normalised text (see the module's notes)."""
    wildcard = term.endswith("*")
    words = term.rstrip("*").split()
    body = r"\s".join(re.escape(word) for word in words)
    first = words[0][0]
    if first.islower():
        body = f"[{re.escape(first)}{re.escape(first.upper())}]" + body[len(re.escape(first)):]
    start = r"(?<!\w)" if re.match(r"\w", words[0]) else ""
    end = r"\w*" if wildcard else (r"(?!\w)" if re.search(r"\w$", words[-1]) else "")
    return re.compile(start + body + end)


def shown(text):
    """The text as a reader sees it: no access keys, one space for any run of spaces."""
    text = text.replace("&&", "\0").replace("&", "").replace("\0", "&")
    return re.sub(r"\s+", " ", text)


def excerpt(text, start=0, end=0, around=40):
    """The text, or as much of it as stands around start:end."""
    if len(text) <= 2 * around + end - start:
        return text
    left, right = max(0, start - around), end + around
    return ("..." if left else "") + text[left:right] + ("..." if right < len(text) else "")


def finished_texts(root):
    """(context, source, text) of each finished translation and of each plural form."""
    for context in root.iter("context"):
        name = context.findtext("name") or ""
        for message in context.iter("message"):
            translation = message.find("translation")
            if translation is None or translation.get("type") in NOT_FINISHED:
                continue
            source = message.findtext("source") or ""
            forms = translation.findall("numerusform")
            for form in forms if forms else [translation]:
                yield name, source, shown(form.text or "")


def faults_of(path):
    root = ElementTree.parse(path).getroot()
    language = root.get("language") or "?"
    name = f"glossary_{language}.md"
    glossary = os.path.join(os.path.dirname(os.path.abspath(path)), name)
    if not os.path.isfile(glossary):
        return language, 0, [f"no glossary: {name} beside it names each concept's one term"]
    rows = read_glossary(glossary)
    if not rows:
        return language, 0, [f"{name} has no table with the columns concept, term, rejected"]
    texts = list(finished_texts(root))
    faults = []
    for concept, term, rejected in rows:
        if not term:
            faults.append(f"{name}: the concept {concept!r} has no term")
            continue
        if not any(pattern_of(term).search(text) for _, _, text in texts):
            faults.append(f"{term!r} ({concept}) is used nowhere")
        for wrong in rejected:
            found = pattern_of(wrong)
            for context, source, text in texts:
                match = found.search(text)
                if match:
                    faults.append(f"{context}: {excerpt(shown(source))!r}: rejected "
                                  f"{match.group(0)!r} ({concept}: write {term!r}) in "
                                  f"{excerpt(text, match.start(), match.end())!r}")
    return language, len(rows), faults


def check(path):
    language, terms, faults = faults_of(path)
    print(f"{path}: {terms} glossary terms, {len(faults)} faults ({language})")
    for fault in faults:
        print(f"  {fault}")
    return not faults


def main(paths):
    if not paths:
        print(__doc__, file=sys.stderr)
        return 2
    results = [check(path) for path in paths]
    return 0 if all(results) else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
