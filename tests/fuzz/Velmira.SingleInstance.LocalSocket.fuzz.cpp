// Feeds arbitrary bytes, as one peer's stream, to the first instance's server side over its
// local socket, and lets the event loop run until the peer is gone. The server answers or
// drops the peer and hands on only whole arguments within the frame limits.

#include "app/environment/Velmira.SingleInstance.LocalSocket.h"
#include "core/contracts/Velmira.Interfaces.SingleInstanceMessages.h"
#include "tests/support/Velmira.TestMessenger.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLocalSocket>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

// Counts the arguments handed on and checks each.
class TArgumentsMessenger : public TTestMessenger {
public:
  void SendMessage(const void*, const TMessageBase& message) override {
    const auto* argument = dynamic_cast<const TSingleInstanceCmdLineArgMessage*>(&message);
    if (!argument || argument->Value().size() * 2 > qsizetype(SingleInstanceMaxTextBytes))
      std::abort();
    ++Arguments;
  }
  using TTestMessenger::SendMessage;
  int64_t Arguments = 0;
};

struct TServer {
  QTemporaryDir Folder{QDir::tempPath() + QStringLiteral("/velmira-fuzz-XXXXXX")};
  std::shared_ptr<TArgumentsMessenger> Messenger = std::make_shared<TArgumentsMessenger>();
  std::unique_ptr<TSingleInstanceLocalSocket> Instance;

  TServer() {
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance())
      new QCoreApplication(argc, argv);  // lives as long as the process
    Instance = std::make_unique<TSingleInstanceLocalSocket>(
        Messenger, TSingleInstanceLocalSocket::TOptions{Folder.path(), {}, 500});
    if (!Folder.isValid() || !Instance->IsFirst(false))
      std::abort();  // the harness itself failed, not the code under test
    Instance->DeliverArguments();
  }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static TServer server;
  QLocalSocket peer;
  peer.connectToServer(server.Instance->ServerName());
  if (!peer.waitForConnected(1000))
    std::abort();
  server.Messenger->Arguments = 0;
  peer.write(reinterpret_cast<const char*>(data), qint64(size));
  // The server reads as the bytes arrive; the peer leaves once all are written.
  QElapsedTimer running;
  running.start();
  while (peer.state() == QLocalSocket::ConnectedState && running.elapsed() < 2000) {
    peer.waitForBytesWritten(10);
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    if (peer.bytesToWrite() == 0)
      peer.disconnectFromServer();
  }
  peer.abort();
  for (int i = 0; i < 3; ++i)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  // Each argument needs a frame head of five bytes.
  if (server.Messenger->Arguments * 5 > int64_t(size))
    std::abort();
  return 0;
}
