#pragma once
// One running program per user and profile: a second start hands its command line (the file to
// open) to the running program over a local socket and ends, so two windows never write one
// profile over each other.

#include <QObject>
#include <QString>
#include <functional>

class QLocalServer;

namespace dietorix {

// The socket's name for this user and profile: in the user's private runtime folder when the
// session has one.
QString InstanceSocketName(const QString& profilePath);

class SingleInstance : public QObject {
  Q_OBJECT
 public:
  explicit SingleInstance(QString socketName, QObject* parent = nullptr);
  ~SingleInstance() override;

  // Hands the command line to a running program; true when one took it (this one should end).
  bool HandOver(const QString& commandLine, int timeoutMs = 3000);
  // Becomes the running program: each command line a later start hands over reaches `open`.
  bool Listen(std::function<void(const QString&)> open);

 private:
  QString name_;
  QLocalServer* server_ = nullptr;
  std::function<void(const QString&)> open_;
};

// A document named relative to the second start's folder means the file there.
QString AbsoluteCommandLine(const QString& commandLine);

}  // namespace dietorix
