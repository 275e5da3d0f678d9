#!/usr/bin/env python3
"""Every text the sources pass through the translation system has a finished German translation.

  german_complete_test.py translations/dietorix_de.ts build/.../pseudo/source.ts

The second file is what lupdate reads from the sources at this build (the marked translation's
source), so a text added to the program without its German fails here, not only once someone
runs `make translations-update`. The German must keep the source's placeholders (%1 ...) and
line breaks, since the program fills and shows them in the same places.
"""

import pathlib
import re
import sys
import xml.etree.ElementTree as ET

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "tools"))
from fill_translation import full_text  # noqa: E402


def messages(path):
    found = {}
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name", default="")
        for message in context.iter("message"):
            translation = message.find("translation")
            forms = translation.findall("numerusform") if translation is not None else []
            texts = [full_text(f) for f in forms] if forms else [full_text(translation)]
            kind = translation.get("type") if translation is not None else "unfinished"
            found[(name, full_text(message.find("source")))] = (kind, texts)
    return found


def main():
    german, sources = messages(sys.argv[1]), messages(sys.argv[2])
    problems = []
    for key in sources:
        context, source = key
        kind, texts = german.get(key, ("missing", [None]))
        if kind in ("missing", "unfinished", "obsolete", "vanished") or not all(texts):
            problems.append(f"{context}: {source!r} has no German ({kind})")
            continue
        for text in texts:
            if sorted(set(re.findall(r"%\d", source))) != sorted(set(re.findall(r"%\d", text))):
                problems.append(f"{context}: {source!r} -> {text!r}: placeholders differ")
            if source.count("\r") != text.count("\r"):
                problems.append(f"{context}: {source!r} -> {text!r}: line breaks differ")
    for problem in problems:
        print(problem)
    print(f"{len(sources)} texts, {len(problems)} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
