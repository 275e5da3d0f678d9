#!/usr/bin/env python3
"""Writes the seed corpora under fuzz/corpus/ from the starter food database (data/sr.dat) and
the shapes the tests use. Run from anywhere; the files it writes are small and kept in git."""

import os
import pathlib

ROOT = pathlib.Path(__file__).resolve().parent
CORPUS = ROOT / "corpus"
SR_DAT = (ROOT.parent / "data" / "sr.dat").read_bytes()


def write(harness, name, data):
    folder = CORPUS / harness
    folder.mkdir(parents=True, exist_ok=True)
    (folder / name).write_bytes(data if isinstance(data, bytes) else data.encode("cp1252"))


def food_lines():
    lines = []
    for raw in SR_DAT.decode("cp1252").splitlines():
        key, eq, value = raw.partition("=")
        if eq and key.strip() not in ("", "0") and not raw.startswith(";"):
            lines.append(value.strip())
    return lines


FOODS = food_lines()
UNUSED_ROW = "0.^0.^^0^0.^0.^0.^0.^"


def row(food, grams):
    name, serving, protein, fat, carb, calories = (food.split(",") + [""] * 6)[:6]
    return f"{grams}^{serving}^{name}^0^{protein}^{fat}^{carb}^{calories}^"


def menu_record(foods, grams, name):
    rows = [row(f, g) for f, g in zip(foods, grams)]
    rows += [UNUSED_ROW] * (6 - len(rows))
    return "".join(rows) + name + "^"


def encode_document(strings):
    out = bytearray()
    for s in strings:
        b = s.encode("cp1252")
        if len(b) < 0xFF:
            out.append(len(b))
        else:
            out += bytes([0xFF, len(b) & 0xFF, len(b) >> 8])
        out += b
    return bytes(out)


MENUS = [
    menu_record(FOODS[0:3], ["45.", "20.", "12."], "Breakfast"),
    menu_record(FOODS[10:14], ["30.", "15.5", "8.", "60."], "Lunch"),
    menu_record(FOODS[40:46], ["10.", "20.", "30.", "40.", "5.", "1."], "Supper"),
    menu_record(FOODS[5:6], ["100."], ""),
    menu_record([], [], "Empty"),
    # Shapes the reader meets in old or damaged files.
    "50.^100.^Egg^0^12.5^10.^1.^140.^" + UNUSED_ROW * 5 + "Lunch^trailing^text",
    "50.^100.^^^1.^^^^",
    "^100.^Egg^0^12.5^10.^1.^140.^",
    "50.^0.^Odd^0^12.5^10.^1.^140.^75.^-2.^Odder^0^0.1^1.^1.^1.^",
    "0.^0.^^99999^0.^0.^0.^0.^0.^0.^^-99999^0.^0.^0.^0.^0.^0.^^-7^",
    "1.e+308^1.e-300^Huge^0^1.e+308^1.e+308^1.e+308^1.e+308^" + UNUSED_ROW * 5 + "^",
]
for i, record in enumerate(MENUS):
    write("menu_record", f"record{i:02d}", record)
for i in range(10):
    foods = FOODS[i * 25:i * 25 + 1 + i % 6]
    write("menu_record", f"foods{i:02d}", menu_record(foods, ["%g." % (5 + 7 * j + i) for j in range(len(foods))],
                                                      "Menu %d" % i))


def document(particulars, prescription, allowance, menus, notes):
    menus = (menus + [""] * 21)[:21]
    return particulars + prescription + allowance + menus + [notes]


DOCS = {
    "new": document([""] * 7, [""] * 4, [""] * 4, [], ""),
    "anna": document(["Anna", "1", "04/01/2019", "100.", "0", "16.", "0"], ["4.", "3", "80.", "1280."],
                     ["5.7", "39.3", "4.2", "393.3"], MENUS[0:3], "Likes eggs."),
    "ben_imperial": document(["Ben", "0", "11-25-2015", "47.", "1", "60.", "1"], ["3.", "4", "70.", "1900."],
                             ["8.", "40.", "5.", "400."], MENUS[3:6] + [""] + MENUS[0:1], ""),
    "all_menus": document(["Cleo", "1", "06.30.2020", "90.", "0", "13.", "0"], ["2.5", "6", "90.", "1170."],
                          ["4.", "15.", "2.", "195."], [MENUS[i % len(MENUS)] for i in range(21)], "x" * 300),
    "odd_numbers": document(["D", "7", "13/45/1970", "-5", "9", "1.e+308", "x"], ["0", "-1", "abc", "1e999"],
                            ["-0", "nan", "inf", " 3 "], MENUS[6:], "\r\n" * 10),
}
for name, strings in DOCS.items():
    write("dtx_reader", f"{name}.dtx", encode_document(strings))
