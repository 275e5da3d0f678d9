// What a document's 37 strings may hold: a file whose strings hold anything else is some other
// file, refused when it is opened; every document of the fixtures still opens.

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "document/document_file.h"
#include "platform/scratch_folder.h"

namespace dietorix {
namespace {

using testing::ScratchFolder;
using testing::WriteBytes;

constexpr char kEggRow[] = "50.^100.^Egg^0^12.5^10.^1.^140.^";
constexpr char kUnusedRow[] = "0.^0.^^0^0.^0.^0.^0.^";

std::string Record(const std::string& firstRow, const std::string& name) {
  std::string record = firstRow;
  for (int r = 1; r < kRows; ++r) record += kUnusedRow;
  return record + name + "^";
}

// A child as the program writes one, every string filled.
DocumentStrings Child() {
  DocumentStrings s{"Anna", "1",   "04/01/2019", "101.6", "0",    "16.", "0",    "4.",
                    "3",    "80.", "1280.",      "5.7",   "39.3", "4.2", "393.3"};
  for (int menu = 0; menu < kMenus; ++menu) s[15 + menu] = Record(kEggRow, "Breakfast");
  s[36] = "Likes eggs.";
  return s;
}

// The child with one string replaced: still a document's content?
bool ContentWith(int index, const std::string& text) {
  DocumentStrings strings = Child();
  strings[index] = text;
  return IsDocumentContent(strings);
}

struct ContentCase {
  const char* what;
  int index;
  std::string text;
  bool opens;
};

// Codes that are codes, figures that are numbers, no control characters but tabs and line
// breaks; every form the program and older files write of them opens.
TEST(DocumentContent, WhatTheStringsOfADocumentMayHold) {
  ASSERT_TRUE(IsDocumentContent(Child()));
  EXPECT_TRUE(IsDocumentContent(DocumentStrings{}));  // a new document
  const bool kRefused = false, kOpens = true;
  const ContentCase cases[] = {
      {"sex 2", 1, "2", kRefused},
      {"sex with a blank", 1, " 0", kRefused},
      {"height unit 01", 4, "01", kRefused},
      {"weight unit x", 6, "x", kRefused},
      {"height not a number", 3, "abc", kRefused},
      {"weight with a blank", 5, " 19", kRefused},
      {"weight with a comma", 5, "19,5", kRefused},
      {"ratio nan", 7, "nan", kRefused},
      {"meals inf", 8, "inf", kRefused},
      {"calories per kg in hex", 9, "0x50", kRefused},
      {"calories per day with a unit", 10, "1280kcal", kRefused},
      {"protein a sign alone", 11, "-", kRefused},
      {"fat a point alone", 12, ".", kRefused},
      {"carbohydrate an exponent alone", 13, "e5", kRefused},
      {"calories with a broken exponent", 14, "393.3e", kRefused},
      {"name with a control", 0, "An\x01na", kRefused},
      {"birth date with a NUL", 2, std::string("04/01/2019\0", 11), kRefused},
      {"notes with DEL", 36, "Likes\x7F eggs.", kRefused},
      {"menu name with ESC", 15,
       Record(kEggRow,
              "Break\x1B"
              "fast"),
       kRefused},
      {"menu grams not a number", 16, Record("x^100.^Egg^0^12.5^10.^1.^140.^", ""), kRefused},
      {"menu serving with a blank", 17, Record("50.^ 100.^Egg^0^12.5^10.^1.^140.^", ""), kRefused},
      {"menu reserved not a number", 18, Record("50.^100.^Egg^z^12.5^10.^1.^140.^", ""), kRefused},
      {"menu protein with a comma", 19, Record("50.^100.^Egg^0^12,5^10.^1.^140.^", ""), kRefused},
      {"menu calories nan", 35, Record("50.^100.^Egg^0^12.5^10.^1.^nan^", ""), kRefused},

      {"sex never set", 1, "", kOpens},
      {"boy", 1, "0", kOpens},
      {"pounds", 6, "1", kOpens},
      {"height never entered", 3, "", kOpens},
      {"a whole height with its point", 3, "40.", kOpens},
      {"a whole height without it", 3, "40", kOpens},
      {"minus zero", 5, "-0", kOpens},
      {"a fraction without its zero", 7, ".5", kOpens},
      {"an explicit plus", 7, "+3", kOpens},
      {"the exponent form", 11, "5.e-002", kOpens},
      {"a large exponent", 10, "1.5e+011", kOpens},
      {"a figure past a double", 9, "1e999", kOpens},
      {"meals as decimal text", 8, "3", kOpens},
      {"tabs and both line breaks in the notes", 36, "one\ttwo\r\nthree\nfour\r", kOpens},
      {"every high byte in the name", 0, "Ren\xE9 \x80\x81\x8D\x9D\xA0\xFF", kOpens},
      {"a food name of any text", 15,
       Record("50.^100.^Caf\xE9 \x93"
              "x\x94^0^1.^1.^1.^1.^",
              ""),
       kOpens},
      {"empty record fields", 16, "^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^", kOpens},
      {"a record cut off mid-field", 17, "50^100^Egg^0^6.3^5^0.4^72^30^10^butter^0^0.1", kOpens},
      {"text after the 49th field", 18, Record(kEggRow, "Lunch") + "trailing^text", kOpens},
      {"a never used menu", 19, "", kOpens},
  };
  for (const ContentCase& c : cases) EXPECT_EQ(ContentWith(c.index, c.text), c.opens) << c.what;
}

// A renamed PDF, a PNG and a document cut short: none opens, and the document stays as it was.
TEST(DocumentContent, OtherFilesAreRefusedWithTheFileFormatMessage) {
  ScratchFolder folder;
  const std::string pdf =
      "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n1 0 obj\n<< /Type /Catalog /Pages 2 0 R >>\nendobj\n" +
      std::string(700, ' ');
  const std::string png =
      std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR\0\0\0\x10", 20) + std::string(400, '\0');
  const std::string anna = *EncodeDocument(Child());
  for (const std::string& bytes : {pdf, png, anna.substr(0, anna.size() / 2), anna + "x"}) {
    const std::string file = folder / "fake.dtx";
    WriteBytes(file, bytes);
    ChildDocument doc;
    doc.particulars.name = "kept";
    EXPECT_EQ(LoadDocument(file, doc).message, "Unexpected file format.") << bytes.substr(0, 8);
    EXPECT_EQ(doc.particulars.name, "kept");
  }
  WriteBytes(folder / "anna.dtx", anna);
  ChildDocument doc;
  EXPECT_TRUE(LoadDocument(folder / "anna.dtx", doc));
  EXPECT_EQ(StringsOf(doc), Child());
}

// Every document the fuzzer starts from opens, but the ones made to be damaged.
TEST(DocumentContent, EveryFixtureDocumentOpens) {
  const std::set<std::string> damaged{"cut_short.dtx",      "one_length_too_long.dtx",
                                      "trailing_bytes.dtx", "odd_numbers.dtx",
                                      "extension_cut.dtx",  "extension_version2.dtx"};
  const std::filesystem::path corpus =
      std::filesystem::path(DIETORIX_TEST_DATA) / ".." / "fuzz" / "corpus" / "dtx_reader";
  int opened = 0;
  for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
    const std::string name = entry.path().filename().string();
    ChildDocument doc;
    const DocumentIoResult result = LoadDocument(entry.path().string(), doc);
    EXPECT_EQ(result.ok, damaged.count(name) == 0) << name << ": " << result.message;
    opened += result.ok;
  }
  EXPECT_GE(opened, 15);  // the corpus was found, and not only its damaged files
}

}  // namespace
}  // namespace dietorix
