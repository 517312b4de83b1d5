#include "app/environment/Velmira.SingleInstance.LocalSocket.h"

#include "app/environment/Velmira.Folders.h"
#include "app/environment/Velmira.MainFormLocator.h"
#include "core/Core.Logging.h"
#include "core/Core.TypesRegistry.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QTimer>
#include <QWidget>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using TSingleInstanceLocalSocketLog = TLog<TSingleInstanceLocalSocket>;

// A folder of this user that no one else may enter or list, and not a link.
bool IsPrivateFolder(const QString& path) {
  struct stat info {};
  if (lstat(QFile::encodeName(path).constData(), &info) != 0)
    return false;
  return S_ISDIR(info.st_mode) && info.st_uid == getuid() && (info.st_mode & 077) == 0;
}

QString BaseName() { return QStringLiteral("velmira-%1-%2").arg(SingleInstanceMagic).arg(getuid()); }

QString MagicText() { return QString::number(SingleInstanceMagic); }

} // namespace

struct TSingleInstanceLocalSocket::TPeer {
  TSingleInstanceFrameReader Reader;
  QTimer* Idle = nullptr;
  // Sent damage: nothing more of it is read.
  bool Dropped = false;
};

QString SingleInstanceRuntimeFolder() {
  const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (!runtime.isEmpty() && QDir::isAbsolutePath(runtime) && IsPrivateFolder(runtime))
    return runtime;
  // A missing or foreign temporary folder leaves the user's cache folder, which the program
  // can always make.
  const QString name = QStringLiteral("velmira-%1").arg(getuid());
  const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
  for (const QString& parent : {GetTempPath(), cache}) {
    if (parent.isEmpty() || (parent == cache && !QDir().mkpath(cache)))
      continue;
    const QString folder = JoinPath(parent, name);
    // mkdir with 0700 fails on an existing entry, which must then pass the same check.
    ::mkdir(QFile::encodeName(folder).constData(), 0700);
    if (IsPrivateFolder(folder))
      return folder;
  }
  return QString();
}

QStringList SingleInstanceArguments(const QStringList& arguments, const QString& currentFolder) {
  QStringList result;
  const QDir current(currentFolder);
  for (const QString& argument : arguments) {
    if (argument.isEmpty())
      continue;
    const QString path = current.absoluteFilePath(argument);
    if (qsizetype(path.size()) * 2 > qsizetype(SingleInstanceMaxTextBytes)) {
      TSingleInstanceLocalSocketLog::Warning("Argument too long to pass on: %d characters", int(path.size()));
      continue;
    }
    if (result.size() == SingleInstanceMaxArguments) {
      TSingleInstanceLocalSocketLog::Warning("Only the first %d arguments are passed on", SingleInstanceMaxArguments);
      break;
    }
    result.append(path);
  }
  return result;
}

TSingleInstanceLocalSocket::TSingleInstanceLocalSocket(std::shared_ptr<IMessenger> messenger)
    : TSingleInstanceLocalSocket(std::move(messenger), TOptions{{}, QCoreApplication::arguments().mid(1)}) {}

TSingleInstanceLocalSocket::TSingleInstanceLocalSocket(std::shared_ptr<IMessenger> messenger, TOptions options)
    : FMessenger(std::move(messenger)), FOptions(std::move(options)) {}

TSingleInstanceLocalSocket::~TSingleInstanceLocalSocket() {
  // The peers' sockets are the server's children and go with it.
  FPeers.clear();
  delete FServer;
}

QString TSingleInstanceLocalSocket::Folder() const {
  return FOptions.RuntimeFolder.isEmpty() ? SingleInstanceRuntimeFolder() : FOptions.RuntimeFolder;
}

QString TSingleInstanceLocalSocket::LockFileName() const { return JoinPath(Folder(), BaseName() + QStringLiteral(".lock")); }

QString TSingleInstanceLocalSocket::ServerName() const { return JoinPath(Folder(), BaseName() + QStringLiteral(".socket")); }

