// The program's clipboard: what it keeps, when it hands data to the system clipboard and when
// it takes the system clipboard's content, with the exchange tasks run by the test.

#include "app/clipboard/Velmira.Clipboard.h"

#include "tests/app/clipboard/FakeSystemClipboard.h"
#include "tests/app/services/LogLines.h"
#include "tests/engine/ZTK.EngineTest.h"
#include "tests/support/Velmira.Commands.TestKit.h"
#include "tests/support/Velmira.StandIn.Preferences.h"

#include <gtest/gtest.h>

#include <deque>
#include <stdexcept>

namespace {

// The service never runs an exchange by itself here: it hands each task to the lambda, which
// queues it in Tasks until the test calls RunTasks. That lets a test look at the state between the
// request and the exchange.
class Clipboard : public TEngineTest {
protected:
  void SetUp() override {
    TEngineTest::SetUp();
    Preferences->SetValue(TPreferencesEntry::ExportClipboard, true);
    Preferences->SetValue(TPreferencesEntry::ImportClipboard, true);
    Service = std::make_unique<TClipboard>(nullptr, Preferences, Check, System,
                                           [this](std::function<void()> task) { Tasks.push_back(std::move(task)); });
  }
  // Waiting tasks run while the service still exists, so none is left to run after it is gone.
  void TearDown() override {
    RunTasks();
    Service.reset();
    TEngineTest::TearDown();
  }
  // Runs tasks in the order they were queued, including those queued meanwhile, and returns how
  // many ran. Each is taken out of the queue before it is called, so a task may add others.
  int RunTasks() {
    int count = 0;
    while (!Tasks.empty()) {
      auto task = std::move(Tasks.front());
      Tasks.pop_front();
      task();
      ++count;
    }
    return count;
  }
  static std::shared_ptr<TClipboardBitmapData> Bitmap(int32_t width, int32_t height) {
    auto data = std::make_shared<TClipboardBitmapData>();
    // A width of 0 leaves the data without pixels, which the service has to report as no content.
    if (width > 0)
      data->Pixel->SetSize(width, height, TZTKColorFormat::RGBA8);
    return data;
  }
  static std::shared_ptr<TClipboardTextData> Text(QStringList lines) {
    auto data = std::make_shared<TClipboardTextData>();
    data->Lines = std::move(lines);
    return data;
  }
  static TSystemClipboardOffer TextOffer(const QString& text) {
    TSystemClipboardOffer offer;
    offer.HasText = true;
    offer.Text = text;
    return offer;
  }

  std::shared_ptr<TStandInPreferences> Preferences = std::make_shared<TStandInPreferences>();
  std::shared_ptr<TFakeCheck> Check = std::make_shared<TFakeCheck>();
  std::shared_ptr<TFakeSystemClipboard> System = std::make_shared<TFakeSystemClipboard>();
  std::deque<std::function<void()>> Tasks;
  std::unique_ptr<TClipboard> Service;
};

TEST_F(Clipboard, ReportsTheContentOfWhatItHolds) {
  struct TCase {
    const char* Name;
    std::shared_ptr<IClipboardData> Data;
    TClipboardContent Content;
  };
  const TCase cases[] = {
      {"pixels", Bitmap(3, 2), TClipboardContent::Bitmap},
      {"bitmap data without pixels", Bitmap(0, 0), TClipboardContent::None},
      {"text", Text({QStringLiteral("a")}), TClipboardContent::Text},
      {"text without characters", Text({QString(), QString()}), TClipboardContent::None},
  };
  EXPECT_EQ(Service->GetContent(), TClipboardContent::None);
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // SetData accepts any data that is not null, even data whose content is reported as None, and
    // GetData returns the same object.
    EXPECT_TRUE(Service->SetData(c.Data));
    EXPECT_EQ(Service->GetContent(), c.Content);
    EXPECT_EQ(Service->GetData(), c.Data);
    // Ends an export that may be waiting, so the next case starts with an idle service.
    RunTasks();
  }
  Service->ClearData();
  EXPECT_EQ(Service->GetContent(), TClipboardContent::None);
  EXPECT_EQ(Service->GetData(), nullptr);
}

TEST_F(Clipboard, NoDataChangesNothing) {
  const auto kept = Text({QStringLiteral("kept")});
  Service->SetData(kept);
  RunTasks();
  // The count is taken after the first export, so the check below sees only what the null call
  // adds.
  const int writes = System->Writes;
  EXPECT_FALSE(Service->SetData(nullptr));
  EXPECT_EQ(Service->GetData(), kept);
  EXPECT_EQ(RunTasks(), 0);
  EXPECT_EQ(System->Writes, writes);
}

