#pragma once
// One running program per user and profile: a second start hands its command line (the file to
// open) to the running program over a local socket and ends, so two windows never write one
// profile over each other.
//
// The socket is a plain Unix-domain socket watched by the event loop: the hand-over is one line
// each way, and loading a network library for it would cost every start more than the line does.

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>

class QSocketNotifier;

namespace dietorix {

// The socket's path for this user and profile, in a folder only this user may enter: the
// session's runtime folder when it has one that is the user's own, else "dietorix" in the user's
// cache folder ($XDG_CACHE_HOME, or ~/.cache), made 0700 and checked to be the user's own and no
// link. Never in a shared folder, where another user could take the name first. Empty when there
// is no such folder: the program then runs without the hand-over.
QString InstanceSocketName(const QString& profilePath);

class SingleInstance : public QObject {
  Q_OBJECT
 public:
  // `socketPath` is absolute; any other name has no socket (nothing is handed over or taken).
  explicit SingleInstance(QString socketPath, QObject* parent = nullptr);
  ~SingleInstance() override;

  // Hands the command line to a running program; true when one took it (this one should end).
  bool HandOver(const QString& commandLine, int timeoutMs = 3000);
  // Becomes the running program: each command line a later start hands over reaches `open`.
  // The socket is the owner's alone; one left by a program that crashed (nobody answers on it)
  // is replaced, by one start at a time (a lock file beside it), and the user's dead sockets of
  // other profiles beside it and what earlier versions left in the temporary folder are removed.
  // False when the socket cannot be made or a running program holds it.
  bool Listen(std::function<void(const QString&)> open);

 private:
  struct Client {
    QSocketNotifier* notifier = nullptr;
    QByteArray received;
  };
  void AcceptClients();
  void ReadClient(int fd);
  void DropClient(int fd);

  QString name_;
  QByteArray path_;  // the socket's path in the file system's encoding
  int listener_ = -1;
  QSocketNotifier* listenNotifier_ = nullptr;
  std::uint64_t socketDev_ = 0, socketIno_ = 0;  // the socket file this object made
  QHash<int, Client> clients_;
  std::function<void(const QString&)> open_;
};

// A document named relative to the second start's folder means the file there.
QString AbsoluteCommandLine(const QString& commandLine);

}  // namespace dietorix
