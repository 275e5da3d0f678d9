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

// The socket's name for this user and profile: in the user's private runtime folder when the
// session has one.
QString InstanceSocketName(const QString& profilePath);

class SingleInstance : public QObject {
  Q_OBJECT
 public:
  // A name without a folder stands for a socket in the temporary folder.
  explicit SingleInstance(QString socketName, QObject* parent = nullptr);
  ~SingleInstance() override;

  // Hands the command line to a running program; true when one took it (this one should end).
  bool HandOver(const QString& commandLine, int timeoutMs = 3000);
  // Becomes the running program: each command line a later start hands over reaches `open`.
  // The socket is the owner's alone; one left by a program that crashed (nobody answers on it)
  // is replaced, by one start at a time (a lock file beside it). False when the socket cannot be
  // made or a running program holds it.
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
