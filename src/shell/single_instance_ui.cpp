#include "shell/single_instance_ui.h"

#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <algorithm>
#include <cstring>
#include <ctime>
#include <string>
#include <string_view>

namespace dietorix {

namespace {

constexpr qsizetype kMaxCommandLine = 64 * 1024;  // more than any path; a longer message is dropped

// The socket's address; false when the path does not fit in one.
bool AddressOf(const QByteArray& path, sockaddr_un& address) {
  std::memset(&address, 0, sizeof address);
  address.sun_family = AF_UNIX;
  if (path.isEmpty() || static_cast<std::size_t>(path.size()) >= sizeof address.sun_path)
    return false;
  std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
  return true;
}

int NewSocket() { return ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0); }

// Milliseconds left until the deadline, never below 0.
int Remaining(const QElapsedTimer& timer, int timeoutMs) {
  return static_cast<int>(std::max<qint64>(0, timeoutMs - timer.elapsed()));
}

// Waits until the socket is ready for `events`; false on time-out or error.
bool WaitFor(int fd, short events, const QElapsedTimer& timer, int timeoutMs) {
  for (;;) {
    pollfd p{fd, events, 0};
    const int r = ::poll(&p, 1, Remaining(timer, timeoutMs));
    if (r > 0) return true;
    if (r == 0 || errno != EINTR) return false;
  }
}

// Connects within the time; false when nobody listens on the path.
bool ConnectTo(int fd, const sockaddr_un& address, const QElapsedTimer& timer, int timeoutMs) {
  for (;;) {
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0)
      return true;
    if (errno == EINTR) continue;
    if (errno == EINPROGRESS) {
      if (!WaitFor(fd, POLLOUT, timer, timeoutMs)) return false;
      int error = 0;
      socklen_t size = sizeof error;
      return ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0;
    }
    // The running program's queue of connections is full: it takes them from its event loop.
    if (errno != EAGAIN || Remaining(timer, timeoutMs) == 0) return false;
    ::usleep(5000);
  }
}

// Whether the socket at `address` was left by a program that ended without removing it (or is
// no socket at all): nobody listens on it. A program too busy to take a connection at once is
// not dead.
bool IsDead(const sockaddr_un& address) {
  const int fd = NewSocket();
  if (fd < 0) return false;
  int r;
  do r = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
  while (r != 0 && errno == EINTR);
  const bool dead = r != 0 && (errno == ECONNREFUSED || errno == ENOENT);
  ::close(fd);
  return dead;
}

// Takes the exclusive lock of `fd` within `timeoutMs`; the replacement it guards takes a moment.
bool TakeWithin(int fd, int timeoutMs) {
  QElapsedTimer timer;
  timer.start();
  while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if ((errno != EWOULDBLOCK && errno != EINTR) || timer.elapsed() >= timeoutMs) return false;
    ::usleep(5000);
  }
  return true;
}

// Whether `folder` is a folder of this user's, not a link to one, that nobody else may enter;
// `tighten` makes it so when it is this user's and others may enter it.
bool IsPrivateFolder(const QByteArray& folder, bool tighten) {
  const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st {};
  bool ok = ::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::getuid();
  if (ok && (st.st_mode & 077) != 0) ok = tighten && ::fchmod(fd, S_IRWXU) == 0;
  ::close(fd);
  return ok;
}

// The folder for this user's sockets: the session's runtime folder when it is the user's own and
// private, or "dietorix" in the user's cache folder, made for it; empty when neither can be had.
// Never a shared folder, where another user could take the name first.
QByteArray SocketFolder() {
  const QString runtime = QDir::cleanPath(qEnvironmentVariable("XDG_RUNTIME_DIR"));
  if (QDir::isAbsolutePath(runtime) && IsPrivateFolder(QFile::encodeName(runtime), false))
    return QFile::encodeName(runtime);
  QString cache = QDir::cleanPath(qEnvironmentVariable("XDG_CACHE_HOME"));
  if (!QDir::isAbsolutePath(cache)) {
    QString home = qEnvironmentVariable("HOME");
    if (home.isEmpty())
      if (const passwd* user = ::getpwuid(::getuid())) home = QFile::decodeName(user->pw_dir);
    if (home.isEmpty()) return {};
    cache = QDir::cleanPath(home + QStringLiteral("/.cache"));
  }
  QDir().mkpath(cache);
  const QByteArray folder = QFile::encodeName(cache + QStringLiteral("/dietorix"));
  ::mkdir(folder.constData(), S_IRWXU);
  return IsPrivateFolder(folder, true) ? folder : QByteArray();
}

constexpr std::string_view kMakingFolderPrefix = ".dietorix-";  // and six random characters

// Sockets are named "dietorix-UID-HOST-PROFILE": the user, this computer (a home folder may be
// shared by several, and a socket made on one is dead to the others) and the profile, the last
// two as the first characters of their hashes.
std::string SocketNamePrefix() { return "dietorix-" + std::to_string(::getuid()) + "-"; }

