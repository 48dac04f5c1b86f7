#!/usr/bin/env python3
"""Checks translation files (.ts) as a release needs them: every entry translated and
finished, with the placeholders (%1, %n), the access key (&) and the closing line feed of
its source text. Prints each file's counts; the exit status is 1 on any fault.

    check_translations.py FILE.ts...
"""
import re
import sys
import xml.etree.ElementTree as ElementTree

PLACEHOLDER = re.compile(r"%(?:L?[1-9][0-9]?|n)")


def access_keys(text):
    """The access keys marked with a single & (&& is a literal ampersand)."""
    return len(re.findall(r"&\S", text.replace("&&", "")))


def forms_of(translation):
    forms = translation.findall("numerusform")
    return [f.text or "" for f in forms] if forms else [translation.text or ""]


def faults_of(context, message):
    source = message.findtext("source") or ""
    translation = message.find("translation")
    where = f"{context}: {source!r}"
    if translation is None:
        return [f"{where}: no translation"]
    kind = translation.get("type")
    if kind in ("unfinished", "vanished", "obsolete"):
        return [f"{where}: {kind}"]
    faults = []
    wanted = sorted(PLACEHOLDER.findall(source))
    for form in forms_of(translation):
        if not form.strip():
            faults.append(f"{where}: empty translation")
            continue
        if message.get("numerus") == "yes":
            # A plural form may leave out %n ("one titre"), but needs every other marker.
            found = sorted(p for p in PLACEHOLDER.findall(form) if p != "%n")
            if found != [p for p in wanted if p != "%n"]:
                faults.append(f"{where}: {form!r} has {found}, its source {wanted}")
        elif sorted(PLACEHOLDER.findall(form)) != wanted:
            faults.append(f"{where}: {form!r} has {sorted(PLACEHOLDER.findall(form))},"
                          f" its source {wanted}")
        if access_keys(form) != access_keys(source):
            faults.append(f"{where}: {form!r} has {access_keys(form)} access keys,"
                          f" its source {access_keys(source)}")
        if form.endswith("\n") != source.endswith("\n"):
            faults.append(f"{where}: {form!r} does not end as its source does")
    return faults


def check(path):
    root = ElementTree.parse(path).getroot()
    entries = 0
    faults = []
    for context in root.iter("context"):
        name = context.findtext("name") or ""
        for message in context.iter("message"):
            entries += 1
            faults += faults_of(name, message)
    print(f"{path}: {entries} entries, {len(faults)} faults ({root.get('language')})")
    for fault in faults:
        print(f"  {fault}")
    return entries > 0 and not faults


def main(paths):
    if not paths:
        print(__doc__, file=sys.stderr)
        return 2
    results = [check(path) for path in paths]
    return 0 if all(results) else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
