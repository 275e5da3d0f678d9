#!/usr/bin/env python3
"""The glossary of the German translation and the scripts that list the program's texts and
fill a Qt .ts file from a glossary."""

import pathlib
import re
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ET

ROOT = pathlib.Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools"))
import extract_texts  # noqa: E402

GLOSSARY = ROOT / "translations" / "de_glossary.tsv"


class Extraction(unittest.TestCase):
    def test_joins_adjacent_literals_and_keeps_only_texts(self):
        code = r'''
#include "help/help_window_ui.h"
// "a comment is no text"
auto* b = new QPushButton(QStringLiteral("&Save"), this);
b->setObjectName(QStringLiteral("saveButton"));
prompter.Tell("The notes are too long:\r\r"
              "Shorten them by " + std::to_string(n) + " characters.", kCaption);
const char kKey[] = "ShowCmd";
char c = '"';
setStyleSheet(QStringLiteral("QLabel { color: red; }"));
QFile file(QStringLiteral(":/help/index.html"));
'''
        texts = [t for t, before in extract_texts.literals(code)
                 if extract_texts.is_text(t, before, core=False)]
        self.assertEqual(texts, ["&Save", "The notes are too long:\r\rShorten them by ",
                                 " characters."])

    def test_escapes_round_trip_through_a_glossary_line(self):
        for text in ["Line 1\r\rLine 2", "tab\there", "a \\ back", "two\nlines"]:
            line = extract_texts.escape(text)
            self.assertNotIn("\t", line)
            self.assertNotIn("\n", line)
            self.assertEqual(extract_texts.unescape_line(line), text)


class GermanGlossary(unittest.TestCase):
    """Each translation keeps what the program fills in or reads: placeholders, line breaks,
    the blanks a fragment is joined by, the closing punctuation and one accelerator."""

    def test_every_translation_keeps_the_source_texts_marks(self):
        glossary = extract_texts.read_glossary(GLOSSARY)
        self.assertGreater(len(glossary), 0)
        placeholders = re.compile(r"%\d|%[sdg]")
        closing = re.compile(r"(\.\.\.|…|[.:?!;,\"(])\s*$")
        for source, german in glossary.items():
            with self.subTest(source=source):
                self.assertTrue(german.strip())
                self.assertEqual(sorted(placeholders.findall(source)),
                                 sorted(placeholders.findall(german)))
                for mark in "\r\n\t":
                    self.assertEqual(source.count(mark), german.count(mark))
                self.assertEqual(source[:1] == " ", german[:1] == " ")
                self.assertEqual(source[-1:] == " ", german[-1:] == " ")
                tail = closing.search(source)
                self.assertEqual(tail.group(1) if tail else "",
                                 (closing.search(german) or [None, ""])[1])
                self.assertEqual(source.replace("&&", "").count("&"),
                                 german.replace("&&", "").count("&"))

    def test_the_menus_keep_their_accelerators_apart(self):
        glossary = extract_texts.read_glossary(GLOSSARY)
        # The document window's menus, as the command table lays them out.
        menus = {
            "File": ["&New\tCtrl+N", "&Open...\tCtrl+O", "&Close", "&Save\tCtrl+S", "Save &As...",
                     "&Print...\tCtrl+P", "Print Pre&view", "Print &Week...",
                     "Print Week with Exchange &Lists...", "Print Exc&hange List...",
                     "P&rinter Setup", "Printer &Font", "Pa&ge Header…", "&Export Menus...",
                     "&Import Foods...", "E&xit"],
            "Edit": ["&Undo\tCtrl+Z", "&Redo\tCtrl+Shift+Z", "&Food Selections\tCtrl+F",
                     "&Recalculate Balance\tCtrl+R", "Balance E&xactly\tCtrl+Shift+R",
                     "Balance &All Menus Exactly", "&Plan Menus...", "Reset &Menu\tALT+R",
                     "C&lear Menu\tALT+C", "Calculate &Diet Plan\tCtrl+D", "&Notes\tCtrl+W"],
            "View": ["&Toolbar", "&Status Bar", "&Week\tCtrl+Shift+E", "&First Menu",
                     "&Previous Menu", "&Next Menu", "&Last Menu", "&Zoom"],
            "Bar": ["&File", "&Edit", "Chil&d", "&View", "&Window", "&Help"],
            "Food Selection": ["&Dairy", "&Fish", "&Meat", "Fresh F&ruit", "&Vegetables",
                               "&Baby", "&Prepared", "M&isc.", "&Name", "&Save", "C&lear ",
                               "C&ut", "D&one", "Dele&te", "Food &Choices", "P&aste",
                               "S&elections", "&Household measure", "Save into categor&y",
                               "Servin&g (g)"],
            "General Settings": ["&Boy", "&Girl", "&Centimeters", "&Inches", "&Kilograms",
                                 "&Pounds", "&Meals:", "&Ratio:", "&Save", "R&eset", "&Help",
                                 "Balance e&xactly after choosing foods"],
            "Plan Menus": ["&Add >>", "<< &Remove", "&Category:", "&Foods per menu at most:",
                           "&Menus to fill:", "&Plan", "A food at most, per &day:",
                           "A food at most, per &week:", "The meals of a day must &differ"],
        }
        for menu, items in menus.items():
            with self.subTest(menu=menu):
                keys = [re.search(r"&([^&])", glossary[item]).group(1).lower() for item in items]
                self.assertEqual(len(keys), len(set(keys)), list(zip(items, keys)))