QByteArray ShortHash(const QByteArray& text, int size) {
  return QCryptographicHash::hash(text, QCryptographicHash::Sha1).toHex().left(size);
}

std::string HostTag() {
  char host[256] = {};
  ::gethostname(host, sizeof host - 1);
  return ShortHash(QByteArray(host), 8).toStdString();
}

bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

// Removes what earlier starts of this user left in `folder`: the folders a socket was once made
// in before it was put in place (".dietorix-XXXXXX", when that start was killed in between; one
// younger than a minute may be a start of an earlier version at work), and sockets of this
// program nobody listens on (`retired`: in a folder sockets are no longer made in, with their
// lock files). A dead socket is removed under the lock of the starts that make it, so one another
// start has just made and does not yet listen on stays. Nothing of another user's or another
// computer's is touched, and `keep` (this start's own socket, under its lock) neither.
void RemoveLeftovers(const QByteArray& folder, std::string_view keep, bool retired) {
  DIR* dir = ::opendir(folder.constData());
  if (!dir) return;
  const int at = ::dirfd(dir);
  const std::string userPrefix = SocketNamePrefix(), hostPrefix = userPrefix + HostTag() + "-";
  while (const dirent* entry = ::readdir(dir)) {
    const std::string_view name = entry->d_name;
    const bool makingFolder =
        StartsWith(name, kMakingFolderPrefix) && name.size() == kMakingFolderPrefix.size() + 6;
    // An earlier version's name has no computer in it; it made its sockets only where they were
    // local, the runtime folder or the temporary one.
    const bool ours = StartsWith(name, userPrefix) &&
                      (retired || StartsWith(name, hostPrefix) ||
                       name.find('-', userPrefix.size()) == std::string_view::npos);
    if (!makingFolder && (!ours || name == keep)) continue;
    struct stat st {};
    if (::fstatat(at, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || st.st_uid != ::getuid())
      continue;
    if (makingFolder) {
      if (!S_ISDIR(st.st_mode) || st.st_mtime >= ::time(nullptr) - 60) continue;
      const int made = ::openat(at, entry->d_name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
      if (made < 0) continue;
      ::unlinkat(made, "s", 0);
      ::close(made);
      ::unlinkat(at, entry->d_name, AT_REMOVEDIR);  // only when nothing else is in it
      continue;
    }
    if (!S_ISSOCK(st.st_mode)) continue;
    sockaddr_un address;
    const std::string lockName = std::string(name) + ".lock";
    if (!AddressOf(folder + '/' + entry->d_name, address)) continue;
    const int guard = ::openat(at, lockName.c_str(),
                               O_RDWR | O_CLOEXEC | O_NOFOLLOW | (retired ? 0 : O_CREAT), 0600);
    const bool free = guard >= 0 ? ::flock(guard, LOCK_EX | LOCK_NB) == 0 : retired;
    if (free && IsDead(address)) {
      ::unlinkat(at, entry->d_name, 0);
      if (retired && guard >= 0) ::unlinkat(at, lockName.c_str(), 0);
    }
    if (guard >= 0) ::close(guard);
  }
  ::closedir(dir);
}

}  // namespace

QString InstanceSocketName(const QString& profilePath) {
  const QByteArray folder = SocketFolder();
  if (folder.isEmpty()) return {};
  const std::string name =
      SocketNamePrefix() + HostTag() + "-" +
      ShortHash(QFileInfo(profilePath).absoluteFilePath().toUtf8(), 12).toStdString();
  return QFile::decodeName(folder + '/' + QByteArray::fromStdString(name));
}

QString AbsoluteCommandLine(const QString& commandLine) {
  const QString trimmed = commandLine.trimmed();
  return trimmed.isEmpty() ? QString() : QFileInfo(trimmed).absoluteFilePath();
}

SingleInstance::SingleInstance(QString socketPath, QObject* parent)
    : QObject(parent), name_(std::move(socketPath)) {
  if (name_.startsWith(QLatin1Char('/'))) path_ = QFile::encodeName(name_);
}

SingleInstance::~SingleInstance() {
  const QList<int> fds = clients_.keys();
  for (int fd : fds) DropClient(fd);
  if (listener_ < 0) return;
  delete listenNotifier_;
  ::close(listener_);
  // The socket goes with the program, unless a later one has put its own in its place.
  struct stat st {};
  if (::lstat(path_.constData(), &st) == 0 && static_cast<std::uint64_t>(st.st_dev) == socketDev_ &&
      static_cast<std::uint64_t>(st.st_ino) == socketIno_)
    ::unlink(path_.constData());
}

bool SingleInstance::HandOver(const QString& commandLine, int timeoutMs) {
  sockaddr_un address;
  if (!AddressOf(path_, address)) return false;
  const int fd = NewSocket();
  if (fd < 0) return false;
  QElapsedTimer timer;
  timer.start();
  bool taken = false;
  // The file name goes only to a program of this user, whatever folder the socket is in.
  ucred peer{};
  socklen_t peerSize = sizeof peer;
  if (ConnectTo(fd, address, timer, timeoutMs) &&
      ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &peerSize) == 0 && peer.uid == ::getuid()) {
    const QByteArray message = commandLine.toUtf8() + '\n';
    qsizetype sent = 0;
    while (sent < message.size()) {
      const ssize_t n = ::send(fd, message.constData() + sent,
                               static_cast<std::size_t>(message.size() - sent), MSG_NOSIGNAL);
      if (n > 0) {
        sent += n;
      } else if (n < 0 &&
                 (errno == EINTR || (errno == EAGAIN && WaitFor(fd, POLLOUT, timer, timeoutMs)))) {
        continue;
      } else {
        break;
      }
    }
    // The running program answers once it has the line: only then may this start end.
    QByteArray answer;
    while (sent == message.size() && !answer.contains('\n') &&
           WaitFor(fd, POLLIN, timer, timeoutMs)) {
      char buffer[64];
      const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
      if (n > 0) {
        answer.append(buffer, n);
      } else if (n == 0 || (errno != EINTR && errno != EAGAIN)) {
        break;
      }
    }
    taken = answer.startsWith("ok");
  }
  ::close(fd);
  return taken;
}

