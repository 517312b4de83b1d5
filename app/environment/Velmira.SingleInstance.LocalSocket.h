#pragma once
// One program per user over a local socket: the first instance holds a lock file and
// serves a user-only socket in the runtime folder; a later one finds it there, probes it,
// brings it to the front and hands it its arguments, each whole and absolute.
//
// The first instance never waits on a peer: it reads frames as they come and drops a peer
// that sends damage or stalls. Arguments wait until the main window asks for them.

#include "app/environment/Velmira.Interfaces.SingleInstance.h"
#include "app/environment/Velmira.SingleInstance.Frame.h"
#include "core/Core.Container.h"

#include <QObject>
#include <QStringList>

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <vector>

class QLocalServer;
class QLocalSocket;
class QLockFile;

// Both instances of every version that must find each other use this one value: it names
// the lock file and the socket, and is the answer to the probe.
inline constexpr uint32_t SingleInstanceMagic = 0x564D4931;
// How long a later start waits for the first one's answers, and how long the first waits
// for a silent peer before it drops it.
inline constexpr int SingleInstancePeerTimeoutMs = 2000;

// The runtime folder: $XDG_RUNTIME_DIR when it is an absolute folder of this user closed to
// others, else "velmira-<uid>" made so in the temporary folder or, where that is missing or
// not safe, in the user's cache folder; empty when none is safe.
QString SingleInstanceRuntimeFolder();

// What a later start sends of its arguments: empty ones dropped, each made absolute against
// `currentFolder`, one too long for a frame dropped, at most SingleInstanceMaxArguments.
QStringList SingleInstanceArguments(const QStringList& arguments, const QString& currentFolder);

class TSingleInstanceLocalSocket : public QObject, public ISingleInstance {
  Q_OBJECT

public:
  struct TOptions {
    QString RuntimeFolder;   // empty: SingleInstanceRuntimeFolder()
    QStringList Arguments;   // the arguments to hand over, the program's path excluded
    int PeerTimeoutMs = SingleInstancePeerTimeoutMs;
  };

  using Inject = TInject<IMessenger>;
  // Takes the process's arguments and the runtime folder.
  explicit TSingleInstanceLocalSocket(std::shared_ptr<IMessenger> messenger);
  TSingleInstanceLocalSocket(std::shared_ptr<IMessenger> messenger, TOptions options);
  // Closes the socket and gives up the lock.
  ~TSingleInstanceLocalSocket() override;

  // Main thread, before the event loop runs. A second call answers false. Where no lock or
  // socket can be made, no other instance can be found: the answer is true, and the log says
  // that the program starts alone.
  bool IsFirst(bool passCmdLineToFirst) override;
  void DeliverArguments() override;

  QString LockFileName() const;
  QString ServerName() const;

private:
  struct TPeer;
  QString Folder() const;
  // Hands the arguments to a running instance; false when none answered the probe in time.
  bool PassToRunning(bool passCmdLine);
  void Listen();
  void Accept();
  void Read(QLocalSocket* socket);
  // Reads what the peer sent: answers its probes, keeps its other frames for HandleIncoming.
  void Take(QLocalSocket* socket);
  // Handles the kept frames in order, one at a time; nothing when called while one is handled.
  void HandleIncoming();
  void Handle(const TSingleInstanceFrame& frame);
  void Receive(const QString& argument);
  void BringToFront();

  std::shared_ptr<IMessenger> FMessenger;
  TOptions FOptions;
  bool FChecked = false;
  bool FDelivering = false;
  std::unique_ptr<QLockFile> FLock;
  QLocalServer* FServer = nullptr;
  std::map<QLocalSocket*, std::unique_ptr<TPeer>> FPeers;
  std::vector<QString> FQueued;
  std::deque<TSingleInstanceFrame> FIncoming;
  bool FHandling = false;
};

// Registers the service as the process's one ISingleInstance.
void RegisterSingleInstanceTypes();