for i, record in enumerate(MENUS):
    particulars = ["Child %d" % i, str(i % 2), "%02d/%02d/%d" % (1 + i, 1 + 2 * i, 2012 + i), str(60 + 8 * i) + ".",
                   str(i % 3 == 0 and 1 or 0), str(8 + i) + ".", "0"]
    menus = [""] * (i % 21) + [record, MENUS[(i + 1) % len(MENUS)]]
    write("dtx_reader", f"menu{i:02d}.dtx",
          encode_document(document(particulars, ["%d." % (2 + i % 3), str(3 + i % 4), "75.", ""],
                                   ["", "", "", ""], menus, "")))
write("dtx_reader", "cut_short.dtx", encode_document(DOCS["anna"])[:200])
write("dtx_reader", "long_form_lengths.dtx",
      b"".join(bytes([0xFF, len(s) & 0xFF, len(s) >> 8]) + s.encode("cp1252") for s in DOCS["anna"]))
write("dtx_reader", "long_notes.dtx", encode_document(document(["Long"] + [""] * 6, [""] * 4, [""] * 4, [],
                                                               "Notes line.\r\n" * 40)))
write("dtx_reader", "trailing_bytes.dtx", encode_document(DOCS["anna"]) + b"\x00\xff junk after the notes")
write("dtx_reader", "one_length_too_long.dtx", bytes([0xFF, 0xFF, 0xFF]) + b"x" * 100)


def extension_block(sections):
    """The block after the 37 strings: mark, version, count, then tag and payload per section."""
    out = bytearray(b"DTXEXT\x01") + len(sections).to_bytes(2, "little")
    for tag, payload in sections:
        data = payload.encode("cp1252")
        out += bytes([len(tag)]) + tag.encode("ascii") + len(data).to_bytes(4, "little") + data
    return bytes(out)


EXTENSION = extension_block([("medicines", "Levetiracetam syrup\t0.6\nMultivitamin\t0.6\n"),
                             ("prescription", "floor=1.2\n"), ("from-a-later-build", "x=1")])
write("dtx_reader", "extension.dtx", encode_document(DOCS["anna"]) + EXTENSION)
write("dtx_reader", "extension_cut.dtx", encode_document(DOCS["anna"]) + EXTENSION[:-4])
write("dtx_reader", "extension_version2.dtx", encode_document(DOCS["anna"]) + EXTENSION[:6] + b"\x02" + EXTENSION[7:])

# Profile and food files, with the key written after the three 0x01-ended fields.
sections = SR_DAT.split(b"\n[")
write("ini_roundtrip", "sr_dat_whole", SR_DAT)
for i, part in enumerate(sections[1:], 1):
    write("ini_roundtrip", f"sr_section{i}", b"[" + part)
PROFILE = (b"[Settings]\r\nBoys=3.25,4.35,5.50\r\nGirls=3.50,4.50\r\n; comment\r\n\r\n"
           b"[Header]\r\nLine1=\"  Clinic  \"\r\n[Window]\r\nZoom=100\r\n")
INI_CASES = [
    (b"Settings", b"Boys", b"1.00,2.00", PROFILE),
    (b"Header", b"Line2", b"  spaced  ", PROFILE),
    (b"New", b"k", b"'quoted'", PROFILE),
    (b"S", b"k", b"new", b"; settings\n[S]\n# note\nk = old\nrubbish\n"),
    (b"B", b"c", b"3", b"[A]\r\na=1\r\n\r\n[B]\r\nb=2\r\n"),
    (b"B", b"b", b"x", b"[A]\na=1"),
    (b"S", b"j", b"w", b"[A]\ra=1\r[S]\rk=v\rj=w\r"),
    (b"S", b"k", b"v2", b"\xEF\xBB\xBF[S]\r\nk=v\r\n"),
    (b"s", b"K", b"2", b"[S]\nk=1\n[s]\nk=2\nj=3\n"),
    (b"S", b"k", b"", b"k=1\n[S]\n"),
    (b"Dairy", b"0", b"13", b"[Dairy]\n0=1\n1=Egg,50,6,5,0.4,70\r\nlone\rcarriage\n"),
]
for i, (section, key, value, body) in enumerate(INI_CASES):
    write("ini_roundtrip", f"edit{i:02d}", section + b"\x01" + key + b"\x01" + value + b"\x01" + body)

for i, line in enumerate(FOODS[::8]):
    write("food_line", f"sr{i:02d}", line)
for i, line in enumerate([
    "Egg,50,6.3,5.,.4,72", "Butter,5,0.04,4.06,0.003,35.9", "Odd name,1e3,-0,+3,1.,0.05",
    "Cream,,,,,", "Gap,10,,1,1,1", "Comma,10,1,1,1,1 trailing words", "Nope^name,1,1,1,1,1",
    "Big,1e308,1e309,1e-320,4.9e-324,2.2250738585072014e-308", "Tabs,\t5\t,6 ,7,8,9",
    "x" * 160 + ",1,1,1,1,1", "Line\nbreak,1,1,1,1,1",
]):
    write("food_line", f"shape{i:02d}", line)

def table(values, decimals):
    return ",".join(f"{v:.{decimals}f}" for v in values)
BOYS = [3.25, 4.35, 5.50, 7.00, 8.50, 9.75, 11.00, 12.00, 13.00, 14.25, 15.50, 17.25, 18.75, 20.50,
        22.25, 24.50, 26.75, 29.50, 33.00, 37.00, 40.75]
