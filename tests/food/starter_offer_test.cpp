// The offer of the starter database on a start without sr.dat: asked only when there is none and
// a starter exists; Yes copies it byte for byte, No leaves the folder as it was; an existing
// database is never replaced.

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <thread>

#include "food/starter_database.h"
#include "platform/atomic_file.h"
#include "platform/file_lock.h"
#include "platform/scratch_folder.h"
#include "platform/scripted_prompter.h"

namespace dietorix {
namespace {

using testing::ReadBytes;
using testing::ScratchFolder;
using testing::WriteBytes;

TEST(StarterOffer, AskedOnlyWithoutADatabaseAndCopiedOnYes) {
  struct Case {
    bool present, starterExists;
    MessageAnswer answer;
    StarterOutcome outcome;
    size_t asked;
  } cases[] = {
      {false, true, MessageAnswer::Yes, StarterOutcome::Copied, 1},
      {false, true, MessageAnswer::No, StarterOutcome::Declined, 1},
      {true, true, MessageAnswer::Yes, StarterOutcome::Present, 0},
      {false, false, MessageAnswer::Yes, StarterOutcome::NoStarter, 0},
  };
  const std::string starterText = "[Dairy]\n0=1\n1=Butter,10,0.1,8.1,0.0,72\n";
  for (const Case& c : cases) {
    ScratchFolder dir;
    const std::string food = dir / "sr.dat", starter = dir / "starter.dat";
    if (c.present) WriteBytes(food, "[Misc]\n0=0\n");
    if (c.starterExists) WriteBytes(starter, starterText);
    ScriptedPrompter prompter;
    prompter.Plan(c.answer);
    EXPECT_EQ(OfferStarterDatabase(food, {dir / "missing.dat", starter}, prompter), c.outcome);
    EXPECT_EQ(prompter.Records().size(), c.asked);
    if (c.outcome == StarterOutcome::Copied) {
      EXPECT_EQ(ReadBytes(food), starterText);
      EXPECT_FALSE(std::filesystem::is_symlink(food));
    } else if (c.present) {
      EXPECT_EQ(ReadBytes(food), "[Misc]\n0=0\n");
    } else {
      EXPECT_FALSE(std::filesystem::exists(food));
    }
  }
}

TEST(StarterOffer, AFailedCopyIsTold) {
  ScratchFolder dir;
  const std::string starter = dir / "starter.dat";
  WriteBytes(starter, "[Misc]\n0=0\n");
  ScriptedPrompter prompter;
  prompter.Plan(MessageAnswer::Yes);
  EXPECT_EQ(OfferStarterDatabase(dir / "no-such-folder/sr.dat", {starter}, prompter),
            StarterOutcome::Failed);
  ASSERT_EQ(prompter.Records().size(), 2u);
  EXPECT_NE(prompter.Records()[1].message.text.find("could not be copied"), std::string::npos);
}

// A disk that fills up halfway through the copy: a half database left in place would be taken
// for the user's own at the next start, its last food's figures cut short.
TEST(StarterOffer, ACopyThatFailsPartwayLeavesNoDatabase) {
  ScratchFolder dir;
  const std::string food = dir / "sr.dat", starter = dir / "starter.dat";
  WriteBytes(starter,
             "[Dairy]\n0=2\n1=Butter,10,0.1,8.1,0.0,72\n2=Heavy cream,100,2.1,36.0,2.9,340\n");
  ScriptedPrompter prompter;
  prompter.Plan(MessageAnswer::Yes);
  {
    ScopedWriteFault diskFull([](WriteStep step) { return step == WriteStep::Write ? ENOSPC : 0; });
    EXPECT_EQ(OfferStarterDatabase(food, {starter}, prompter), StarterOutcome::Failed);
  }
  EXPECT_FALSE(std::filesystem::exists(food));
  for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) {
    const std::string name = entry.path().filename().string();
    EXPECT_TRUE(name == "starter.dat" || name == ".sr.dat.lock") << name << " was left behind";
  }
  ASSERT_EQ(prompter.Records().size(), 2u);
  EXPECT_EQ(
      prompter.Records()[1].message.text,
      "The starter food database could not be copied to " + food + ": No space left on device.");
  // The next start offers the starter again.
  prompter.Plan(MessageAnswer::Yes);
  EXPECT_EQ(OfferStarterDatabase(food, {starter}, prompter), StarterOutcome::Copied);
  EXPECT_EQ(ReadBytes(food), ReadBytes(starter));
}

TEST(StarterOffer, TheCopyWaitsForAnotherProgramWritingTheDatabase) {
  // Another program's first save takes the lock before it reads the missing file: the copy waits
  // for it, and so a program that saves while the copy runs waits for the whole starter.
  ScratchFolder dir;
  const std::string food = dir / "sr.dat", starter = dir / "starter.dat";
  WriteBytes(starter, "[Misc]\n0=0\n");
  FileLock other;
  ASSERT_EQ(other.Lock(food), LockStatus::Held);
  const auto started = std::chrono::steady_clock::now();
  std::thread release([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    other.Release();
  });
  ScriptedPrompter prompter;
  prompter.Plan(MessageAnswer::Yes);
  EXPECT_EQ(OfferStarterDatabase(food, {starter}, prompter), StarterOutcome::Copied);
  const auto waited = std::chrono::steady_clock::now() - started;
  release.join();
  EXPECT_GE(waited, std::chrono::milliseconds(300));
  EXPECT_EQ(ReadBytes(food), "[Misc]\n0=0\n");
}

}  // namespace
}  // namespace dietorix