bool SingleInstance::Listen(std::function<void(const QString&)> open) {
  open_ = std::move(open);
  if (listener_ >= 0) return true;
  sockaddr_un address;
  if (!AddressOf(path_, address)) return false;

  // One start at a time, under the lock file beside the socket: a socket left by a program that
  // crashed is replaced only while nobody listens on it, and no other start can find this one's
  // socket dead between its making and its listening.
  const QByteArray guardPath = path_ + ".lock";
  const int guard = ::open(guardPath.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (guard < 0) return false;
  if (!TakeWithin(guard, 1000)) {
    ::close(guard);
    return false;
  }
  const QFileInfo socketInfo(QFile::decodeName(path_));
  const QByteArray folder = QFile::encodeName(socketInfo.absolutePath());
  RemoveLeftovers(folder, QFile::encodeName(socketInfo.fileName()).toStdString(), false);
  // Where earlier versions made their sockets.
  const QByteArray temporary = QFile::encodeName(QDir::tempPath());
  if (QFileInfo(QFile::decodeName(temporary)).canonicalFilePath() !=
      QFileInfo(QFile::decodeName(folder)).canonicalFilePath())
    RemoveLeftovers(temporary, {}, true);

  int fd = -1;
  struct stat st {};
  if (::lstat(path_.constData(), &st) != 0 || IsDead(address)) {
    ::unlink(path_.constData());
    // Owner-only before it listens: until then nobody can connect.
    fd = NewSocket();
    if (fd >= 0 && (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
                    ::chmod(path_.constData(), S_IRUSR | S_IWUSR) != 0 || ::listen(fd, 16) != 0 ||
                    ::lstat(path_.constData(), &st) != 0)) {
      ::close(fd);
      fd = -1;
    }
  }
  ::close(guard);  // lets go of the lock
  if (fd < 0) return false;
  listener_ = fd;
  socketDev_ = static_cast<std::uint64_t>(st.st_dev);
  socketIno_ = static_cast<std::uint64_t>(st.st_ino);
  listenNotifier_ = new QSocketNotifier(listener_, QSocketNotifier::Read, this);
  connect(listenNotifier_, &QSocketNotifier::activated, this, [this] { AcceptClients(); });
  return true;
}

void SingleInstance::AcceptClients() {
  for (;;) {
    const int fd = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (fd < 0) {
      if (errno == EINTR) continue;
      return;  // none left waiting (or the queue failed: the next start tries again)
    }
    Client& client = clients_[fd];
    client.notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(client.notifier, &QSocketNotifier::activated, this, [this, fd] { ReadClient(fd); });
  }
}

void SingleInstance::ReadClient(int fd) {
  auto it = clients_.find(fd);
  if (it == clients_.end()) return;
  bool ended = false;
  for (;;) {
    char buffer[4096];
    const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
    if (n > 0) {
      it->received.append(buffer, n);
      if (it->received.size() > kMaxCommandLine) {
        ended = true;
        break;
      }
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    ended = n == 0 || errno != EAGAIN;
    break;
  }
  QStringList lines;
  if (it->received.size() <= kMaxCommandLine) {
    qsizetype end;
    while ((end = it->received.indexOf('\n')) >= 0) {
      lines << QString::fromUtf8(it->received.left(end));
      it->received.remove(0, end + 1);
      ::send(fd, "ok\n", 3, MSG_NOSIGNAL);
    }
  }
  if (ended) DropClient(fd);
  // Last, as opening a file may run an event loop of its own (a message box).
  const auto open = open_;
  if (open)
    for (const QString& line : lines) open(line);
}

void SingleInstance::DropClient(int fd) {
  auto it = clients_.find(fd);
  if (it == clients_.end()) return;
  it->notifier->setEnabled(false);
  it->notifier->deleteLater();
  clients_.erase(it);
  ::close(fd);
}

}  // namespace dietorix