for i, line in enumerate([
    table(BOYS, 2), table(BOYS, 6), table(BOYS[:7], 2), " 3.5, 4.5,5.75", "3.5,,4", "1e38,3.4e38,1e39",
    "-1,-0,+2,.5,5.,1e-45", "3.25;4.35", "abc", table([340282346638528859811704183484516925440.0] * 21, 6),
]):
    write("height_weight", f"line{i:02d}", line)

# Three bytes of today's date (years 1980 + b0 % 121, month 1 + b1 % 12, day 1 + b2 % 28), then the
# text of the field.
TODAY_2026_07_01 = bytes([46, 6, 0])
for i, typed in enumerate([
    "0", "04", "04/", "04/0", "04/01", "04/01/", "04/01/2", "04/01/20", "04/01/201", "04/01/2019",
    "4/1/2019", "06.30.2000", "10-25-2001", "13", "02/30", "04/31", "00", "1/", "07/02/2026",
    "02/29/2019", "12/31/1979", "04/01/20190", "9", "4/5",
]):
    write("birth_date", f"typed{i:02d}", TODAY_2026_07_01 + typed.encode("cp1252"))

# Balance Exactly: a ratio, an allowance (protein, fat, carbohydrate, calories) and up to six rows,
# foods of the starter database at a serving or at odd grams, as a diet plan and Food Selections
# leave them; then figures no food has.
def exact_menu(ratio, allowance, rows):
    lines = [f"ratio {ratio}", "allowance " + " ".join(str(a) for a in allowance)]
    lines += [f"food {food} {grams}" for food, grams in rows]
    return "\n".join(lines) + "\n"


def serving(food):
    return food.split(",")[1]


for i in range(12):
    foods = FOODS[(i * 37) % len(FOODS)::97][: 2 + i % 5]
    ratio = [2, 2.5, 3, 3.5, 4, 4.5][i % 6]
    calories = 250 + 37 * i
    units = calories / (9 * ratio + 4)
    allowance = [round(units * 0.6, 2), round(units * ratio, 2), round(units * 0.4, 2), calories]
    write("exact_balance", f"menu{i:02d}", exact_menu(ratio, allowance, [(f, serving(f)) for f in foods]))
for i, text in enumerate([
    exact_menu(3, [6.33, 38.71, 6.57, 400.01], [("Arugula,20,0.5,0.1,0.4,5", 20),
                                                ("Pine nuts,15,2.1,10.3,1.4,101", 15),
                                                ("Walnuts,30,4.59,19.6,2.1,196", 30)]),
    exact_menu(4, [10, 40, 5, 400], [("Lard,1,0,1e4,0,9e4", 1000000), ("Sugar,1,0,0,1e-9,4", 3)]),
    exact_menu(1000, [1e7, 1e7, 1e7, 1e7], [("Huge,0.01,1e7,1e7,1e7,1e7", 9999)] * 6),
    exact_menu(3, [5, 30, 5, 300], [("Tiny,100,1e-300,0.009,1e-15,0.0001", 1),
                                    ("Cream,100,2.1,36.1,2.8,340", 100)]),
    "ratio 4\nallowance 8 40 2 400\nempty -50 1e6 -1e6 -300\nfood Egg,50,6.3,5.0,0.4,72 50\n",
]):
    write("exact_balance", f"shape{i:02d}", text)
# Food tables: an even first byte takes a CSV table, an odd one the USDA table's abbreviated file
# and its descriptions, separated by 0x01 (the first records of each file).
CSV_TABLE = (ROOT.parent / "tests" / "cli" / "food_table.csv").read_bytes()
for i, (mode, text) in enumerate([
    (0, CSV_TABLE), (2 * 15, CSV_TABLE), (16 + 2 * 30, CSV_TABLE), (32, CSV_TABLE),
    (0, b"Food;Protein g;Lipids g;Net carbs g;Energy kJ\r\nBroccoli;2,8;0,4;4,0;142,3\r\n"),
    (16, b"name\tprotein\tfat\tcarbohydrate\tkcal\n\"Kale, raw\"\t4.3\t0.9\t8.8\t49\n\t\t\n"),
    (32, b"name,protein,fat,net carbohydrate,kcal\nHake,18,1,0,85\nHake,17,1,0,80\nCod,N,1,0,90\n"),
]):
    write("food_table", f"csv{i:02d}", bytes([mode]) + text)
USDA = ROOT.parent / "data" / "usda-sr28"
ABBREV_HEAD = b"\r\n\r\n".join((USDA / "ABBREV.txt").read_bytes().split(b"\r\n\r\n")[:6])
DES_HEAD = b"\r\n".join((USDA / "FOOD_DES.txt").read_bytes().split(b"\r\n")[:6])
for i, mode in enumerate([1, 1 + 16, 1 + 32 + 2 * 29]):
    write("food_table", f"usda{i:02d}", bytes([mode]) + ABBREV_HEAD + b"\x01" + DES_HEAD)
