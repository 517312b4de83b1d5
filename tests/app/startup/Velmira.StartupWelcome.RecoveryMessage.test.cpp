#include "app/startup/Velmira.StartupWelcome.RecoveryMessage.h"

#include "commands/Velmira.Command.OpenDocument.h"
#include "document/Core.DocumentData.h"
#include "tests/engine/ZTK.EngineTest.h"
#include "tests/support/Velmira.DataDocument.h"
#include "tests/support/Velmira.FakeDialogs.h"
#include "tests/support/Velmira.RecordingErrorHandler.h"
#include "tests/support/Velmira.StandIn.Localization.h"
#include "ui/controls/OVT.FMX.DialogTypes.h"

#include <gtest/gtest.h>

namespace {

class TRecoveryFiles : public IRecoveryInformation {
public:
  QStringList Files;
  void Initialize() override {}
  void Release() override {}
  QStringList Get() override { return Files; }
};

// Opens each file as a document, except those named "broken"; runs actions at once.
class TOpeningFactory : public ICommandFactory {
public:
  // Keeps a reference, so the document list must outlive the factory. Both tests make the list
  // first and hold it to the end.
  explicit TOpeningFactory(TDataDocuments& documents) : FDocuments(documents) {}
  QStringList Opened;
  int Actions = 0;
  QStringList GetExecuting() const override { return {}; }

protected:
  // The active document comes from the same list that opening fills, so the message and the
  // factory see the same state.
  std::shared_ptr<IDocument> ActiveDocument() override { return FDocuments.GetActive(); }
  void ExecuteDialog(std::shared_ptr<IDocument>, const QString&, const TCommandDialogClass&, TCommandOptions) override {}
  void ExecuteParameters(std::shared_ptr<IDocument>, const QString& name, TCommandParameters parameters,
                         TCommandOptions options, TCommandResult) override {
    EXPECT_EQ(name, QStringLiteral("OpenDocument"));
    // Checked on every open: the command must run at once and even while user interaction is
    // blocked, since the message goes on to work with the result.
    EXPECT_TRUE(options.Contains(TCommandOption::IgnoreBlockedUserInteraction));
    EXPECT_TRUE(options.Contains(TCommandOption::ExecuteSynchronous));
    auto* open = dynamic_cast<TOpenDocumentCommandParameter*>(parameters.at(0).get());
    // ASSERT leaves this function on failure, so a wrong parameter type is reported and not
    // dereferenced.
    ASSERT_NE(open, nullptr);
    // Recovery copies must stay out of the list of recent files.
    EXPECT_FALSE(open->UpdateMRU);
    Opened.append(open->FileName);
    // Returns without adding a document or throwing, so the message can notice the failure only by
    // the document that isn't there. The name is noted first, so the attempt still appears in
    // Opened.
    if (open->FileName == QStringLiteral("broken"))
      return;
    // Numbers follow the size of the list, starting at 10: the first document gets 10, the second
    // 11.
    FDocuments.Documents.push_back(std::make_shared<TDataDocument>(
        int32_t(FDocuments.Documents.size()) + 10,
        std::make_unique<TDocumentData>(open->FileName, 8, 8, 72, TZTKColorMode::RGB8, false, QString())));
  }
  bool ExecuteAction(bool async, TCommandAction action, TCommandOptions) override {
    // The action must be asked for synchronously, as the restored documents are checked as soon as
    // Show returns.
    EXPECT_FALSE(async);
    ++Actions;
    action();
    return true;
  }

private:
  TDataDocuments& FDocuments;
};

struct TRecoveryCase {
  const char* Name;
  QStringList Files;
  // A ModalResult value, or 0 for a question that was suppressed and so never answered.
  int Answer;
  QStringList Opened;
  QStringList Names;
  QString Report;  // empty: no report
};

class RecoveryMessage : public TEngineTest, public testing::WithParamInterface<TRecoveryCase> {};

TEST_P(RecoveryMessage, RestoresAndRenamesTheRecoveryCopies) {
  const TRecoveryCase& c = GetParam();
  auto files = std::make_shared<TRecoveryFiles>();
  files->Files = c.Files;
  auto dialogs = std::make_shared<TFakeDialogs>();
  dialogs->SwitchableAnswer = c.Answer;
  std::vector<uint16_t> buttons;
  // Called for each box shown, so buttons[i] belongs to boxes[i] below.
  dialogs->OwnButtons = [&buttons](const TOVTMsgDlgButtons& shown) { buttons.push_back(shown.Bits()); };
  auto errors = std::make_shared<TRecordingErrorHandler>();
  auto documents = std::make_shared<TDataDocuments>();
  auto factory = std::make_shared<TOpeningFactory>(*documents);
  {
    TRecoveryMessage message(files, dialogs, errors, std::make_shared<TStandInLocalization>(), factory, documents);
    EXPECT_EQ(message.Priority(), 100);
    // Once asked, no other start-up message follows.
    EXPECT_EQ(message.Show(), !c.Files.isEmpty());
  }
  EXPECT_EQ(factory->Opened, c.Opened);
  QStringList names;
  for (const auto& document : documents->Documents) {
    names.append(document->Data()->FileName());
    // Restored documents count as modified, so their content is not taken for already saved.
    EXPECT_TRUE(document->Data()->Modified());
  }
  EXPECT_EQ(names, c.Names);
  // One update for each restored document, so that its new name can be shown; a skipped file
  // causes none.
  EXPECT_EQ(documents->Updated.size(), size_t(c.Names.size()));
  const std::vector<TFakeDialogs::TBox> boxes = dialogs->Boxes();
  if (c.Files.isEmpty()) {
    EXPECT_TRUE(boxes.empty());
  } else {
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes[0].Message,
              QStringLiteral("Velmira was unexpectedly quit. There are recovery information of all previous opened "
                             "documents available. Do you want to restore them?"));
    EXPECT_EQ(boxes[0].OwnType, TOVTMsgDlgType::Warning);
    EXPECT_EQ(boxes[0].Preference, TPreferencesEntry::WarningRecovery);
    EXPECT_EQ(buttons[0], (TOVTMsgDlgButtons{TOVTMsgDlgBtn::Yes, TOVTMsgDlgBtn::No}.Bits()));
    // The question comes first, and the report follows only if something was restored. Answering
    // No therefore leaves one box, and restoring leaves two.
    ASSERT_EQ(boxes.size(), c.Report.isEmpty() ? 1u : 2u);
    if (!c.Report.isEmpty()) {
      EXPECT_EQ(boxes[1].Message, c.Report);
      EXPECT_EQ(boxes[1].OwnType, TOVTMsgDlgType::Information);
      // The question is tied to a preference and can be suppressed; the report has none.
      EXPECT_FALSE(boxes[1].Preference.has_value());
      EXPECT_EQ(buttons[1], TOVTMsgDlgButtons{TOVTMsgDlgBtn::OK}.Bits());
    }
  }
  EXPECT_TRUE(errors->Reports.empty());
}

