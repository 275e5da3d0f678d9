#!/usr/bin/env python3
"""Lists the texts the program shows, one per line, for the glossary of a translation.

The Qt code (src/**/*_ui.cpp, *_ui.h) gives every string literal that reads as words; the
GUI-free core gives the messages, verdicts, status texts and page labels the window shows
(string literals of src/{model,form,menu,diet,document,food,settings,print,platform} that hold a
sentence or a capitalised word). Adjacent literals are joined as the compiler joins them.

  tools/extract_texts.py                     # the texts, one per line, escaped
  tools/extract_texts.py --glossary FILE     # the texts FILE lacks (source TAB German lines)
  tools/extract_texts.py --where             # each text with the files it comes from

A line escapes backslash, tab, newline and carriage return as \\\\, \\t, \\n and \\r.
"""

import argparse
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
CORE_FOLDERS = ["model", "form", "menu", "diet", "document", "food", "settings", "print",
                "platform"]

# A literal: "..." with C escapes; u8/L prefixes and raw strings do not occur in the program's
# texts.
LITERAL = re.compile(r'"((?:[^"\\\n]|\\.)*)"')
SIMPLE_ESCAPES = {"n": "\n", "t": "\t", "r": "\r", "\\": "\\", '"': '"', "'": "'", "0": "\0",
                  "a": "\a", "b": "\b", "f": "\f", "v": "\v", "?": "?"}


def unescape(body):
    out, i = [], 0
    while i < len(body):
        c = body[i]
        if c != "\\":
            out.append(c)
            i += 1
            continue
        nxt = body[i + 1]
        if nxt == "x":
            m = re.match(r"[0-9a-fA-F]+", body[i + 2:])
            out.append(chr(int(m.group(0), 16)))
            i += 2 + len(m.group(0))
        elif nxt == "u":
            out.append(chr(int(body[i + 2:i + 6], 16)))
            i += 6
        elif nxt.isdigit():
            m = re.match(r"[0-7]{1,3}", body[i + 1:])
            out.append(chr(int(m.group(0), 8)))
            i += 1 + len(m.group(0))
        else:
            out.append(SIMPLE_ESCAPES.get(nxt, nxt))
            i += 2
    return "".join(out)


def strip_comments(code):
    """Blanks out comments and character literals, keeping string literals and line numbers."""
    out, i, n = [], 0, len(code)
    while i < n:
        if code.startswith("//", i):
            j = code.find("\n", i)
            i = n if j < 0 else j
        elif code.startswith("/*", i):
            j = code.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append("\n" * code.count("\n", i, j))
            i = j
        elif code[i] == '"':
            m = LITERAL.match(code, i)
            if not m:
                out.append(code[i])
                i += 1
                continue
            out.append(m.group(0))
            i = m.end()
        elif code[i] == "'":
            m = re.match(r"'(?:[^'\\\n]|\\.)*'", code[i:])
            out.append("' '" if m else "'")
            i += len(m.group(0)) if m else 1
        else:
            out.append(code[i])
            i += 1
    return "".join(out)


def literals(code):
    """The string literals of the code, adjacent ones joined, with what stands before each."""
    code = strip_comments(code)
    # Preprocessor lines hold include paths and macros, not texts.
    code = re.sub(r"(?m)^\s*#.*$", "", code)
    found, pos = [], 0
    while True:
        m = LITERAL.search(code, pos)
        if not m:
            break
        before = code[max(0, m.start() - 60):m.start()]
        parts, end = [unescape(m.group(1))], m.end()
        while True:
            nxt = re.compile(r'\s*"((?:[^"\\\n]|\\.)*)"').match(code, end)
            if not nxt:
                break
            parts.append(unescape(nxt.group(1)))
            end = nxt.end()
        found.append(("".join(parts), before))
        pos = end
    return found


# Literals that are names for the machine, not texts for the user.
NOT_SHOWN_BEFORE = re.compile(
    r"(setObjectName|setProperty|property|objectName|findChild(?:ren)?<[^>]*>|Q_INIT_RESOURCE|"
    r"QRegularExpression|setStyleSheet|QFile|QDir|QUrl|fromLatin1\(kGuide|getenv|setenv|"
    r"QKeySequence|qputenv|qgetenv|QIcon|QPixmap|setData|value|setValue|contains|endsWith|"
    r"startsWith|section|Key|key)\s*\(\s*(?:QStringLiteral\s*\(\s*|QLatin1String\s*\(\s*)?$")


# Typefaces the print layer names: the desktop's names, never translated.
FONT_NAMES = {"Arial", "Arial Narrow", "DejaVu Sans", "DejaVu Sans Condensed", "Condensed",
              "Helvetica", "Liberation Sans", "Liberation Sans Narrow", "Nimbus Sans Narrow",
              "Sans Serif", "sans-serif", "Fusion"}


