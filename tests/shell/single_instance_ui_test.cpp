// One program per user and profile: a second start hands its file over the local socket to the
// running one, which opens it; without a running program nobody takes it, and a socket left by a
// crashed program does not stop the next one from listening.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QStringList>

#include <atomic>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "platform/env_guard.h"
#include "platform/other_user.h"
#include "platform/scratch_folder.h"
#include "shell/single_instance_ui.h"

namespace dietorix {
namespace {

using testing::EnvGuard;
using testing::ScratchFolder;
using testing::WriteBytes;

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

// A listening socket at `path` that stays as long as the process, or one nobody listens on any
// more (`dead`: what a program that crashed leaves).
bool MakeSocket(const std::string& path, bool dead) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
  const bool made = fd >= 0 &&
                    ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
                    ::chmod(path.c_str(), 0777) == 0 && ::listen(fd, 4) == 0;
  if (dead && fd >= 0) ::close(fd);
  return made;
}

// The socket lives in a folder only the user may enter, made for it and checked: a link or
// another user's folder is not used at all, rather than a shared one.
TEST(SingleInstance, TheSocketLivesInAFolderOnlyTheUserMayEnter) {
  ScratchFolder dir;
  EnvGuard runtime("XDG_RUNTIME_DIR"), cache("XDG_CACHE_HOME"), home("HOME");
  const QString profile = QStringLiteral("/a/dietorix.ini");
  const auto folderOf = [&] { return QFileInfo(InstanceSocketName(profile)).path(); };
  auto mode = [](const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
  };

  runtime.Set(nullptr);
  cache.Set(nullptr);
  home.Set(dir.Path().c_str());
  EXPECT_EQ(folderOf(), QString::fromStdString(dir / ".cache/dietorix"));
  EXPECT_EQ(mode(dir / ".cache/dietorix"), 0700u);
  cache.Set((dir / "cache").c_str());
  EXPECT_EQ(folderOf(), QString::fromStdString(dir / "cache/dietorix"));
  ASSERT_EQ(::chmod((dir / "cache/dietorix").c_str(), 0755), 0);
  EXPECT_EQ(folderOf(), QString::fromStdString(dir / "cache/dietorix"));
  EXPECT_EQ(mode(dir / "cache/dietorix"), 0700u) << "tightened";
  // One program per user and profile.
  EXPECT_NE(InstanceSocketName(profile), InstanceSocketName(QStringLiteral("/b/dietorix.ini")));
  EXPECT_EQ(InstanceSocketName(profile), InstanceSocketName(profile));

  // A runtime folder that is the user's own and private holds it; a shared one does not.
  std::filesystem::create_directory(dir / "run");
  ASSERT_EQ(::chmod((dir / "run").c_str(), 0700), 0);
  runtime.Set((dir / "run").c_str());
  EXPECT_EQ(folderOf(), QString::fromStdString(dir / "run"));
  ASSERT_EQ(::chmod((dir / "run").c_str(), 01777), 0);
  EXPECT_EQ(folderOf(), QString::fromStdString(dir / "cache/dietorix"));
  EXPECT_EQ(mode(dir / "run"), 01777u) << "the session's folder is not changed";
  runtime.Set(nullptr);

  // A link in the folder's place, even to a private folder of the user's: no socket.
  std::filesystem::create_directories(dir / "elsewhere/dietorix");
  std::filesystem::create_directory(dir / "linked");
  std::filesystem::create_directory_symlink(dir / "elsewhere/dietorix", dir / "linked/dietorix");
  cache.Set((dir / "linked").c_str());
  EXPECT_TRUE(InstanceSocketName(profile).isEmpty());
  EXPECT_FALSE(SingleInstance(InstanceSocketName(profile)).Listen([](const QString&) {}));
  // Another user's folder: no socket either (only root can give the folder away).
  if (::geteuid() == 0 && testing::UnusedUserId() != 0) {
    cache.Set((dir / "cache").c_str());
    const uid_t other = testing::UnusedUserId();
    ASSERT_EQ(::chown((dir / "cache/dietorix").c_str(), other, other), 0);
    EXPECT_TRUE(InstanceSocketName(profile).isEmpty());
  }
}

// Without a runtime folder the socket once had a name anybody could guess in the temporary
// folder. Another user's socket there, listening, changes nothing: this user's first start
// listens, and the second hands its file to the first.
TEST(SingleInstance, AnotherUsersSocketAtTheOldNameChangesNothing) {
  ScratchFolder dir, temporary;
  ASSERT_EQ(::chmod(temporary.Path().c_str(), 01777), 0);
  EnvGuard runtime("XDG_RUNTIME_DIR"), cache("XDG_CACHE_HOME"), tmp("TMPDIR");
  runtime.Set(nullptr);
  cache.Set(dir.Path().c_str());
  tmp.Set(temporary.Path().c_str());
  const QString profile = QStringLiteral("/home/a/dietorix.ini");
  const std::string key = QCryptographicHash::hash(profile.toUtf8(), QCryptographicHash::Sha1)
                              .toHex()
                              .left(12)
                              .toStdString();
  const std::string oldName = temporary / ("dietorix-" + std::to_string(::getuid()) + "-" + key);
  testing::OtherUserProcess squatter([&] { return MakeSocket(oldName, false); });
  if (!squatter.Started()) GTEST_SKIP() << "acting as another user needs root";
  ASSERT_TRUE(squatter.StepSucceeded());

  const QString name = InstanceSocketName(profile);
  ASSERT_FALSE(name.isEmpty());
  EXPECT_FALSE(name.startsWith(QString::fromStdString(temporary.Path())));
  EXPECT_FALSE(SingleInstance(name).HandOver(QStringLiteral("/kid.dtx"), 300));
  SingleInstance running(name);
  QStringList opened;
  ASSERT_TRUE(running.Listen([&](const QString& path) { opened << path; }));
  EXPECT_FALSE(SingleInstance(name).Listen([](const QString&) {}));
  EXPECT_TRUE(HandOverFromAnotherStart(name, QStringLiteral("/kid.dtx")));
  EXPECT_EQ(opened, QStringList{QStringLiteral("/kid.dtx")});
  struct stat st {};
  ASSERT_EQ(::lstat(oldName.c_str(), &st), 0) << "another user's socket is not touched";
  EXPECT_EQ(st.st_uid, squatter.Uid());
}

// What earlier starts left is removed at the next: the user's dead sockets beside this one and
// the folders sockets were once made in; in the temporary folder, where earlier versions made
// them, the same with their lock files. Live sockets, other files, another user's sockets and
// those another computer made in a home folder both share stay.
TEST(SingleInstance, WhatEarlierStartsLeftIsRemoved) {
  ScratchFolder dir, temporary;
  EnvGuard runtime("XDG_RUNTIME_DIR"), cache("XDG_CACHE_HOME"), tmp("TMPDIR");
  runtime.Set(nullptr);
  cache.Set(dir.Path().c_str());
  // This computer's names as a start here makes them, "dietorix-UID-HOST-PROFILE", and an
  // earlier version's, "dietorix-UID-PROFILE".
  const std::string made =
      QFileInfo(InstanceSocketName(QStringLiteral("/p.ini"))).fileName().toStdString();
  const std::string here = made.substr(0, made.rfind('-') + 1);
  const std::string user = "dietorix-" + std::to_string(::getuid()) + "-";
  const std::string elsewhere = user + (here == user + "00000000-" ? "11111111-" : "00000000-");
  const std::string earlier = user + "0a1b2c3d4e5f";
  const std::string folder = dir / "dietorix";
  ASSERT_EQ(folder + "/" + made, InstanceSocketName(QStringLiteral("/p.ini")).toStdString());
  auto in = [](const std::string& at, const std::string& name) { return at + "/" + name; };
  auto exists = [](const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
  };
  auto makingFolder = [](const std::string& path, int age) {
    std::filesystem::create_directory(path);
    MakeSocket(path + "/s", true);
    testing::AgeFile(path, age);
  };
  for (const std::string& at : {folder, temporary.Path()}) {
    ASSERT_TRUE(MakeSocket(in(at, earlier), true));
    WriteBytes(in(at, earlier + ".lock"), "");
    makingFolder(in(at, ".dietorix-a1B2c3"), 3600);
  }
  makingFolder(in(folder, ".dietorix-young0"), 0);  // a start of an earlier version at work
  ASSERT_TRUE(MakeSocket(in(folder, here + "dead"), true));
  ASSERT_TRUE(MakeSocket(in(folder, elsewhere + "dead"), true));
  SingleInstance other(QString::fromStdString(in(folder, here + "other")));
  ASSERT_TRUE(other.Listen([](const QString&) {}));
  WriteBytes(in(folder, here + "notes"), "");
  ASSERT_EQ(::chmod(dir.Path().c_str(), 0755), 0);
  ASSERT_EQ(::chmod(folder.c_str(), 0777), 0);
  testing::OtherUserProcess stranger([&] { return MakeSocket(in(folder, here + "gone"), true); });

  tmp.Set(temporary.Path().c_str());
  SingleInstance running(QString::fromStdString(in(folder, made)));
  ASSERT_TRUE(running.Listen([](const QString&) {}));
  EXPECT_FALSE(exists(in(folder, here + "dead")));
  EXPECT_FALSE(exists(in(folder, earlier)));
  EXPECT_TRUE(exists(in(folder, earlier + ".lock"))) << "a lock file where sockets are made stays";
  EXPECT_FALSE(exists(in(folder, ".dietorix-a1B2c3")));
  EXPECT_TRUE(exists(in(folder, ".dietorix-young0/s")));
  EXPECT_FALSE(exists(in(temporary.Path(), earlier)));
  EXPECT_FALSE(exists(in(temporary.Path(), earlier + ".lock")));
  EXPECT_FALSE(exists(in(temporary.Path(), ".dietorix-a1B2c3")));
  EXPECT_TRUE(exists(in(folder, elsewhere + "dead"))) << "another computer's";
  EXPECT_TRUE(exists(in(folder, here + "other")));
  EXPECT_TRUE(exists(in(folder, here + "notes")));
  if (stranger.Started()) {
    EXPECT_TRUE(stranger.StepSucceeded());
    EXPECT_TRUE(exists(in(folder, here + "gone"))) << "another user's socket";
  }
  EXPECT_TRUE(HandOverFromAnotherStart(QString::fromStdString(in(folder, here + "other")), {}));
}

TEST(SingleInstance, CommandLinesBecomeAbsolutePaths) {
  EXPECT_EQ(AbsoluteCommandLine(QStringLiteral("/abs/kid.dtx")), QStringLiteral("/abs/kid.dtx"));
  EXPECT_TRUE(AbsoluteCommandLine(QStringLiteral("kid.dtx")).startsWith(QLatin1Char('/')));
  EXPECT_TRUE(AbsoluteCommandLine(QStringLiteral("  ")).isEmpty());
}

}  // namespace
}  // namespace dietorix
