#include "app/updates/Velmira.ProductUpdater.RUPLibrary.h"

#include "app/services/Velmira.WebClient.h"
#include "tests/app/TestApplication.h"
#include "tests/support/Velmira.LoopbackHttpServer.h"
#include "tests/support/Velmira.UpdateIndexSigner.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace RUPLibraryTests {

using LoopbackHttp::TRoute;

// The length is given because the literal is counted with its terminating zero: 21 characters and
// the zero make 22 bytes, and 3000 repeats make 66,000. A changed text needs a changed length, or
// the constructor reads past the literal.
const QByteArray Package = QByteArray("PK\x03\x04 the new program ", 22).repeated(3000);
const QByteArray Messages = "{\"messages\": []}";

class RUPLibrary : public testing::Test {
protected:
  void SetUp() override {
    TestApplication();
    TWebClient::SetLoopbackHttpAllowed(true);
    ASSERT_TRUE(FFolder.isValid());
    PublishIndex(Index(Package, "2.0.0.0"));
    FServer.Route("/files/program.zip", TRoute::Status("200 OK", Package));
    FServer.Route("/files/messages.dat", TRoute::Status("200 OK", Messages));
  }
  // The permission is static and would otherwise carry over to later tests in the same process.
  void TearDown() override { TWebClient::SetLoopbackHttpAllowed(false); }

  // Size and digest are computed from the payload passed in, not from what the server delivers. A
  // test that replaces the file's route afterwards therefore gets a correctly signed index that no
  // longer fits the file.
  QJsonObject Entry(const QString& path, const QByteArray& payload, const QString& version) const {
    return QJsonObject{{"version", version},
                       {"url", FServer.Base(path)},
                       {"size", double(payload.size())},
                       {"sha256", QString::fromLatin1(QCryptographicHash::hash(payload, QCryptographicHash::Sha256).toHex())},
                       {"changelog", "--content:EN\nFEATURE: New brush"}};
  }
  QByteArray Index(const QByteArray& package, const QString& version, const QString& issued = "2026-12-01T08:00:00Z") const {
    const QJsonObject products{{UpdateProgramProduct(), Entry("/files/program.zip", package, version)},
                               {UpdateMessagesProduct, Entry("/files/messages.dat", Messages, "1.0.0.0")}};
    return QJsonDocument(QJsonObject{{"format", 1}, {"issued", issued}, {"products", products}})
        .toJson(QJsonDocument::Compact);
  }
  // An empty signature stands for a valid one made here, so this method cannot publish an index
  // with an empty signature. Signing takes the finished bytes, since serializing the JSON again
  // could change them.
  void PublishIndex(const QByteArray& index, QByteArray signature = {}) {
    if (signature.isEmpty())
      signature = FSigner.Sign(index);
    FServer.Route("/updates/release/index.dat", TRoute::Status("200 OK", index));
    FServer.Route("/updates/release/index.dat.sig", TRoute::Status("200 OK", signature));
  }
  TRUPClient4DConfiguration Configuration() const {
    TRUPClient4DConfiguration configuration;
    // Address, channel and file name together must give the published route: "/updates/",
    // "release" and "index.dat" become "/updates/release/index.dat", with the signature beside it
    // under ".sig".
    configuration.UpdateUrl = FServer.Base(QStringLiteral("/updates/"));
    configuration.IndexFile = QStringLiteral("index.dat");
    configuration.UpdateChannel = QStringLiteral("release");
    configuration.CurrentVersion = QStringLiteral("1.5.0.3");
    // Neither "state" nor "Temp" exists when a test starts, so the library has to create both; the
    // first test checks that the folder gets mode 0700.
    configuration.TempFolder = FFolder.filePath(QStringLiteral("state/Temp"));
    configuration.PublicKey = FSigner.PublicKeyBase64();
    configuration.MessagesFile = FFolder.filePath(QStringLiteral("Messages.dat"));
    return configuration;
  }
  bool Fetched(const QByteArray& path) const {
    for (const LoopbackHttp::TRequest& request : FServer.Requests())
      if (request.Path == path)
        return true;
    return false;
  }
  // QDir lists nothing for a folder that does not exist, so an empty result also covers a run that
  // did not create Temp at all.
  QStringList TempFiles() const {
    return QDir(FFolder.filePath(QStringLiteral("state/Temp"))).entryList(QDir::Files | QDir::NoDotAndDotDot);
  }

  QTemporaryDir FFolder;
  LoopbackHttp::TServer FServer;
  UpdateSigning::TSigner FSigner;
};