bool TSingleInstanceLocalSocket::IsFirst(bool passCmdLineToFirst) {
  if (FChecked)
    return false;
  FChecked = true;
  try {
    // Without a place to meet, no other instance can be found either: this one starts alone
    // rather than take itself for a later start.
    if (Folder().isEmpty()) {
      TSingleInstanceLocalSocketLog::Error("No private runtime folder for the single-instance check; starting alone");
      return true;
    }
    FLock = std::make_unique<QLockFile>(LockFileName());
    // Only a lock whose process is gone is stale, however old it is.
    FLock->setStaleLockTime(0);
    if (!FLock->tryLock(0)) {
      if (FLock->error() != QLockFile::LockFailedError) {
        TSingleInstanceLocalSocketLog::Error("Cannot create the lock file %s; starting alone", LockFileName());
        return true;
      }
      if (PassToRunning(passCmdLineToFirst))
        return false;
      TSingleInstanceLocalSocketLog::Warning("The running instance does not answer; starting anyway");
    }
    Listen();
    return true;
  } catch (const std::exception& e) {
    TSingleInstanceLocalSocketLog::Error(e, "Single-instance check failed; starting alone");
    return true;
  }
}

bool TSingleInstanceLocalSocket::PassToRunning(bool passCmdLine) {
  QLocalSocket socket;
  socket.connectToServer(ServerName());
  const QDeadlineTimer deadline(FOptions.PeerTimeoutMs);
  if (!socket.waitForConnected(int(deadline.remainingTime())))
    return false;
  socket.write(EncodeSingleInstanceFrame(TSingleInstanceFrameKind::Probe));
  TSingleInstanceFrameReader reader;
  while (!reader.HasFrame()) {
    if (deadline.hasExpired() || !socket.waitForReadyRead(int(deadline.remainingTime())))
      return false;
    if (!reader.Feed(socket.readAll()))
      return false;
  }
  const TSingleInstanceFrame answer = reader.TakeFrame();
  if (answer.Kind != TSingleInstanceFrameKind::Probe || answer.Text != MagicText())
    return false;

  QByteArray frames = EncodeSingleInstanceFrame(TSingleInstanceFrameKind::ToFront);
  if (passCmdLine)
    for (const QString& argument : SingleInstanceArguments(FOptions.Arguments, QDir::currentPath()))
      frames += EncodeSingleInstanceFrame(TSingleInstanceFrameKind::Argument, argument);
  socket.write(frames);
  const QDeadlineTimer sending(FOptions.PeerTimeoutMs);
  while (socket.bytesToWrite() > 0)
    if (sending.hasExpired() || !socket.waitForBytesWritten(int(sending.remainingTime()))) {
      TSingleInstanceLocalSocketLog::Warning("The running instance stopped reading the arguments");
      break;
    }
  socket.disconnectFromServer();
  if (socket.state() != QLocalSocket::UnconnectedState)
    socket.waitForDisconnected(FOptions.PeerTimeoutMs);
  return true;
}

void TSingleInstanceLocalSocket::Listen() {
  FServer = new QLocalServer();
  FServer->setSocketOptions(QLocalServer::UserAccessOption);
  // A socket left by a crashed run, or by an instance that stopped answering, is replaced.
  QLocalServer::removeServer(ServerName());
  if (!FServer->listen(ServerName()))
    throw EVelmiraError(QStringLiteral("Cannot listen on %1: %2").arg(ServerName(), FServer->errorString()));
  connect(FServer, &QLocalServer::newConnection, this, &TSingleInstanceLocalSocket::Accept);
}

