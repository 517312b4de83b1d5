/*
 * Tests when TProductUpdater checks for updates, what it keeps in the session, how an installation
 * ends and how it behaves when calls overlap. The updater gets its clock and its library through
 * factories, so the tests move time by changing FNow and steer the library through a TScript that
 * outlives each client. Scheduled checks need a loaded session with an old enough LastCheck, as a
 * new updater counts its day from its creation. The recorded calls show how far a run got before
 * it stopped.
 */
#include "app/updates/Velmira.ProductUpdater.h"

#include "tests/support/Velmira.QuietServices.h"
#include "tests/support/Velmira.StandIn.Localization.h"
#include "tests/support/Velmira.StandIn.Preferences.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <thread>

namespace ProductUpdaterTests {

// The library's answers, shared by the clients one test makes; each call is recorded.
struct TScript {
  // Gets entries such as "HasUpdate(product)" and "GetUpdate(product)"; the fake's other methods
  // add nothing.
  QStringList Calls;
  bool Offered = true;
  TRUPUpdateResult Installed = TRUPUpdateResult::SuccessFinalizePending;
  TRUPError CheckError = TRUPError::NoError;
  // Runs inside the program's HasUpdate, while the updater is in the middle of a check; tests use
  // it to call back in or to measure overlap.
  std::function<void()> DuringCheck;
  QString InstalledMessages;  // the hex digest of a "Messages.dat" the library wrote
};

// Keeps just a reference, since the updater makes its own clients through the factory. The script
// has to outlive them and carries what must last from one client to the next.
class TFakeLibrary : public IRUPLibrary {
public:
  explicit TFakeLibrary(TScript& script) : FScript(script) {}
  QString GetVersion() override { return {}; }
  TRUPResultOrError<bool> Initialize(const TRUPClient4DConfiguration&) override { return {true, TRUPError::NoError}; }
  TRUPResultOrError<bool> HasUpdate(const QString& product) override {
    FScript.Calls << QStringLiteral("HasUpdate(%1)").arg(product);
    // Messages are not offered and return before the hook, so DuringCheck runs once for each check
    // of the program.
    if (product == UpdateMessagesProduct)
      return {false, TRUPError::NoError};
    if (FScript.DuringCheck)
      FScript.DuringCheck();
    return {FScript.Offered, FScript.CheckError};
  }
  TRUPResultOrError<QString> GetChangelog(const QString&) override { return {QStringLiteral("notes"), TRUPError::NoError}; }
  TRUPResultOrError<bool> GetUpdate(const QString& product) override {
    FScript.Calls << QStringLiteral("GetUpdate(%1)").arg(product);
    return {true, TRUPError::NoError};
  }
  TRUPResultOrError<TRUPUpdateResult> InstallUpdate(const QString&) override { return {FScript.Installed, TRUPError::NoError}; }
  TRUPResultOrError<bool> Finalize() override { return {true, TRUPError::NoError}; }
  // Differs from the dates the tests load, so a saved "Issued" shows whether it came from the
  // session or from the library.
  QDateTime AcceptedIssued() const override { return QDateTime(QDate(2026, 12, 1), QTime(8, 0), Qt::UTC); }
  QString InstalledMessagesSha256() const override { return FScript.InstalledMessages; }

private:
  TScript& FScript;
};

class TRecordingMessagesHash : public IWelcomeMessagesHash {
public:
  QByteArray RecordedHash() override { return Recorded.empty() ? QByteArray() : Recorded.back(); }
  void RecordHash(const QByteArray& sha256) override { Recorded.push_back(sha256); }
  // Keeps each recording instead of the last one, so that tests can count them.
  std::vector<QByteArray> Recorded;
};

class TFixedConfiguration : public IProductUpdaterConfiguration {
public:
  TRUPClient4DConfiguration Get() override { return Configuration; }
  TRUPClient4DConfiguration Configuration;
};

class TAnsweringForm : public IUpdateAvailableForm {
public:
  bool Show(const QString& changelog) override {
    Shown << changelog;
    return Answer;
  }
  QStringList Shown;
  bool Answer = true;
};

class TClosingDocuments : public IDocuments {
public:
  std::shared_ptr<IDocument> Get(int32_t) override { return nullptr; }
  std::shared_ptr<IDocument> GetActive() override { return nullptr; }
  std::vector<std::shared_ptr<IDocument>> GetAll() override { return {}; }
  void Update(int32_t) override {}
  bool CloseAll() override { return Closed; }
  // False plays a document that the user refuses to close.
  bool Closed = true;
};

// The members are public because the case tables change them through a ProductUpdater reference,
// which a derived test class could not do with protected ones.
class ProductUpdater : public testing::Test {
public:
  void SetUp() override {
    FPreferences->SetValue(TPreferencesEntry::AutomaticUpdate, true);
    FPreferences->SetValue(TPreferencesEntry::UpdateConsent, true);
    // The fake library ignores both values; what counts is that they are not empty, because
    // without an address or key no check is made.
    FConfiguration->Configuration.UpdateUrl = QStringLiteral("https://updates.example.org");
    FConfiguration->Configuration.PublicKey = QStringLiteral("a2V5");
  }
  std::unique_ptr<TProductUpdater> Make() {
    // The lambdas capture the fixture, so the updater must not outlive it. FNow is read at each
    // call, and changing it moves the clock of an existing updater.
    return std::make_unique<TProductUpdater>(
        FPreferences, FForm, FDocuments, FConfiguration, std::make_shared<TQuietProgress>(),
        std::make_shared<TStandInLocalization>(), FMessagesHash, [this] { return FNow; },
        [this] { return std::make_unique<TFakeLibrary>(FScript); });
  }
  static QMap<QString, QString> Session(const QDateTime& lastCheck) {
    return {{QStringLiteral("LastCheck"), QString::number(lastCheck.toSecsSinceEpoch())}};
  }
  bool Checked() const { return FScript.Calls.contains("HasUpdate(" + UpdateProgramProduct() + ")"); }

