#!/usr/bin/env python3
"""Writes a translation in which every text is its English source behind a mark ("¤"), for the
test that looks for texts the window shows without passing them through the translation.

usage: pseudo_translation.py SOURCE.ts OUTPUT.ts
"""
import sys
import xml.etree.ElementTree as ET

MARK = "\u00a4"  # in Windows-1252 too, so the core's texts carry it


def main(source, output):
    tree = ET.parse(source)
    root = tree.getroot()
    root.set("language", "xx")
    for message in root.iter("message"):
        text = message.findtext("source") or ""
        translation = message.find("translation")
        translation.attrib.pop("type", None)
        marked = MARK + text
        if message.get("numerus") == "yes":
            translation.text = None
            for form in list(translation):
                translation.remove(form)
            for _ in range(2):
                ET.SubElement(translation, "numerusform").text = marked
        else:
            translation.text = marked
    tree.write(output, encoding="utf-8", xml_declaration=True)


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
