#include "shell/single_instance_ui.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <unistd.h>

namespace dietorix {

namespace {
constexpr qint64 kMaxCommandLine = 64 * 1024;  // more than any path; a longer message is dropped
}

QString InstanceSocketName(const QString& profilePath) {
  const QByteArray profileKey =
      QCryptographicHash::hash(QFileInfo(profilePath).absoluteFilePath().toUtf8(),
                               QCryptographicHash::Sha1)
          .toHex()
          .left(12);
  const QString name = QStringLiteral("dietorix-%1-%2").arg(::getuid()).arg(QString::fromLatin1(profileKey));
  const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (!runtime.isEmpty() && QFileInfo(runtime).isDir()) return runtime + QLatin1Char('/') + name;
  return name;
}

QString AbsoluteCommandLine(const QString& commandLine) {
  const QString trimmed = commandLine.trimmed();
  return trimmed.isEmpty() ? QString() : QFileInfo(trimmed).absoluteFilePath();
}

SingleInstance::SingleInstance(QString socketName, QObject* parent)
    : QObject(parent), name_(std::move(socketName)) {}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::HandOver(const QString& commandLine, int timeoutMs) {
  QLocalSocket socket;
  socket.connectToServer(name_);
  if (!socket.waitForConnected(timeoutMs)) return false;
  socket.write(commandLine.toUtf8() + '\n');
  if (!socket.waitForBytesWritten(timeoutMs)) return false;
  // The running program answers once it has the line: only then may this start end.
  return socket.waitForReadyRead(timeoutMs) && socket.readAll().startsWith("ok");
}

bool SingleInstance::Listen(std::function<void(const QString&)> open) {
  open_ = std::move(open);
  server_ = new QLocalServer(this);
  server_->setSocketOptions(QLocalServer::UserAccessOption);
  if (!server_->listen(name_)) {
    // A socket left by a program that crashed: nobody answered HandOver on it.
    QLocalServer::removeServer(name_);
    if (!server_->listen(name_)) return false;
  }
  connect(server_, &QLocalServer::newConnection, this, [this] {
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
      connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
      connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
        if (socket->bytesAvailable() > kMaxCommandLine) {
          socket->abort();
          return;
        }
        if (!socket->canReadLine()) return;
        const QString line = QString::fromUtf8(socket->readLine()).chopped(1);
        socket->write("ok\n");
        socket->flush();
        if (open_) open_(line);
      });
    }
  });
  return true;
}

}  // namespace dietorix
