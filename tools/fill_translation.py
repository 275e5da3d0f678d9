#!/usr/bin/env python3
"""Fills a Qt .ts file from a glossary (source text TAB translation, one per line).

  tools/fill_translation.py translations/de_glossary.tsv translations/dietorix_de.ts
  tools/fill_translation.py GLOSSARY TS --output OTHER.ts   # leave TS as it is
  tools/fill_translation.py GLOSSARY TS --check             # fill nothing, only report

Each message whose source text the glossary holds gets the glossary's translation and is marked
finished (a numerus message gets it in every form). A message already finished is left as it
is unless --overwrite is given; obsolete and vanished messages are never touched. The messages
the glossary could not fill are listed on the standard output as CONTEXT TAB escaped source,
then a count; with --strict the exit status is 1 when any is left.

The glossary escapes backslash, tab, newline and carriage return as \\\\, \\t, \\n and \\r.
"""

import argparse
import pathlib
import sys
import xml.etree.ElementTree as ET

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from extract_texts import escape, read_glossary  # noqa: E402

HEADER = '<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n'


def full_text(element):
    """The element's text with the characters lupdate writes as <byte value="xd"/> put back."""
    if element is None:
        return None
    text = element.text or ""
    for child in element:
        if child.tag == "byte":
            text += chr(int(child.get("value", "0").lstrip("x") or "0", 16))
        text += child.tail or ""
    return text


def fill(tree, glossary, overwrite):
    filled, unfilled = 0, []
    for context in tree.getroot().iter("context"):
        name = context.findtext("name", default="")
        for message in context.iter("message"):
            source = full_text(message.find("source"))
            translation = message.find("translation")
            if source is None or translation is None:
                continue
            kind = translation.get("type")
            if kind in ("obsolete", "vanished"):
                continue
            if kind != "unfinished" and not overwrite and (translation.text or
                                                           translation.find("numerusform")
                                                           is not None):
                continue
            german = glossary.get(source)
            if german is None:
                unfilled.append((name, source))
                continue
            forms = translation.findall("numerusform")
            if message.get("numerus") == "yes":
                if not forms:
                    forms = [ET.SubElement(translation, "numerusform")]
                for form in forms:
                    form.text = german
            else:
                translation.text = german
            translation.attrib.pop("type", None)
            filled += 1
    return filled, unfilled


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("glossary")
    parser.add_argument("ts")
    parser.add_argument("--output", help="write the filled file here instead of over TS")
    parser.add_argument("--check", action="store_true", help="write nothing, only report")
    parser.add_argument("--overwrite", action="store_true",
                        help="replace finished translations that differ from the glossary")
    parser.add_argument("--strict", action="store_true", help="exit 1 when a message is left")
    args = parser.parse_args()

    glossary = read_glossary(args.glossary)
    tree = ET.parse(args.ts)
    filled, unfilled = fill(tree, glossary, args.overwrite)
    for context, source in unfilled:
        print(f"{context}\t{escape(source)}")
    print(f"{filled} filled, {len(unfilled)} not in the glossary", file=sys.stderr)
    if not args.check:
        # The layout of the file stays as lupdate wrote it; a carriage return is written as a
        # character reference, since an XML reader would read a bare one as a line feed.
        body = ET.tostring(tree.getroot(), encoding="unicode").replace("\r", "&#13;")
        pathlib.Path(args.output or args.ts).write_text(HEADER + body + "\n", encoding="utf-8")
    return 1 if args.strict and unfilled else 0


if __name__ == "__main__":
    sys.exit(main())
