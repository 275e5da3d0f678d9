// The extension block after the 37 strings: its bytes, what it refuses, and that it travels with
// the document through a save and an open, while a document without one keeps the old bytes.

#include "document/document_extension.h"

#include <gtest/gtest.h>

#include <string>

#include "document/document_file.h"
#include "platform/scratch_folder.h"

namespace dietorix {
namespace {

using testing::ReadBytes;
using testing::ScratchFolder;
using testing::WriteBytes;

// Two sections, one of them of a feature this build does not know.
DocumentExtension TwoSections() {
  DocumentExtension extension;
  extension.Set("medicines", "Keppra\t0.3\n");
  extension.Set("from-a-later-build", "x=1");
  return extension;
}

const std::string kTwoSectionBytes = std::string("DTXEXT\x01\x02\x00", 9) +
                                     std::string("\x09medicines\x0B\x00\x00\x00", 14) +
                                     "Keppra\t0.3\n" +
                                     std::string(
                                         "\x12"
                                         "from-a-later-build\x03\x00\x00\x00",
                                         23) +
                                     "x=1";

TEST(DocumentExtension, SetReplacesInPlaceAppendsAndRemovesOnEmpty) {
  DocumentExtension extension = TwoSections();
  EXPECT_EQ(*extension.Find("medicines"), "Keppra\t0.3\n");
  EXPECT_EQ(extension.Find("weighing"), nullptr);

  extension.Set("medicines", "Keppra\t0.5\n");  // keeps its place in the file
  ASSERT_EQ(extension.sections.size(), 2u);
  EXPECT_EQ(extension.sections[0].tag, "medicines");
  EXPECT_EQ(extension.sections[0].payload, "Keppra\t0.5\n");

  extension.Set("weighing", "step=0.1");
  EXPECT_EQ(extension.sections.back().tag, "weighing");

  extension.Set("medicines", "");
  extension.Set("absent", "");
  EXPECT_EQ(extension.Find("medicines"), nullptr);
  EXPECT_EQ(extension.sections.size(), 2u);
  extension.Set("from-a-later-build", "");
  extension.Set("weighing", "");
  EXPECT_TRUE(extension.empty());
}

TEST(DocumentExtension, WritesItsLayoutAndReadsItBack) {
  EXPECT_EQ(EncodeExtension({}), "");
  EXPECT_EQ(DecodeExtension(""), DocumentExtension{});
  EXPECT_EQ(EncodeExtension(TwoSections()), kTwoSectionBytes);
  EXPECT_EQ(DecodeExtension(kTwoSectionBytes), TwoSections());

  // A payload longer than a string of the format may be, and every Windows-1252 byte in it.
  DocumentExtension large;
  std::string payload(70000, 'r');
  for (int c = 0x80; c <= 0xFF; ++c) payload += static_cast<char>(c);
  large.Set("diary", payload);
  const std::optional<std::string> bytes = EncodeExtension(large);
  ASSERT_TRUE(bytes);
  EXPECT_EQ(DecodeExtension(*bytes), large);
}

TEST(DocumentExtension, RefusesWhatItWouldNotHaveWritten) {
  const std::string& ok = kTwoSectionBytes;
  auto with = [&](std::size_t at, char c) {
    std::string bytes = ok;
    bytes[at] = c;
    return bytes;
  };
  // A block of `count` sections and the sections' bytes.
  auto block = [](char count, const std::string& sections) {
    return std::string("DTXEXT\x01", 7) + count + '\0' + sections;
  };
  const std::string tagT = std::string("\x01t\x01\x00\x00\x00", 6);  // tag "t", 1 byte
  const std::pair<std::string, std::string> cases[] = {
      {"another mark", with(0, 'X')},
      {"a later version", with(6, '\x02')},
      {"no section", block('\0', "")},
      {"a section fewer than counted", with(7, '\x03')},
      {"a section more than counted", with(7, '\x01')},
      {"cut inside the header", ok.substr(0, 8)},
      {"cut inside a tag", ok.substr(0, 14)},
      {"cut inside a length", ok.substr(0, 21)},
      {"cut inside a payload", ok.substr(0, ok.size() - 1)},
      {"a byte after the last section", ok + "x"},
      {"an upper-case tag", with(10, 'M')},
      {"a tag with a space", with(10, ' ')},
      {"an empty tag", block('\1', std::string("\x00\x01\x00\x00\x00x", 6))},
      {"a tag twice", block('\2', tagT + "x" + tagT + "y")},
      {"an empty payload", block('\1', std::string("\x01t\x00\x00\x00\x00", 6))},
      {"a payload with a control character", block('\1', tagT + "\x01")},
      {"a payload claiming 4 GB", block('\1', "\x01t\xFF\xFF\xFF\xFFx")},
  };
  // The cases that build a block stand on one that reads.
  const auto good =
      DecodeExtension(block('\2', tagT + "x" + std::string("\x01u\x01\x00\x00\x00y", 7)));
  ASSERT_TRUE(good);
  EXPECT_EQ(good->sections.size(), 2u);
  for (const auto& [what, bytes] : cases) EXPECT_FALSE(DecodeExtension(bytes)) << what;
}

TEST(DocumentExtension, AnExtensionThatCannotBeReadBackIsNotWritten) {
  const std::pair<std::string, ExtensionSection> cases[] = {
      {"an empty tag", {"", "x"}},
      {"a tag too long", {std::string(33, 'a'), "x"}},
      {"an upper-case tag", {"Medicines", "x"}},
      {"a control character", {"medicines", "a\x1B"}},
  };
  for (const auto& [what, section] : cases) {
    DocumentExtension extension;
    extension.sections.push_back(section);
    EXPECT_FALSE(EncodeExtension(extension)) << what;
  }
  DocumentExtension twice;
  twice.sections = {{"t", "a"}, {"t", "b"}};
  EXPECT_FALSE(EncodeExtension(twice));
  DocumentExtension tags32;
  tags32.Set(std::string(32, 'a'), "x");
  EXPECT_TRUE(EncodeExtension(tags32));
}

TEST(DocumentContent, TheStringsThenTheBlock) {
  DocumentContent content;
  content.strings[0] = "Anna";
  content.extension = TwoSections();
  const std::string bytes =
      "\x04"
      "Anna" +
      std::string(36, '\0') + kTwoSectionBytes;
  EXPECT_EQ(EncodeDocumentContent(content), bytes);
  EXPECT_EQ(DecodeDocumentContent(bytes), content);
  // Without an extension the bytes are the 37 strings' alone.
  content.extension = {};
  EXPECT_EQ(EncodeDocumentContent(content), EncodeDocument(content.strings));
  // Whatever follows the strings has to be a block.
  EXPECT_FALSE(DecodeDocumentContent(std::string(38, '\0')));
  EXPECT_FALSE(DecodeDocumentContent(std::string(36, '\0')));
}

class ExtensionFiles : public ::testing::Test {
 protected:
  ScratchFolder folder_;
};

TEST_F(ExtensionFiles, SavedAndOpenedWithEverySectionInItsOrder) {
  ChildDocument doc;
  doc.particulars.name = "Anna";
  doc.extension = TwoSections();
  const std::string file = folder_ / "anna.dtx";
  ASSERT_TRUE(SaveDocument(file, doc));
  EXPECT_EQ(ReadBytes(file),
            "\x04"
            "Anna" +
                std::string(36, '\0') + kTwoSectionBytes);

  ChildDocument loaded;
  ASSERT_TRUE(LoadDocument(file, loaded));
  EXPECT_EQ(loaded.extension, TwoSections());
  EXPECT_EQ(loaded.particulars.name, "Anna");
  // A copy of the document (undo, what a save would write) holds it too.
  EXPECT_EQ(ChildDocument(loaded).extension, TwoSections());
  EXPECT_EQ(loaded.WithEdits().extension, TwoSections());

  // Emptied again, the file is the one the document had before it held anything of it.
  loaded.extension.Set("medicines", "");
  loaded.extension.Set("from-a-later-build", "");
  ASSERT_TRUE(SaveDocument(file, loaded));
  EXPECT_EQ(ReadBytes(file),
            "\x04"
            "Anna" +
                std::string(36, '\0'));
}

TEST_F(ExtensionFiles, ABadBlockIsRefusedAndLeavesTheDocumentAlone) {
  const std::string file = folder_ / "bad.dtx";
  WriteBytes(file, std::string(37, '\0') + kTwoSectionBytes.substr(0, kTwoSectionBytes.size() - 1));
  ChildDocument doc;
  doc.extension.Set("medicines", "kept");
  EXPECT_EQ(LoadDocument(file, doc).message, "Unexpected file format.");
  EXPECT_EQ(*doc.extension.Find("medicines"), "kept");
}

TEST_F(ExtensionFiles, AnExtensionThatCannotBeWrittenLeavesTheOldFile) {
  const std::string file = folder_ / "anna.dtx";
  WriteBytes(file, std::string(37, '\0'));
  ChildDocument doc;
  doc.extension.Set("Medicines", "x");
  EXPECT_EQ(SaveDocument(file, doc).message, "Failed to save document.");
  EXPECT_EQ(ReadBytes(file), std::string(37, '\0'));
  EXPECT_EQ(folder_.EntryCount(), 1);
}

}  // namespace
}  // namespace dietorix
