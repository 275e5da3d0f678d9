// One program per user and profile: a second start hands its file over the local socket to the
// running one, which opens it; without a running program nobody takes it, and a socket left by a
// crashed program does not stop the next one from listening.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStringList>

#include <atomic>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "platform/scratch_folder.h"
#include "shell/single_instance_ui.h"

namespace dietorix {
namespace {

using testing::ScratchFolder;

// The second start runs in its own thread, as it runs in its own process; the running program
// answers from the event loop here.
bool HandOverFromAnotherStart(const QString& name, const QString& commandLine) {
  std::atomic<bool> taken = false;
  std::thread second([&] {
    SingleInstance other(name);
    taken = other.HandOver(commandLine, 3000);
  });
  QElapsedTimer timer;
  timer.start();
  while (second.joinable() && timer.elapsed() < 4000) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    if (taken) break;
  }
  second.join();
  QCoreApplication::processEvents();
  return taken;
}

TEST(SingleInstance, TheRunningProgramTakesTheFile) {
  ScratchFolder dir;
  const QString name = QString::fromStdString(dir / "sock");
  SingleInstance running(name);
  QStringList opened;
  ASSERT_TRUE(running.Listen([&](const QString& path) { opened << path; }));
  EXPECT_TRUE(HandOverFromAnotherStart(name, QStringLiteral("/home/a/kid one.dtx")));
  EXPECT_TRUE(HandOverFromAnotherStart(name, QString()));
  EXPECT_EQ(opened, (QStringList{QStringLiteral("/home/a/kid one.dtx"), QString()}));
}

TEST(SingleInstance, NobodyTakesItWithoutARunningProgramAndAStaleSocketIsReplaced) {
  ScratchFolder dir;
  const QString name = QString::fromStdString(dir / "sock");
  EXPECT_FALSE(SingleInstance(name).HandOver(QStringLiteral("/x.dtx"), 300));
  testing::WriteBytes(dir / "sock", "");  // what a crashed program leaves behind
  SingleInstance running(name);
  EXPECT_TRUE(running.Listen([](const QString&) {}));
}

// A dead socket is replaced by one start at a time: while another start holds the replacement's
// lock, the socket stays as it is and this start does not listen; once it is free, it does.
TEST(SingleInstance, AStaleSocketIsReplacedByOneStartAtATime) {
  ScratchFolder dir;
  const QString name = QString::fromStdString(dir / "sock");
  testing::WriteBytes(dir / "sock", "");
  const int other = ::open((dir / "sock.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  ASSERT_GE(other, 0);
  ASSERT_EQ(::flock(other, LOCK_EX), 0);
  {
    SingleInstance late(name);
    EXPECT_FALSE(late.Listen([](const QString&) {}));
    struct stat st {};
    ASSERT_EQ(::lstat((dir / "sock").c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));  // not removed under the other start's hands
  }
  ::close(other);
  SingleInstance running(name);
  EXPECT_TRUE(running.Listen([](const QString&) {}));
}

// Only the owner may connect; a second program cannot take the socket of one that runs, and the
// socket goes when its program ends.
TEST(SingleInstance, TheSocketIsTheOwnersAloneAndStaysWithItsProgram) {
  ScratchFolder dir;
  const QString name = QString::fromStdString(dir / "sock");
  QStringList opened;
  {
    SingleInstance running(name);
    ASSERT_TRUE(running.Listen([&](const QString& path) { opened << path; }));
    struct stat st {};
    ASSERT_EQ(::lstat((dir / "sock").c_str(), &st), 0);
    EXPECT_TRUE(S_ISSOCK(st.st_mode));
    EXPECT_EQ(st.st_mode & 077, 0u);
    EXPECT_FALSE(SingleInstance(name).Listen([](const QString&) {}));
    EXPECT_TRUE(HandOverFromAnotherStart(name, QStringLiteral("/kid.dtx")));
  }
  EXPECT_EQ(opened, QStringList{QStringLiteral("/kid.dtx")});
  EXPECT_FALSE(std::filesystem::exists(dir / "sock"));
  // Nothing left of the making; the replacement's lock file stays, as lock files do.
  std::vector<std::string> left;
  for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
    left.push_back(entry.path().filename().string());
  EXPECT_EQ(left, std::vector<std::string>{"sock.lock"});
}

TEST(SingleInstance, NamesPerUserAndProfileAndAbsolutePaths) {
  EXPECT_NE(InstanceSocketName(QStringLiteral("/a/dietorix.ini")),
            InstanceSocketName(QStringLiteral("/b/dietorix.ini")));
  EXPECT_EQ(InstanceSocketName(QStringLiteral("/a/dietorix.ini")),
            InstanceSocketName(QStringLiteral("/a/dietorix.ini")));
  EXPECT_EQ(AbsoluteCommandLine(QStringLiteral("/abs/kid.dtx")), QStringLiteral("/abs/kid.dtx"));
  EXPECT_TRUE(AbsoluteCommandLine(QStringLiteral("kid.dtx")).startsWith(QLatin1Char('/')));
  EXPECT_TRUE(AbsoluteCommandLine(QStringLiteral("  ")).isEmpty());
}

}  // namespace
}  // namespace dietorix