  QDateTime FNow = QDateTime(QDate(2026, 12, 29), QTime(9, 0), Qt::UTC);
  TScript FScript;
  std::shared_ptr<TStandInPreferences> FPreferences = std::make_shared<TStandInPreferences>();
  std::shared_ptr<TAnsweringForm> FForm = std::make_shared<TAnsweringForm>();
  std::shared_ptr<TClosingDocuments> FDocuments = std::make_shared<TClosingDocuments>();
  std::shared_ptr<TFixedConfiguration> FConfiguration = std::make_shared<TFixedConfiguration>();
  std::shared_ptr<TRecordingMessagesHash> FMessagesHash = std::make_shared<TRecordingMessagesHash>();
};

TEST_F(ProductUpdater, ChecksOnceADayAndOnlyWhenAllowed) {
  // The limit is inclusive: 86,400 seconds are due, 86,340 are not. A negative age puts the last
  // check an hour ahead, as after a clock set back, and must not block checking. The remaining
  // cases are 48 hours old, so that only their own setting can stop them; consent without a value
  // counts as refused.
  const struct {
    const char* Name;
    qint64 SecondsAgo;
    std::function<void(ProductUpdater&)> Setup;
    bool Expected;
  } cases[] = {
      {"24 h ago", 24 * 3600, {}, true},
      {"23 h 59 min ago", 24 * 3600 - 60, {}, false},
      {"in the future", -3600, {}, true},
      {"no consent", 48 * 3600, [](ProductUpdater& t) { t.FPreferences->SetValue(TPreferencesEntry::UpdateConsent, false); }, false},
      {"consent never asked", 48 * 3600, [](ProductUpdater& t) { t.FPreferences->SetValue(TPreferencesEntry::UpdateConsent, TVariantValue()); }, false},
      {"automatic off", 48 * 3600, [](ProductUpdater& t) { t.FPreferences->SetValue(TPreferencesEntry::AutomaticUpdate, false); }, false},
      {"no key", 48 * 3600, [](ProductUpdater& t) { t.FConfiguration->Configuration.PublicKey.clear(); }, false},
      {"no address", 48 * 3600, [](ProductUpdater& t) { t.FConfiguration->Configuration.UpdateUrl.clear(); }, false},
  };
  for (const auto& c : cases) {
    // Undoes the previous case's changes to preferences and configuration, so it has to come
    // before this case's own setup.
    SetUp();
    FScript = {};
    if (c.Setup)
      c.Setup(*this);
    const auto updater = Make();
    const QMap<QString, QString> session = Session(FNow.addSecs(-c.SecondsAgo));
    updater->LoadSession(&session);
    updater->CheckScheduled();
    EXPECT_EQ(Checked(), c.Expected) << c.Name;
    // The same expectation fits because the reset script offers an update: a check that runs also
    // finds one.
    EXPECT_EQ(updater->HasUpdate(), c.Expected) << c.Name;
    EXPECT_FALSE(updater->IsBusy()) << c.Name;
  }
}

TEST_F(ProductUpdater, AFirstRunChecksOnlyADayLater) {
  // No session is loaded, so the day counts from the updater's creation.
  const auto updater = Make();
  updater->CheckScheduled();
  EXPECT_FALSE(Checked());
  FNow = FNow.addDays(1);
  updater->CheckScheduled();
  EXPECT_TRUE(Checked());
  EXPECT_EQ(updater->LastCheck(), FNow);
}

TEST_F(ProductUpdater, TheSessionKeepsTheCheckTheAnswerAndTheAcceptedIndex) {
  const auto updater = Make();
  const QMap<QString, QString> stored{{"LastCheck", "1000"}, {"Available", "-1"}, {"Issued", "2026-11-01T00:00:00Z"}};
  ASSERT_TRUE(updater->LoadSession(&stored));
  EXPECT_TRUE(updater->HasUpdate());
  EXPECT_EQ(updater->LastCheck(), QDateTime::fromSecsSinceEpoch(1000, Qt::UTC));
  QMap<QString, QString> saved;
  ASSERT_TRUE(updater->SaveSession(&saved));
  EXPECT_EQ(saved.value("LastCheck"), "1000");
  EXPECT_EQ(saved.value("Available"), "-1");
  EXPECT_EQ(saved.value("Issued"), "2026-11-01T00:00:00Z");
  // Besides "-1", the words True and False and other numbers are understood, with every number
  // listed but 0 meaning true. Text that is neither, such as "maybe" below, gives false.
  for (const auto& [text, expected] : std::vector<std::pair<QString, bool>>{{"0", false}, {"True", true}, {"5", true}, {"False", false}}) {
    const QMap<QString, QString> values{{"Available", text}};
    updater->LoadSession(&values);
    EXPECT_EQ(updater->HasUpdate(), expected) << text.toStdString();
  }
  const QMap<QString, QString> nonsense{{"Available", "maybe"}};
  updater->LoadSession(&nonsense);
  EXPECT_FALSE(updater->HasUpdate());
  EXPECT_FALSE(updater->LoadSession(nullptr));
  EXPECT_FALSE(updater->SaveSession(nullptr));
  // Installing takes over the library's accepted date, so the saved value moves from November to
  // December.
  updater->Install();
  updater->SaveSession(&saved);
  EXPECT_EQ(saved.value("Issued"), "2026-12-01T08:00:00Z");
}

// The welcome window trusts the per-user messages only with the recorded digest: every
// "Messages.dat" the updater writes, on a check or an install, is recorded; none, nothing.
TEST_F(ProductUpdater, AnInstalledMessagesFileIsRecordedForTheWelcomeWindow) {
  const QByteArray digest = QByteArray(31, '\x5A') + '\x01';
  const auto updater = Make();
  const QMap<QString, QString> due = Session(FNow.addDays(-2));
  // Loading the session again puts LastCheck two days back. Without it the second check would not
  // run, because the first one has just set LastCheck to the present.
  const auto check = [&] {
    updater->LoadSession(&due);
    updater->CheckScheduled();
  };
  check();
  updater->Install();
  EXPECT_TRUE(FMessagesHash->Recorded.empty()) << "no messages were written";
  FScript.InstalledMessages = QString::fromLatin1(digest.toHex());
  check();
  ASSERT_EQ(FMessagesHash->Recorded.size(), 1u);
  EXPECT_EQ(FMessagesHash->Recorded.back(), digest);
  updater->Install();
  // The same digest is recorded a second time: each run that wrote the file reports it, without
  // comparing it to the last one.
  EXPECT_EQ(FMessagesHash->Recorded.size(), 2u);
  QMap<QString, QString> saved;
  ASSERT_TRUE(updater->SaveSession(&saved));
  EXPECT_EQ(saved.value("MessagesSha256"), QString::fromLatin1(digest.toHex()));
}

TEST_F(ProductUpdater, InstallMapsTheOutcomeAndKeepsADeclinedUpdateAnnounced) {
  using R = TProductUpdaterInstallResult;
  // Both successful library results give Succesful and clear the announcement. A refusal by the
  // user or an open document keeps it, so the update can be offered again. In the failed check the
  // script still answers true beside the error, and the error must win.
  const struct {
    const char* Name;
    std::function<void(ProductUpdater&)> Setup;
    R Expected;
    bool Available;
  } cases[] = {
      {"installed", {}, R::Succesful, false},
      {"finished at once", [](ProductUpdater& t) { t.FScript.Installed = TRUPUpdateResult::Success; }, R::Succesful, false},
      {"declined", [](ProductUpdater& t) { t.FForm->Answer = false; }, R::Cancelled, true},
      {"a document stays open", [](ProductUpdater& t) { t.FDocuments->Closed = false; }, R::Cancelled, true},
      {"nothing offered", [](ProductUpdater& t) { t.FScript.Offered = false; }, R::NoUpdate, false},
      {"check failed", [](ProductUpdater& t) { t.FScript.CheckError = TRUPError::Fatal; }, R::Error, false},
  };
  for (const auto& c : cases) {
    FScript = {};
    FForm->Answer = true;
    FDocuments->Closed = true;
    if (c.Setup)
      c.Setup(*this);
    const auto updater = Make();
    EXPECT_EQ(updater->Install(), c.Expected) << c.Name;
    EXPECT_EQ(updater->HasUpdate(), c.Available) << c.Name;
    // The package is fetched in the successful cases alone, so the question to the user and the
    // closing of the documents both have to come before the download.
    EXPECT_EQ(FScript.Calls.contains("GetUpdate(" + UpdateProgramProduct() + ")"),
              c.Expected == R::Succesful) << c.Name;
  }
}

TEST_F(ProductUpdater, InstallDuringACheckIsAnErrorWithoutTouchingTheLibrary) {
  const auto updater = Make();
  const QMap<QString, QString> session = Session(FNow.addDays(-2));
  updater->LoadSession(&session);
  // Starts with a value other than Error, so the test also fails if the hook does not run.
  TProductUpdaterInstallResult during = TProductUpdaterInstallResult::NoUpdate;
  bool once = false;
  FScript.DuringCheck = [&] {
    // Disarms the hook before calling Install; if that call did reach the library, it would come
    // back here and recurse without end.
    if (std::exchange(once, true))
      return;
    // The running check has already recorded calls, so the count is compared before and after
    // instead of with zero.
    const int calls = int(FScript.Calls.size());
    during = updater->Install();
    EXPECT_EQ(int(FScript.Calls.size()), calls);
    EXPECT_TRUE(updater->IsBusy());
  };
  updater->CheckScheduled();
  EXPECT_EQ(during, TProductUpdaterInstallResult::Error);
  EXPECT_FALSE(updater->IsBusy());
}

TEST(ProductUpdaterThreads, OnlyOneOfManyRacingRunsClaimsTheService) {
  std::atomic<int> inside{0}, most{0}, runs{0};
  TScript script;
  script.DuringCheck = [&] {
    const int now = ++inside;
    // Raises the maximum without a lock. A failed exchange reloads seen: with now at 2 and seen at
    // 1 it stores 2, but if another thread has stored 3 meanwhile, seen becomes 3 and the loop
    // ends.
    int seen = most.load();
    while (now > seen && !most.compare_exchange_weak(seen, now)) {
    }
    ++runs;
    // Keeps the run inside long enough for the other threads to arrive while it is busy.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    --inside;
  };
  auto preferences = std::make_shared<TStandInPreferences>();
  preferences->SetValue(TPreferencesEntry::UpdateConsent, true);
  auto configuration = std::make_shared<TFixedConfiguration>();
  configuration->Configuration.UpdateUrl = QStringLiteral("https://updates.example.org");
  configuration->Configuration.PublicKey = QStringLiteral("a2V5");
  auto form = std::make_shared<TAnsweringForm>();
  // A refusal ends Install after its check, so no thread goes on to download.
  form->Answer = false;
  TProductUpdater updater(preferences, form, std::make_shared<TClosingDocuments>(), configuration,
                          std::make_shared<TQuietProgress>(), std::make_shared<TStandInLocalization>(), nullptr,
                          [] { return QDateTime(QDate(2030, 1, 1), QTime(0, 0), Qt::UTC); },
                          [&] { return std::make_unique<TFakeLibrary>(script); });
  const QMap<QString, QString> session{{"LastCheck", "0"}};
  updater.LoadSession(&session);
  std::vector<std::thread> threads;
  // Four threads install and four check. The index is captured by value because the loop goes on
  // changing it while the threads start.
  for (int i = 0; i < 8; ++i)
    threads.emplace_back([&, i] {
      if (i % 2)
        updater.CheckScheduled();
      else
        updater.Install();
    });
  for (std::thread& thread : threads)
    thread.join();
  EXPECT_EQ(most.load(), 1);
  // How many runs get in depends on timing, since a call that meets a busy updater is turned away
  // and not repeated. The first to claim it does get in, which makes one the lower bound.
  EXPECT_GE(runs.load(), 1);
  EXPECT_FALSE(updater.IsBusy());
}

} // namespace ProductUpdaterTests