TEST_F(Clipboard, ExportsOnlyWhenThePreferenceIsOnAndNothingElseRuns) {
  Preferences->SetValue(TPreferencesEntry::ExportClipboard, false);
  Service->SetData(Text({QStringLiteral("private")}));
  EXPECT_EQ(RunTasks(), 0);
  EXPECT_EQ(System->Writes, 0);

  Preferences->SetValue(TPreferencesEntry::ExportClipboard, true);
  Service->SetData(Text({QStringLiteral("one"), QStringLiteral("two")}));
  // A second copy while the first export waits is kept, not exported again.
  Service->SetData(Text({QStringLiteral("three")}));
  // One task serves both copies: the second finds the service busy and only replaces the data.
  EXPECT_TRUE(Service->IsBusy());
  EXPECT_EQ(RunTasks(), 1);
  EXPECT_FALSE(Service->IsBusy());
  // The export reads the data current when it runs.
  EXPECT_EQ(System->Text, QStringLiteral("three"));
  EXPECT_EQ(System->Writes, 1);
}

TEST_F(Clipboard, ImportsChangesOfOtherApplicationsOnceAndNeverItsOwnExport) {
  // The change count starts at 1 and this offer makes it 2. The import notes that count, so a
  // further call without a change queues nothing.
  System->Offers(TextOffer(QStringLiteral("from elsewhere")));
  Service->ImportData();
  Service->ImportData();  // while the import runs
  EXPECT_EQ(RunTasks(), 1);
  ASSERT_EQ(Service->GetContent(), TClipboardContent::Text);
  EXPECT_EQ(static_cast<TClipboardTextData&>(*Service->GetData()).Lines, QStringList{QStringLiteral("from elsewhere")});
  // A second activation without a change.
  Service->ImportData();
  EXPECT_EQ(RunTasks(), 0);
  EXPECT_EQ(System->Reads, 1);

  const auto own = Bitmap(4, 4);
  Service->SetData(own);
  RunTasks();
  ASSERT_EQ(System->Writes, 1);
  // The export itself raised the count from 2 to 3. The service must know this change as its own,
  // or it would read back its export and replace the bitmap it holds.
  Service->ImportData();
  EXPECT_EQ(RunTasks(), 0);
  EXPECT_EQ(Service->GetData(), own);
}

TEST_F(Clipboard, TheFirstActivationImportsWhatTheSystemClipboardHolds) {
  // Offer is set directly, so the change count stays at its starting value. The first call must
  // import anyway, without waiting for a change.
  System->Offer = TextOffer(QStringLiteral("there before"));
  Service->ImportData();
  EXPECT_EQ(RunTasks(), 1);
  EXPECT_EQ(Service->GetContent(), TClipboardContent::Text);
}

TEST_F(Clipboard, WithImportOffOrNothingUsableTheContentStays) {
  const auto kept = Text({QStringLiteral("kept")});
  // With export off, SetData queues no task, so the task counts below concern imports alone.
  Preferences->SetValue(TPreferencesEntry::ExportClipboard, false);
  Service->SetData(kept);
  Preferences->SetValue(TPreferencesEntry::ImportClipboard, false);
  System->Offers(TextOffer(QStringLiteral("ignored")));
  Service->ImportData();
  EXPECT_EQ(RunTasks(), 0);
  EXPECT_EQ(Service->GetData(), kept);

  Preferences->SetValue(TPreferencesEntry::ImportClipboard, true);
  // This change is new, so a task does run, but an empty offer must not clear what the clipboard
  // holds.
  System->Offers({});
  Service->ImportData();
  EXPECT_EQ(RunTasks(), 1);
  EXPECT_EQ(Service->GetData(), kept);
}

TEST_F(Clipboard, AFailingExchangeIsLoggedAndEndsItsTask) {
  TLogLines log;
  // The fake calls OnRead with its lock held, so the hook may throw but must not call the fake's
  // locking methods. The lock is released as the exception leaves Read.
  System->OnRead = [] { throw std::runtime_error("owner gone"); };
  System->Offers(TextOffer(QStringLiteral("x")));
  Service->ImportData();
  // The exception must be caught inside the task; otherwise it would leave RunTasks and fail the
  // test.
  EXPECT_EQ(RunTasks(), 1);
  EXPECT_FALSE(Service->IsBusy());
  EXPECT_TRUE(log.Lines().filter(QStringLiteral("{TClipboard} Clipboard import failed")).size() == 1) << log.Lines().join('\n').toStdString();
  System->OnRead = {};
  // A new change is imported as usual, which shows that the failure did not leave the service
  // busy.
  System->Offers(TextOffer(QStringLiteral("y")));
  Service->ImportData();
  EXPECT_EQ(RunTasks(), 1);
  EXPECT_EQ(Service->GetContent(), TClipboardContent::Text);
}

} // namespace
