#include "shell/single_instance_ui.h"

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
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

// Whether a program answers on the socket at `path`: a socket left by one that crashed, or a file
// that is no socket, refuses the connection.
bool SomebodyListens(const sockaddr_un& address) {
  const int fd = NewSocket();
  if (fd < 0) return false;
  QElapsedTimer timer;
  timer.start();
  const bool listening = ConnectTo(fd, address, timer, 200);
  ::close(fd);
  return listening;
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

}  // namespace

QString InstanceSocketName(const QString& profilePath) {
  const QByteArray profileKey =
      QCryptographicHash::hash(QFileInfo(profilePath).absoluteFilePath().toUtf8(),
                               QCryptographicHash::Sha1)
          .toHex()
          .left(12);
  QString name =
      QStringLiteral("dietorix-%1-%2").arg(::getuid()).arg(QString::fromLatin1(profileKey));
  const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (!runtime.isEmpty() && QFileInfo(runtime).isDir()) return runtime + QLatin1Char('/') + name;
  return name;
}

QString AbsoluteCommandLine(const QString& commandLine) {
  const QString trimmed = commandLine.trimmed();
  return trimmed.isEmpty() ? QString() : QFileInfo(trimmed).absoluteFilePath();
}

SingleInstance::SingleInstance(QString socketName, QObject* parent)
    : QObject(parent), name_(std::move(socketName)) {
  const QString path =
      name_.startsWith(QLatin1Char('/')) ? name_ : QDir::tempPath() + QLatin1Char('/') + name_;
  path_ = QFile::encodeName(path);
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
  // A socket in a shared folder (without a runtime folder, the temporary one) may have been put
  // there by another user: the file name goes only to a program of this user.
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

  // The socket is made in a folder only the owner can enter, made owner-only there, and then
  // linked into its place: at no moment can another user connect to it. The link, unlike a
  // rename, never replaces the socket of a program that runs.
  const QByteArray folderPath =
      QFile::encodeName(QFileInfo(QFile::decodeName(path_)).absolutePath());
  QByteArray privateFolder = folderPath + "/.dietorix-XXXXXX";
  if (!::mkdtemp(privateFolder.data())) return false;
  const QByteArray madePath = privateFolder + "/s";
  sockaddr_un made;
  const int fd = NewSocket();
  bool bound = fd >= 0 && AddressOf(madePath, made) &&
               ::bind(fd, reinterpret_cast<const sockaddr*>(&made), sizeof made) == 0 &&
               ::chmod(madePath.constData(), S_IRUSR | S_IWUSR) == 0 && ::listen(fd, 16) == 0;
  bool linked = false;
  if (bound) {
    linked = ::link(madePath.constData(), path_.constData()) == 0;
    if (!linked && errno == EEXIST) {
      // Left by a program that crashed. Two programs starting together would each find it dead
      // and the second would remove the socket the first has just put in its place: one at a
      // time replaces it, and only while nobody answers on it.
      const QByteArray guardPath = path_ + ".lock";
      const int guard =
          ::open(guardPath.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
      if (guard >= 0 && TakeWithin(guard, 1000) && !SomebodyListens(address)) {
        ::unlink(path_.constData());
        linked = ::link(madePath.constData(), path_.constData()) == 0;
      }
      if (guard >= 0) ::close(guard);  // lets go of the lock
    }
  }
  ::unlink(madePath.constData());
  ::rmdir(privateFolder.constData());
  struct stat st {};
  if (!linked || ::lstat(path_.constData(), &st) != 0) {
    if (fd >= 0) ::close(fd);
    return false;
  }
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