TEST_F(RUPLibrary, ANewerSignedIndexOffersTheProgramAndHandsOverItsVerifiedPackage) {
  QByteArray handed;
  mode_t mode = 0;
  // Takes the installer's place and runs inside InstallUpdate, which is expected to return this
  // lambda's result. Contents and mode are read through the descriptor, so they belong to the file
  // really handed over, whatever the name points to.
  TRUPLibrary library([&](int descriptor, const QString& fileName) {
    struct stat status {};
    ::fstat(descriptor, &status);
    mode = status.st_mode & 0777;
    QFile file;
    // DontCloseHandle leaves the descriptor open for the library, which still owns it after the
    // call.
    EXPECT_TRUE(file.open(descriptor, QIODevice::ReadOnly, QFileDevice::DontCloseHandle));
    handed = file.readAll();
    EXPECT_TRUE(QFile::exists(fileName));
    return TRUPResultOrError<TRUPUpdateResult>::FromValue(TRUPUpdateResult::SuccessFinalizePending);
  });
  ASSERT_TRUE(library.Initialize(Configuration()).Is(true));
  EXPECT_TRUE(library.HasUpdate(UpdateProgramProduct()).Is(true));
  EXPECT_EQ(library.GetChangelog(UpdateProgramProduct()).Result, QStringLiteral("--content:EN\nFEATURE: New brush"));
  EXPECT_TRUE(library.GetUpdate(UpdateProgramProduct()).Is(true));
  EXPECT_TRUE(library.InstallUpdate(UpdateProgramProduct()).Is(TRUPUpdateResult::SuccessFinalizePending));
  EXPECT_EQ(handed, Package);
  EXPECT_EQ(mode, mode_t(0600));
  EXPECT_EQ(library.AcceptedIssued(), QDateTime(QDate(2026, 12, 1), QTime(8, 0), Qt::UTC));
  struct stat folder {};
  ASSERT_EQ(::stat(QFile::encodeName(Configuration().TempFolder).constData(), &folder), 0);
  EXPECT_EQ(folder.st_mode & 0777, mode_t(0700));
  // The package had to exist during the hand-over, as the lambda checks; with a finalize pending
  // it is this call that must have cleared it away.
  library.Finalize();
  EXPECT_TRUE(TempFiles().isEmpty());
}

TEST_F(RUPLibrary, TheSameOrAnOlderVersionIsNoUpdate) {
  for (const char* version : {"1.5.0.3", "1.4.9.9", "0.0.0.1"}) {
    PublishIndex(Index(Package, QString::fromLatin1(version)));
    TRUPLibrary library;
    library.Initialize(Configuration());
    EXPECT_TRUE(library.HasUpdate(UpdateProgramProduct()).Is(false)) << version;
    EXPECT_TRUE(library.GetUpdate(UpdateProgramProduct()).Is(false)) << version;
  }
  EXPECT_FALSE(Fetched("/files/program.zip"));
}

TEST_F(RUPLibrary, AFlippedPayloadByteFailsTheDownloadAndLeavesNoFile) {
  QByteArray flipped = Package;
  // Flipping one bit keeps the length at 66,000, so the size check cannot notice it and the digest
  // has to.
  flipped[1000] = char(flipped[1000] ^ 1);
  FServer.Route("/files/program.zip", TRoute::Status("200 OK", flipped));
  bool installed = false;
  TRUPLibrary library([&](int, const QString&) {
    installed = true;
    return TRUPResultOrError<TRUPUpdateResult>::FromValue(TRUPUpdateResult::Success);
  });
  library.Initialize(Configuration());
  const TRUPResultOrError<bool> download = library.GetUpdate(UpdateProgramProduct());
  EXPECT_EQ(download.Error, TRUPError::DownloadFailed);
  EXPECT_TRUE(TempFiles().isEmpty());
  // A failed download leaves nothing to install, which is reported as NothingToDo instead of an
  // error, and the hand-over is not called.
  EXPECT_TRUE(library.InstallUpdate(UpdateProgramProduct()).Is(TRUPUpdateResult::NothingToDo));
  EXPECT_FALSE(installed);
}

TEST_F(RUPLibrary, APayloadLongerOrShorterThanItsSizeIsStopped) {
  // The signed index stays valid and names 66,000 bytes; the first two cases deliver 66,001 and
  // 65,999. The 404 answer carries the correct package as its body, so the status alone must make
  // it fail.
  const struct {
    const char* Name;
    TRoute Route;
  } cases[] = {
      {"one byte more", TRoute::Status("200 OK", Package + 'x')},
      {"one byte less", TRoute::Status("200 OK", Package.chopped(1))},
      {"announced 100 MB", TRoute::Oversize(100'000'000)},
      {"not found", TRoute::Status("404 Not Found", Package)},
      {"redirected to plain http elsewhere", TRoute::Redirect("http://10.0.0.1/program.zip")},
      {"redirected to a file", TRoute::Redirect("file:///etc/passwd")},
  };
  for (const auto& c : cases) {
    FServer.Route("/files/program.zip", c.Route);
    TRUPLibrary library;
    library.Initialize(Configuration());
    EXPECT_EQ(library.GetUpdate(UpdateProgramProduct()).Error, TRUPError::DownloadFailed) << c.Name;
    EXPECT_TRUE(TempFiles().isEmpty()) << c.Name;
  }
}