def is_text(text, before, core):
    if not re.search(r"[A-Za-z]{2}", text):
        return False
    if NOT_SHOWN_BEFORE.search(before):
        return False
    stripped = text.strip()
    # File names, paths, URLs, MIME types, identifiers and format-only literals.
    if re.fullmatch(r"[\w.\-/:~$%*?]+\.(html|png|svg|dtx|dat|ini|csv|ods|pdf|txt|xml|lock|tmp)"
                    r"(#[\w-]+)?", stripped):
        return False
    if re.match(r"(qrc:|:/|https?://|mailto:|file:|/|\./)", stripped):
        return False
    if re.fullmatch(r"[dmy]+(?:[./-][dmy]+)+", stripped):
        return True   # the form a date is typed in: "dd.mm.yyyy"
    if re.fullmatch(r"[a-z][a-zA-Z0-9]*(?:[_.\-][a-zA-Z0-9]+)*", stripped):
        return False  # helpPage, control12, menu-name, application/x-dietorix
    if re.fullmatch(r"[A-Z_][A-Z0-9_ ]+\d*", stripped):
        return False  # DIETORIX_PROFILE, a file's magic line
    if "manifest:" in stripped or "xmlns" in stripped or "office:" in stripped:
        return False  # the XML of a spreadsheet
    if stripped.startswith("<") and re.search(r"<\??[\w:]+[ >]|</", stripped):
        return False  # the XML of a spreadsheet, a pattern of HTML
    if re.fullmatch(r"\.[\w.-]+", stripped):
        return False  # .csv, .lock
    if re.fullmatch(r"Q?[A-Z][a-z]+(?:[A-Z][a-z]+)+|[A-Z][a-z]+\d+|\w+-", stripped):
        return False  # a class or profile key name (MenuFormWidget, ShowCmd, Line1), a prefix
    if "{" in stripped or re.match(r"\^.*\$$", stripped) or re.fullmatch(r"\[[\w ]+\]", stripped):
        return False  # a style sheet, a pattern, a section of a settings file
    if stripped in FONT_NAMES or re.fullmatch(r"[A-Z]{26}[a-z]{26}", stripped):
        return False  # typefaces and the font sample's letters
    if re.fullmatch(r"(Ctrl|Alt|Shift|Meta|F\d+)[+\w=\-]*", stripped, re.IGNORECASE):
        return True   # a shortcut the menus show
    if core:
        # The core's literals that the window shows read as words: a sentence, or a label that
        # begins with a capital ("Menu total", "Out of date").
        if " " not in stripped and not re.match(r"[A-Z][a-z]", stripped):
            return False
    return True


def sources():
    src = ROOT / "src"
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".cpp", ".h"):
            continue
        folder = path.relative_to(src).parts[0]
        qt = path.stem.endswith("_ui")
        if qt and folder != "cli":
            yield path, False
        elif not qt and folder in CORE_FOLDERS:
            yield path, True


def escape(text):
    return (text.replace("\\", "\\\\").replace("\t", "\\t").replace("\n", "\\n")
            .replace("\r", "\\r"))


def unescape_line(text):
    return re.sub(r"\\(.)", lambda m: {"t": "\t", "n": "\n", "r": "\r"}.get(m.group(1),
                                                                             m.group(1)), text)


def read_glossary(path):
    """source -> German of a glossary file (escaped source TAB escaped German per line)."""
    glossary = {}
    for number, line in enumerate(pathlib.Path(path).read_text(encoding="utf-8").splitlines(), 1):
        if not line or line.startswith("#"):
            continue
        if line.count("\t") != 1:
            sys.exit(f"{path}:{number}: not one tab between the source text and the German")
        source, german = line.split("\t")
        glossary[unescape_line(source)] = unescape_line(german)
    return glossary


def texts():
    found = {}
    for path, core in sources():
        for text, before in literals(path.read_text(encoding="utf-8", errors="replace")):
            if is_text(text, before, core):
                found.setdefault(text, []).append(str(path.relative_to(ROOT)))
    return found


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--glossary", help="list only the texts this glossary lacks")
    parser.add_argument("--where", action="store_true", help="name the files of each text")
    args = parser.parse_args()
    found = texts()
    glossary = read_glossary(args.glossary) if args.glossary else {}
    missing = 0
    for text in sorted(found):
        if text in glossary:
            continue
        missing += 1
        line = escape(text)
        if args.where:
            line += "\t" + " ".join(sorted(set(found[text])))
        print(line)
    if args.glossary:
        print(f"{missing} of {len(found)} texts are not in {args.glossary}", file=sys.stderr)
        return 1 if missing else 0
    return 0


if __name__ == "__main__":
    sys.exit(main())