// Names are numbered by documents restored, not by files tried: with "broken" first, "/r/b.vmd"
// becomes "Untitled 1 Recovered" and the report says 1. An answer of 0 is treated like Yes, so
// suppressing the question still brings the documents back.
INSTANTIATE_TEST_SUITE_P(
    Cases, RecoveryMessage,
    testing::Values(
        TRecoveryCase{"NoFilesNoQuestion", {}, ModalResult::Yes, {}, {}, {}},
        TRecoveryCase{"NoOpensNothing", {"/r/a.vmd"}, ModalResult::No, {}, {}, {}},
        TRecoveryCase{"TwoFiles", {"/r/a.vmd", "/r/b.vmd"}, ModalResult::Yes, {"/r/a.vmd", "/r/b.vmd"},
                      {"Untitled 1 Recovered", "Untitled 2 Recovered"},
                      "2 documents were successfully restored from the last recovery information"},
        TRecoveryCase{"ASuppressedQuestionAgrees", {"/r/a.vmd"}, 0, {"/r/a.vmd"}, {"Untitled 1 Recovered"},
                      "1 documents were successfully restored from the last recovery information"},
        TRecoveryCase{"ABrokenFileIsSkippedAndNotCounted", {"broken", "/r/b.vmd"}, ModalResult::Yes,
                      {"broken", "/r/b.vmd"}, {"Untitled 1 Recovered"},
                      "1 documents were successfully restored from the last recovery information"}),
    [](const testing::TestParamInfo<TRecoveryCase>& info) { return std::string(info.param.Name); });

TEST(RecoveryMessageFailure, IsReportedAndAnswersFalse) {
  class TFailingFiles : public TRecoveryFiles {
  public:
    // Thrown on the first step, before any question can be shown.
    QStringList Get() override { throw EVelmiraError("unreadable folder"); }
  };
  auto errors = std::make_shared<TRecordingErrorHandler>();
  auto documents = std::make_shared<TDataDocuments>();
  TRecoveryMessage message(std::make_shared<TFailingFiles>(), std::make_shared<TFakeDialogs>(), errors,
                           std::make_shared<TStandInLocalization>(), std::make_shared<TOpeningFactory>(*documents),
                           documents);
  // The exception must not leave Show. It is turned into one report, and false lets the other
  // start-up messages have their turn.
  EXPECT_FALSE(message.Show());
  ASSERT_EQ(errors->Reports.size(), 1u);
  EXPECT_EQ(errors->Reports[0].Phase, TErrorCode::ExecuteCommand);
}

} // namespace