TEST_F(RUPLibrary, ABadSignatureIsFatalAndFetchesNoPackage) {
  const QByteArray index = Index(Package, "2.0.0.0");
  QByteArray wrong = FSigner.Sign(index);
  wrong[0] = char(wrong[0] ^ 1);
  const UpdateSigning::TSigner stranger;
  const struct {
    const char* Name;
    // Every signature here is paired with the unchanged index, so the refusal can come from the
    // signature alone. Unlike a bad payload, which is DownloadFailed, this is Fatal for the check
    // and the download alike.
    QByteArray Signature;
  } cases[] = {{"flipped", wrong}, {"short", FSigner.Sign(index).left(40)}, {"another key", stranger.Sign(index)}};
  for (const auto& c : cases) {
    PublishIndex(index, c.Signature);
    TRUPLibrary library;
    library.Initialize(Configuration());
    EXPECT_EQ(library.HasUpdate(UpdateProgramProduct()).Error, TRUPError::Fatal) << c.Name;
    EXPECT_EQ(library.GetUpdate(UpdateProgramProduct()).Error, TRUPError::Fatal) << c.Name;
  }
  EXPECT_FALSE(Fetched("/files/program.zip"));
}

TEST_F(RUPLibrary, AnIndexOlderThanTheAcceptedOneIsARefusedReplay) {
  PublishIndex(Index(Package, "2.0.0.0", QStringLiteral("2026-11-30T08:00:00Z")));
  TRUPClient4DConfiguration configuration = Configuration();
  // One day later than the published index, whose signature is valid; the date is the only reason
  // to refuse it.
  configuration.AcceptedIssued = QStringLiteral("2026-12-01T08:00:00Z");
  TRUPLibrary library;
  library.Initialize(configuration);
  EXPECT_EQ(library.HasUpdate(UpdateProgramProduct()).Error, TRUPError::Fatal);
}

TEST_F(RUPLibrary, WithoutKeyOrAddressNothingIsAsked) {
  TRUPClient4DConfiguration noKey = Configuration();
  noKey.PublicKey.clear();
  TRUPClient4DConfiguration noAddress = Configuration();
  noAddress.UpdateUrl.clear();
  TRUPClient4DConfiguration fileAddress = Configuration();
  fileAddress.UpdateUrl = QStringLiteral("file:///tmp/updates");
  // The configuration without a key is the telling one for the request list: its address is good,
  // so a request sent before the key is checked would reach the server.
  for (const TRUPClient4DConfiguration& configuration : {noKey, noAddress, fileAddress}) {
    TRUPLibrary library;
    EXPECT_EQ(library.Initialize(configuration).Error, TRUPError::Fatal);
    EXPECT_EQ(library.HasUpdate(UpdateProgramProduct()).Error, TRUPError::Fatal);
  }
  EXPECT_TRUE(FServer.Requests().isEmpty());
}

TEST_F(RUPLibrary, TheWelcomeMessagesArePlacedAndTheirHashRecorded) {
  // Made without a hand-over, because the messages are written straight to MessagesFile.
  TRUPLibrary library;
  library.Initialize(Configuration());
  EXPECT_TRUE(library.HasUpdate(UpdateMessagesProduct).Is(true));
  EXPECT_TRUE(library.GetUpdate(UpdateMessagesProduct).Is(true));
  EXPECT_TRUE(library.InstallUpdate(UpdateMessagesProduct).Is(TRUPUpdateResult::Success));
  QFile placed(Configuration().MessagesFile);
  ASSERT_TRUE(placed.open(QIODevice::ReadOnly));
  EXPECT_EQ(placed.readAll(), Messages);
  const QString hash = QString::fromLatin1(QCryptographicHash::hash(Messages, QCryptographicHash::Sha256).toHex());
  EXPECT_EQ(library.InstalledMessagesSha256(), hash);

  TRUPClient4DConfiguration again = Configuration();
  // Messages are compared by digest: the same index that offered them above offers nothing once
  // their hash is recorded.
  again.InstalledMessagesSha256 = hash;
  TRUPLibrary later;
  later.Initialize(again);
  EXPECT_TRUE(later.HasUpdate(UpdateMessagesProduct).Is(false));
}

} // namespace RUPLibraryTests
