#pragma once
// What the shell's tests share: a scratch folder with the profile pointed into it, planned
// answers for messages and file names (the files themselves through platform/scratch_folder.h).

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QEvent>
#include <QStringList>
#include <cstdlib>
#include <string>
#include <vector>

#include "document/document_manager.h"
#include "document/scripted_file_names.h"
#include "platform/memory_profile.h"
#include "platform/scratch_folder.h"
#include "platform/scripted_prompter.h"

// Readable failures for Qt texts.
inline void PrintTo(const QString& text, std::ostream* os) {
  *os << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QStringList& texts, std::ostream* os) {
  *os << '{';
  for (const QString& text : texts) *os << " \"" << text.toStdString() << '"';
  *os << " }";
}

namespace dietorix::testing {

class ShellTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(folder_.Path().empty());
    ::setenv("DIETORIX_PROFILE", Path("dietorix.ini").c_str(), 1);
    // What the program keeps of unsaved work stays in the test's folder too.
    ::setenv("XDG_STATE_HOME", Path("state").c_str(), 1);
  }

  std::string Path(const std::string& name) const { return folder_ / name; }

  // Windows closed with close() go away once deferred deletions run.
  static void FlushDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // Texts of every message shown so far.
  std::vector<std::string> Messages() const {
    std::vector<std::string> texts;
    for (const auto& record : prompter_.Records()) texts.push_back(record.message.text);
    return texts;
  }

  ScratchFolder folder_;
  MemoryProfile profile_;
  ScriptedPrompter prompter_;
  ScriptedFileNames fileNames_;
};

}  // namespace dietorix::testing