void TSingleInstanceLocalSocket::Accept() {
  while (QLocalSocket* socket = FServer->nextPendingConnection()) {
    auto peer = std::make_unique<TPeer>();
    peer->Idle = new QTimer(socket);
    peer->Idle->setSingleShot(true);
    connect(peer->Idle, &QTimer::timeout, socket, [socket] {
      TSingleInstanceLocalSocketLog::Warning("Dropped a peer that stalled");
      socket->abort();
    });
    peer->Idle->start(FOptions.PeerTimeoutMs);
    FPeers[socket] = std::move(peer);
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] { Read(socket); });
    // What a peer sent just before it went may not have raised a readyRead of its own (the
    // signal does not recur while a frame of this peer is handled): it is read before the
    // socket goes.
    connect(socket, &QLocalSocket::disconnected, this, [this, socket] { Read(socket); });
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QObject::destroyed, this, [this, socket] { FPeers.erase(socket); });
    if (socket->bytesAvailable() > 0)
      Read(socket);
  }
}

void TSingleInstanceLocalSocket::Read(QLocalSocket* socket) {
  Take(socket);
  HandleIncoming();
}

void TSingleInstanceLocalSocket::Take(QLocalSocket* socket) {
  const auto found = FPeers.find(socket);
  if (found == FPeers.end() || found->second->Dropped)
    return;
  TPeer& peer = *found->second;
  peer.Idle->start(FOptions.PeerTimeoutMs);
  if (!peer.Reader.Feed(socket->readAll())) {
    TSingleInstanceLocalSocketLog::Warning("Dropped a peer that sent damaged data");
    peer.Dropped = true;
    socket->abort();
    return;
  }
  while (peer.Reader.HasFrame()) {
    TSingleInstanceFrame frame = peer.Reader.TakeFrame();
    // A probe is answered at once, also while an earlier frame is handled: the later start
    // waits for the answer, and without it would start as the first instance.
    if (frame.Kind == TSingleInstanceFrameKind::Probe)
      socket->write(EncodeSingleInstanceFrame(TSingleInstanceFrameKind::Probe, MagicText()));
    else
      FIncoming.push_back(std::move(frame));
  }
}

void TSingleInstanceLocalSocket::HandleIncoming() {
  // Handling an argument may run a nested event loop (an import reports in a modal box), in
  // which more frames come, and in which their peers may go: they wait here, apart from their
  // sockets, and are handled in order once the frame before them is done.
  if (FHandling)
    return;
  FHandling = true;
  const struct TDone {
    bool& Handling;
    ~TDone() { Handling = false; }
  } done{FHandling};
  while (!FIncoming.empty()) {
    const TSingleInstanceFrame frame = std::move(FIncoming.front());
    FIncoming.pop_front();
    Handle(frame);
  }
}

void TSingleInstanceLocalSocket::Handle(const TSingleInstanceFrame& frame) {
  switch (frame.Kind) {
  case TSingleInstanceFrameKind::Probe:
    break;
  case TSingleInstanceFrameKind::ToFront:
    BringToFront();
    break;
  case TSingleInstanceFrameKind::Argument:
    Receive(frame.Text);
    break;
  }
}

void TSingleInstanceLocalSocket::Receive(const QString& argument) {
  if (FDelivering) {
    FMessenger->SendMessage(this, std::make_unique<TSingleInstanceCmdLineArgMessage>(argument));
    return;
  }
  if (FQueued.size() >= std::size_t(SingleInstanceMaxArguments)) {
    TSingleInstanceLocalSocketLog::Warning("Too many arguments waiting for the main window; dropped one");
    return;
  }
  FQueued.push_back(argument);
}

void TSingleInstanceLocalSocket::DeliverArguments() {
  FDelivering = true;
  std::vector<QString> queued;
  queued.swap(FQueued);
  for (const QString& argument : queued)
    FMessenger->SendMessage(this, std::make_unique<TSingleInstanceCmdLineArgMessage>(argument));
}

void TSingleInstanceLocalSocket::BringToFront() {
  QWidget* window = FindMainForm();
  if (!window)
    return;
  // Restores a minimised window without giving up its maximised state.
  if (window->isMinimized())
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
  window->show();
  window->raise();
  window->activateWindow();
}

void RegisterSingleInstanceTypes() {
  TTypesRegistry::Add<ISingleInstance, TSingleInstanceLocalSocket>().AsSingleton();
}
