#pragma once
// What the shell's tests share: a temporary folder with the profile pointed into it, planned
// answers for messages and file names, and helpers to read and write document files.

#include <QCoreApplication>
#include <QEvent>
#include <QStringList>
#include <QTemporaryDir>
#include <deque>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <optional>
#include <string>

#include "platform/memory_profile.h"
#include "platform/scripted_prompter.h"
#include "document/document_manager.h"

// Readable failures for Qt texts.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }
inline void PrintTo(const QStringList& texts, std::ostream* os) {
  *os << '{';
  for (const QString& text : texts) *os << " \"" << text.toStdString() << '"';
  *os << " }";
}

namespace dietorix::testing {

class ScriptedFileNames : public FileNamePrompter {
 public:
  void PlanOpen(std::optional<std::string> answer) { opens_.push_back(std::move(answer)); }
  void PlanSave(std::optional<std::string> answer) { saves_.push_back(std::move(answer)); }

  std::optional<std::string> OpenFileName() override {
    ++openAsked;
    if (opens_.empty()) return std::nullopt;
    auto answer = opens_.front();
    opens_.pop_front();
    return answer;
  }
  std::optional<std::string> SaveFileName(const std::string& proposed) override {
    ++saveAsked;
    lastProposed = proposed;
    if (saves_.empty()) return std::nullopt;
    auto answer = saves_.front();
    saves_.pop_front();
    return answer;
  }

  int openAsked = 0, saveAsked = 0;
  std::string lastProposed;

 private:
  std::deque<std::optional<std::string>> opens_, saves_;
};

class ShellTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    qputenv("DIETORIX_PROFILE", QByteArray::fromStdString(Path("dietorix.ini")));
  }

  std::string Path(const std::string& name) const { return dir_.path().toStdString() + "/" + name; }

  static void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
  }
  static std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // Windows closed with close() go away once deferred deletions run.
  static void FlushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

  // Texts of every message shown so far.
  std::vector<std::string> Messages() const {
    std::vector<std::string> texts;
    for (const auto& record : prompter.records()) texts.push_back(record.message.text);
    return texts;
  }

  QTemporaryDir dir_;
  MemoryProfile profile;
  ScriptedPrompter prompter;
  ScriptedFileNames fileNames;
};

}  // namespace dietorix::testing