class Fill(unittest.TestCase):
    TS = """<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>HelpWindow</name>
    <message>
        <source>&amp;Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The month is out of range:&#13;&#13;01 to 12 only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 pages found.</source>
        <translation type="unfinished"><numerusform></numerusform><numerusform></numerusform></translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe!</translation>
    </message>
    <message>
        <source>No such text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes</source>
        <translation type="vanished">Alt</translation>
    </message>
</context>
</TS>
"""

    def run_fill(self, *extra):
        with tempfile.TemporaryDirectory() as folder:
            ts = pathlib.Path(folder) / "dietorix_de.ts"
            ts.write_text(self.TS, encoding="utf-8")
            done = subprocess.run([sys.executable, "-B", str(ROOT / "tools" / "fill_translation.py"),
                                   str(GLOSSARY), str(ts), *extra],
                                  capture_output=True, text=True, check=False)
            return done, ET.parse(ts)

    def test_fills_the_unfinished_messages_the_glossary_holds_and_lists_the_others(self):
        done, tree = self.run_fill()
        self.assertEqual(done.returncode, 0, done.stderr)
        translations = {m.findtext("source"): m.find("translation")
                        for m in tree.iter("message")}
        self.assertEqual(translations["&Contents"].text, "&Inhalt")
        self.assertIsNone(translations["&Contents"].get("type"))
        # A carriage return survives the file written back.
        self.assertEqual(translations["The month is out of range:\r\r01 to 12 only."].text,
                         "Der Monat liegt außerhalb des Bereichs:\r\rnur 01 bis 12.")
        self.assertEqual([f.text for f in translations["%1 pages found."]],
                         ["%1 Seiten gefunden."] * 2)
        # A finished translation and a vanished one stay as they are.
        self.assertEqual(translations["Help"].text, "Hilfe!")
        self.assertEqual(translations["Notes"].get("type"), "vanished")
        self.assertEqual(translations["No such text"].get("type"), "unfinished")
        self.assertEqual(done.stdout, "HelpWindow\tNo such text\n")
        self.assertIn("3 filled, 1 not in the glossary", done.stderr)

    def test_check_writes_nothing_and_strict_fails_on_what_is_left(self):
        done, tree = self.run_fill("--check", "--strict")
        self.assertEqual(done.returncode, 1)
        self.assertTrue(all(m.find("translation").get("type") in ("unfinished", None, "vanished")
                            for m in tree.iter("message")))
        self.assertEqual(next(tree.iter("message")).find("translation").get("type"), "unfinished")


if __name__ == "__main__":
    unittest.main()
