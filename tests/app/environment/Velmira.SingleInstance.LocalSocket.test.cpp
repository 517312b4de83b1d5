#include "app/environment/Velmira.SingleInstance.LocalSocket.h"

#include "app/services/Velmira.Messenger.h"
#include "tests/app/TestApplication.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <functional>

namespace {


// Runs the event loop until `done` holds or `limitMs` passed.
template <class TDone>
bool PumpUntil(TDone done, int limitMs = 5000) {
  QElapsedTimer timer;
  timer.start();
  while (!done()) {
    if (timer.elapsed() > limitMs)
      return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  return true;
}

class SingleInstanceLocalSocket : public ::testing::Test {
protected:
  void SetUp() override {
    TestApplication();
    ASSERT_TRUE(Folder.isValid());
    Messenger->SubscribeToMessage(MessageClassOf<TSingleInstanceCmdLineArgMessage>(),
                                  [this](const void*, const TMessageBase& message) {
                                    Received.append(static_cast<const TSingleInstanceCmdLineArgMessage&>(message).Value());
                                    if (OnReceived)
                                      OnReceived();
                                  });
  }

  TSingleInstanceLocalSocket::TOptions Options(QStringList arguments = {}, int timeoutMs = 2000) const {
    return {Folder.path(), std::move(arguments), timeoutMs};
  }

  // A later start on a thread of its own, while this thread serves the first instance.
  bool StartLater(QStringList arguments, int timeoutMs = 2000) {
    std::atomic<bool> done = false;
    bool first = true;
    std::unique_ptr<QThread> later(QThread::create([&] {
      TSingleInstanceLocalSocket second(std::make_shared<TMessenger>(), Options(std::move(arguments), timeoutMs));
      first = second.IsFirst(true);
      done = true;
    }));
    later->start();
    const bool finished = PumpUntil([&] { return done.load(); });
    later->wait();
    EXPECT_TRUE(finished);
    return first;
  }

  QTemporaryDir Folder;
  std::shared_ptr<TMessenger> Messenger = std::make_shared<TMessenger>();
  QStringList Received;
  // Runs in the listener, after the argument was added to Received.
  std::function<void()> OnReceived;
};

} // namespace

TEST_F(SingleInstanceLocalSocket, ASecondStartHandsItsArgumentsOverWholeAndInOrder) {
  TSingleInstanceLocalSocket first(Messenger, Options());
  ASSERT_TRUE(first.IsFirst(true));
  const QString long300 = QStringLiteral("/") + QString(299, u'a');
  const QString withNewline = QStringLiteral("/tmp/two\nlines");
  EXPECT_FALSE(StartLater({QStringLiteral("/tmp/one.vmd"), QString(), long300, withNewline}));
  // Nothing is delivered before the main window asks: the arguments wait.
  PumpUntil([] { return false; }, 300);
  EXPECT_TRUE(Received.isEmpty());
  first.DeliverArguments();
  EXPECT_EQ(Received, QStringList({QStringLiteral("/tmp/one.vmd"), long300, withNewline}));
  // Once delivering, later arguments go at once.
  EXPECT_FALSE(StartLater({QStringLiteral("/tmp/late.png")}));
  ASSERT_TRUE(PumpUntil([&] { return Received.size() == 4; }));
  EXPECT_EQ(Received.last(), QStringLiteral("/tmp/late.png"));
}

// The first argument's handling runs a loop of its own, as an import's modal report does: the
// start that sent it goes meanwhile, and another start comes. The first start's later
// arguments are not lost with its socket, the other start is answered at once, and its
// argument waits behind the first start's.
TEST_F(SingleInstanceLocalSocket, ArgumentsThatComeWhileOneIsHandledAreAllHandledInOrder) {
  TSingleInstanceLocalSocket first(Messenger, Options());
  ASSERT_TRUE(first.IsFirst(true));
  first.DeliverArguments();
  bool thirdWasFirst = true;
  int handlingNow = 0, mostAtOnce = 0;
  OnReceived = [&] {
    const struct TDepth {
      int& Now;
      ~TDepth() { --Now; }
    } depth{++handlingNow};
    mostAtOnce = std::max(mostAtOnce, handlingNow);
    if (Received.size() != 1)
      return;
    QEventLoop modal;
    QTimer::singleShot(300, &modal, [&] {
      thirdWasFirst = StartLater({QStringLiteral("/tmp/third.grd")});
      modal.quit();
    });
    modal.exec();
  };
  EXPECT_FALSE(StartLater({QStringLiteral("/tmp/one.pbv"), QStringLiteral("/tmp/two.grd")}));
  ASSERT_TRUE(PumpUntil([&] { return Received.size() == 3; }));
  EXPECT_FALSE(thirdWasFirst);
  EXPECT_EQ(Received, (QStringList{QStringLiteral("/tmp/one.pbv"), QStringLiteral("/tmp/two.grd"),
                                   QStringLiteral("/tmp/third.grd")}));
  EXPECT_EQ(mostAtOnce, 1);
}

TEST_F(SingleInstanceLocalSocket, AnsweringTwiceIsFalse) {
  TSingleInstanceLocalSocket first(Messenger, Options());
  EXPECT_TRUE(first.IsFirst(true));
  EXPECT_FALSE(first.IsFirst(true));
}

TEST_F(SingleInstanceLocalSocket, TheSocketIsClosedToOthers) {
  TSingleInstanceLocalSocket first(Messenger, Options());
  ASSERT_TRUE(first.IsFirst(true));
  struct stat info {};
  ASSERT_EQ(stat(QFile::encodeName(first.ServerName()).constData(), &info), 0);
  EXPECT_EQ(info.st_mode & 077, 0u);
}

TEST_F(SingleInstanceLocalSocket, BadPeersAreDroppedAndTheServiceGoesOn) {
  TSingleInstanceLocalSocket first(Messenger, Options({}, 200));
  ASSERT_TRUE(first.IsFirst(true));
  first.DeliverArguments();
  const QByteArray huge("\x03\xFF\xFF\xFF\xFF", 5);
  const QByteArray half = EncodeSingleInstanceFrame(TSingleInstanceFrameKind::Argument, QStringLiteral("/tmp/x")).left(8);
  const struct {
    const char* Name;
    QByteArray Bytes;
  } peers[] = {{"garbage", QByteArray("GET / HTTP/1.1\r\n\r\n")}, {"length 0xFFFFFFFF", huge}, {"half a frame", half}, {"nothing", {}}};
  for (const auto& peer : peers) {
    SCOPED_TRACE(peer.Name);
    QLocalSocket socket;
    socket.connectToServer(first.ServerName());
    ASSERT_TRUE(socket.waitForConnected(1000));
    socket.write(peer.Bytes);
    socket.flush();
    EXPECT_TRUE(PumpUntil([&] { return socket.state() == QLocalSocket::UnconnectedState; }));
  }
  EXPECT_TRUE(Received.isEmpty());
  EXPECT_FALSE(StartLater({QStringLiteral("/tmp/after.vmd")}));
  ASSERT_TRUE(PumpUntil([&] { return !Received.isEmpty(); }));
  EXPECT_EQ(Received, QStringList(QStringLiteral("/tmp/after.vmd")));
}

TEST_F(SingleInstanceLocalSocket, ASilentFirstInstanceIsPassedOver) {
  TSingleInstanceLocalSocket probe(Messenger, Options());
  QLockFile held(probe.LockFileName());
  ASSERT_TRUE(held.tryLock(0));
  QLocalServer silent;
  ASSERT_TRUE(silent.listen(probe.ServerName()));
  // The silent server accepts (the kernel queues the connection) but never answers.
  EXPECT_TRUE(StartLater({QStringLiteral("/tmp/a")}, 300));
}

TEST(SingleInstanceArguments, AreWholeAbsoluteAndCapped) {
  const QString tooLong(qsizetype(SingleInstanceMaxTextBytes / 2) + 1, u'x');
  const QStringList result = SingleInstanceArguments(
      {QStringLiteral("relative.vmd"), QString(), QStringLiteral("/abs/file.png"), tooLong}, QStringLiteral("/work/folder"));
  EXPECT_EQ(result, QStringList({QStringLiteral("/work/folder/relative.vmd"), QStringLiteral("/abs/file.png")}));

  QStringList many;
  for (int i = 0; i < 10000; ++i)
    many.append(QStringLiteral("/f%1").arg(i));
  const QStringList capped = SingleInstanceArguments(many, QStringLiteral("/"));
  ASSERT_EQ(capped.size(), SingleInstanceMaxArguments);
  EXPECT_EQ(capped.last(), QStringLiteral("/f%1").arg(SingleInstanceMaxArguments - 1));
}

TEST(SingleInstanceRuntimeFolder, AnOpenRuntimeFolderIsReplacedByAPrivateOne) {
  QTemporaryDir open, temp;
  ASSERT_TRUE(open.isValid() && temp.isValid());
  ::chmod(QFile::encodeName(open.path()).constData(), 0755);
  const QByteArray oldRuntime = qgetenv("XDG_RUNTIME_DIR"), oldTemp = qgetenv("TMPDIR");
  qputenv("XDG_RUNTIME_DIR", QFile::encodeName(open.path()));
  qputenv("TMPDIR", QFile::encodeName(temp.path()));
  const QString folder = SingleInstanceRuntimeFolder();
  qputenv("XDG_RUNTIME_DIR", oldRuntime);
  qputenv("TMPDIR", oldTemp);
  EXPECT_TRUE(folder.startsWith(temp.path() + QStringLiteral("/velmira-"))) << folder.toStdString();
  struct stat info {};
  ASSERT_EQ(stat(QFile::encodeName(folder).constData(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0700u);
}

// A start with TMPDIR naming a missing folder and no runtime folder at all still finds a
// private folder of its own, in the user's cache folder.
TEST(SingleInstanceRuntimeFolder, WithoutATemporaryFolderThePrivateOneIsInTheCacheFolder) {
  QTemporaryDir root;
  ASSERT_TRUE(root.isValid());
  const QByteArray oldRuntime = qgetenv("XDG_RUNTIME_DIR"), oldTemp = qgetenv("TMPDIR"),
                   oldCache = qgetenv("XDG_CACHE_HOME");
  qunsetenv("XDG_RUNTIME_DIR");
  qputenv("TMPDIR", QFile::encodeName(root.filePath(QStringLiteral("missing"))));
  qputenv("XDG_CACHE_HOME", QFile::encodeName(root.filePath(QStringLiteral("cache"))));
  const QString folder = SingleInstanceRuntimeFolder();
  qputenv("XDG_RUNTIME_DIR", oldRuntime);
  qputenv("TMPDIR", oldTemp);
  qputenv("XDG_CACHE_HOME", oldCache);
  EXPECT_EQ(folder, root.filePath(QStringLiteral("cache/velmira-%1").arg(getuid())));
  struct stat info {};
  ASSERT_EQ(stat(QFile::encodeName(folder).constData(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0700u);
  EXPECT_FALSE(QFileInfo::exists(root.filePath(QStringLiteral("missing"))));
}

// Where neither a lock file nor a socket can be made, the program starts alone: it never takes
// itself for a later start of a program that is not there.
TEST_F(SingleInstanceLocalSocket, WithoutAPlaceForTheLockItStartsAlone) {
  TSingleInstanceLocalSocket::TOptions options = Options();
  options.RuntimeFolder = Folder.filePath(QStringLiteral("not/there"));
  TSingleInstanceLocalSocket alone(Messenger, options);
  EXPECT_TRUE(alone.IsFirst(true));
}
