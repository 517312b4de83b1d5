/*
 * Checks how TSaveDocumentHelper turns Save, Save As and Iterative Save into a SaveDocument
 * command. The fixture gives it a recording command factory, scripted file dialogs and fake
 * message boxes. A test opens a document, scripts the answers, calls the helper and reads back the
 * file name, options and boxes. The outcome turns on whether the document has a file, is modified
 * or was damaged, and on what the target format can hold. Documents depend on the engine that
 * TEngineTest sets up, so they are released before it.
 */
#include "ui/mainwindow/Velmira.SaveDocumentHelper.h"

#include "document/Core.DocumentData.h"
#include "tests/engine/ZTK.EngineTest.h"
#include "tests/support/Velmira.DataDocument.h"
#include "tests/support/Velmira.FakeDialogs.h"
#include "tests/support/Velmira.StandIn.Localization.h"
#include "tests/support/Velmira.StandIn.Preferences.h"
#include "tests/ui/mainwindow/MainWindowTestKit.h"
#include "ui/controls/OVT.FMX.DialogTypes.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

using F = TPluginFeature;
using SaveOption = TSaveDocumentCommandOption;
using C = TCommandOption;

const QString Unsupported = QStringLiteral(
    "The following features are not supported by this file format and may not saved or may saved only partially:");

// Host, Preferences, Parameters and Folder last for the whole test, while Reset makes the rest
// anew. Tests that walk a table call Reset for each case, so counts of calls, boxes and dialogs
// start from zero.
struct SaveDocumentHelper : TEngineTest {
  void SetUp() override {
    TEngineTest::SetUp();
    // The order of these formats sets the filter index the tests expect, counted from 1: PNG 1,
    // Velmira Document 2, JPEG 3. Only the second is registered with all features, so the other
    // two are the ones that can bring up the warning.
    Host->AddFormat(TPluginKind::FileSave, QStringLiteral("PNG Image"), QStringLiteral("png"));
    Host->AddFormat(TPluginKind::FileSave, QStringLiteral("Velmira Document"), QStringLiteral("vmd"),
                    AllPluginFeatures());
    Host->AddFormat(TPluginKind::FileSave, QStringLiteral("JPEG Image"), QStringLiteral("jpg,jpeg"));
    Preferences->SetValue(TPreferencesEntry::DefaultSaveDir, QStringLiteral("/home/user/Saved"));
    Reset();
  }
  // Fresh dialogs, factory and documents around the same formats.
  void Reset() {
    // Null on the first call, from SetUp. Later the old documents are dropped by hand, because the
    // old helper was given the same list and is replaced only at the end.
    if (Documents)
      Documents->Documents.clear();
    Dialogs = std::make_shared<TScriptedFileDialogs>();
    Factory = std::make_shared<TRecordingCommandFactory>();
    Documents = std::make_shared<TDataDocuments>();
    Boxes = std::make_shared<TFakeDialogs>();
    auto localization = std::make_shared<TStandInLocalization>();
    // Built from the parts above, so it comes after them. It is handed the scripted dialogs, where
    // the tests read the filter text, index and folder it passed on.
    FileDialogs = std::make_shared<TFileDialogsHelper>(Host, localization, Preferences, Dialogs);
    Helper = std::make_shared<TSaveDocumentHelper>(Factory, Documents, FileDialogs, Boxes, localization, Parameters);
  }
  // The recorded executions hold documents, which must go before the engine.
  void TearDown() override {
    Documents->Documents.clear();
    // The helper was given the factory too, so both pointers are dropped to let the recorded calls
    // go.
    Factory.reset();
    Helper.reset();
    TEngineTest::TearDown();
  }
  // The active document: a background and layers - 1 more layers, modified as asked.
  TDocumentData& Open(const QString& fileName, bool modified, int layers = 1) {
    auto data = std::make_unique<TDocumentData>(fileName, 16, 16, 72, TZTKColorMode::RGB8, false, QString());
    // The background counts as the first layer, so the loop starts at 1: layers of 3 gives
    // Background, Layer 1 and Layer 2.
    data->Layer().NewBackground(QStringLiteral("Background"), {255, 255, 255}, {});
    for (int i = 1; i < layers; ++i)
      data->Layer().NewPixel(QStringLiteral("Layer %1").arg(i), 16, 16, TZTKColorFormat::RGBA8, {0, 0, 0, 0}, 100, {},
                             TZTKBlendMode::Blend, false, -1);
    data->SetModified(modified);
    // Taken before the pointer is moved away. The move changes the owner and not the object's
    // address, so the reference holds until Reset or TearDown clears the documents.
    TDocumentData& result = *data;
    Documents->Documents.push_back(std::make_shared<TDataDocument>(1, std::move(data)));
    return result;
  }
  // Creates an empty file in the temporary folder and returns its full path. The file object
  // closes it on leaving, and the iterative test relies on such a file to occupy a name.
  QString File(const QString& name) {
    const QString path = Folder.path() + QLatin1Char('/') + name;
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    return path;
  }
  // The one SaveDocument execution asked for.
  const TRecordingCommandFactory::TCall& OneSave() {
    // An expectation does not stop the function, so with no call recorded the at below throws,
    // which fails the test instead of reading past the end.
    EXPECT_EQ(Factory->Calls.size(), 1u);
    const TRecordingCommandFactory::TCall& call = Factory->Calls.at(0);
    EXPECT_EQ(call.Name, QStringLiteral("SaveDocument"));
    EXPECT_EQ(call.Document, Documents->GetActive());
    EXPECT_EQ(call.Parameters.size(), 1u);
    return call;
  }

  // Deleted with its files when the fixture goes. Reset does not empty it, so a later case of the
  // same test finds the files of an earlier one.
  QTemporaryDir Folder;
  std::shared_ptr<TFormatsPluginHost> Host = std::make_shared<TFormatsPluginHost>();
  std::shared_ptr<TStandInPreferences> Preferences = std::make_shared<TStandInPreferences>();
  std::shared_ptr<TScriptedFileDialogs> Dialogs;
  std::shared_ptr<TRecordingCommandFactory> Factory;
  std::shared_ptr<TDataDocuments> Documents;
  std::shared_ptr<TFakeDialogs> Boxes;
  std::shared_ptr<TRecordingFileCommandParameters> Parameters = std::make_shared<TRecordingFileCommandParameters>();
  std::shared_ptr<TFileDialogsHelper> FileDialogs;
  std::shared_ptr<TSaveDocumentHelper> Helper;
};

} // namespace

TEST_F(SaveDocumentHelper, ANeverSavedDocumentGoesThroughSaveAs) {
  // Each row pairs a method with the options its action must carry; only the waiting form asks for
  // ExecuteSynchronous.
  const struct {
    const char* Name;
    void (TSaveDocumentHelper::*Save)();
    TCommandOptions Options;
  } cases[] = {
      {"Save", &TSaveDocumentHelper::SaveAsync, {}},
      {"Iterative Save", &TSaveDocumentHelper::SaveIterativeAsync, {}},
      {"Save, waiting", &TSaveDocumentHelper::SaveSync, {C::ExecuteSynchronous}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    Reset();
    Open(QStringLiteral("Untitled 1"), true);
    Dialogs->Choose = QStringLiteral("/home/user/Saved/First.vmd");
    (Helper.get()->*c.Save)();
    ASSERT_EQ(Factory->Actions.size(), 1u);
    EXPECT_EQ(Factory->Actions[0], c.Options);
    EXPECT_EQ(Dialogs->Shown, 1);
    EXPECT_EQ(Dialogs->FileNameShown, QStringLiteral("Untitled 1"));
    EXPECT_EQ(Dialogs->FilterText, QStringLiteral("PNG Image|*.png|Velmira Document|*.vmd|JPEG Image|*.jpg; *.jpeg"));
    // "Untitled 1" has no extension to go by, and the Velmira Document filter is offered, not the
    // first in the list.
    EXPECT_EQ(Dialogs->Index, 2);
    EXPECT_EQ(Dialogs->InitialDir, QStringLiteral("/home/user/Saved"));
    const auto& call = OneSave();
    // The save takes over the action's options and adds one of its own, so the waiting case
    // expects both.
    TCommandOptions expected = c.Options;
    expected.Include(C::IgnoreBlockedUserInteraction);
    EXPECT_EQ(call.Options, expected);
    EXPECT_EQ(Recorded(call.Parameters[0]).FileName, QStringLiteral("/home/user/Saved/First.vmd"));
    EXPECT_TRUE(Recorded(call.Parameters[0]).SaveOptions.IsEmpty());
    // The chosen format holds all features, so there is nothing to warn about.
    EXPECT_TRUE(Boxes->Boxes().empty());
  }
}

TEST_F(SaveDocumentHelper, CancellingSaveAsSavesNothing) {
  Open(QStringLiteral("Untitled 1"), true);
  // Dialogs->Choose is left unset, which the scripted dialog answers as a cancel.
  Helper->SaveAsync();
  EXPECT_EQ(Dialogs->Shown, 1);
  EXPECT_TRUE(Factory->Calls.empty());
}

TEST_F(SaveDocumentHelper, ALayeredPngSavesAsACopyAfterTheWarning) {
  // The document already has a file, yet plain Save opens Save As, because three layers do not fit
  // the PNG format. Choosing the same name again still gives a copy, and the dialog is offered the
  // name without its extension.
  Open(File(QStringLiteral("photo.png")), true, 3);
  Dialogs->Choose = Folder.path() + QStringLiteral("/photo.png");
  Helper->SaveAsync();
  EXPECT_EQ(Dialogs->Shown, 1);
  EXPECT_EQ(Dialogs->FileNameShown, QStringLiteral("photo"));
  EXPECT_EQ(Dialogs->Index, 1);
  const std::vector<TFakeDialogs::TBox> boxes = Boxes->Boxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].Message, Unsupported);
  EXPECT_EQ(boxes[0].Details, QStringLiteral("• Layers"));
  EXPECT_EQ(boxes[0].OwnType, TOVTMsgDlgType::Information);
  EXPECT_EQ(boxes[0].Preference, TPreferencesEntry::WarningSaveUnsupported);
  const auto& call = OneSave();
  EXPECT_EQ(Recorded(call.Parameters[0]).FileName, Folder.path() + QStringLiteral("/photo.png"));
  EXPECT_EQ(Recorded(call.Parameters[0]).SaveOptions, TSaveDocumentCommandOptions{SaveOption::AsCopy});
}

TEST_F(SaveDocumentHelper, WarningListsTheLostFeaturesInOrder) {
  TDocumentData& data = Open(QStringLiteral("deep.vmd"), true, 2);
  // Together with the second layer this makes four features that JPEG lacks. The guide has no line
  // of its own in the warning and comes under Misc data.
  data.Layer().NewText(QStringLiteral("Text"), 100, {}, TZTKBlendMode::Blend, false, -1);
  data.Grid().AddGuide(3, TZTKGuideOrientation::Horizontal);
  data.Selections().Add();
  Helper->WarnUnsupportedFeatures(Documents->GetActive().get(), QStringLiteral("/out/deep.jpg"));
  const std::vector<TFakeDialogs::TBox> boxes = Boxes->Boxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].Details, QStringLiteral("• Layers\n• Text layers\n• Selections\n• Misc data"));
  // Neither call adds a box: the Velmira format holds all features, and no format is registered
  // for gif. The count of 1 is still the JPEG warning.
  Helper->WarnUnsupportedFeatures(Documents->GetActive().get(), QStringLiteral("/out/deep.vmd"));
  Helper->WarnUnsupportedFeatures(Documents->GetActive().get(), QStringLiteral("/out/deep.gif"));
  EXPECT_EQ(Boxes->Boxes().size(), 1u);
}

TEST_F(SaveDocumentHelper, SaveWritesAModifiedDocumentInPlace) {
  const QString fileName = File(QStringLiteral("art.vmd"));
  TDocumentData& data = Open(fileName, false);
  Helper->SaveAsync();
  Helper->SaveIterativeAsync();
  // Both forms of save leave an unmodified document alone, without a command or a dialog.
  EXPECT_TRUE(Factory->Calls.empty());
  EXPECT_EQ(Dialogs->Shown, 0);
  data.SetModified(true);
  Helper->SaveAsync();
  const auto& call = OneSave();
  EXPECT_EQ(Recorded(call.Parameters[0]).FileName, fileName);
  // Silent marks the save in place; the saves that went through the dialog do not carry it.
  EXPECT_EQ(Recorded(call.Parameters[0]).SaveOptions, TSaveDocumentCommandOptions{SaveOption::Silent});
  EXPECT_EQ(call.Options, TCommandOptions{C::IgnoreBlockedUserInteraction});
  EXPECT_EQ(Dialogs->Shown, 0);
}

TEST_F(SaveDocumentHelper, IterativeSaveWritesTheNextFreeName) {
  const QString fileName = File(QStringLiteral("art.vmd"));
  File(QStringLiteral("art_1.vmd"));
  TDocumentData& data = Open(fileName, true);
  Helper->SaveIterativeSync();
  const auto& call = OneSave();
  // art.vmd and art_1.vmd both exist, so the first free number is 2.
  EXPECT_EQ(Recorded(call.Parameters[0]).FileName, Folder.path() + QStringLiteral("/art_2.vmd"));
  EXPECT_EQ(Recorded(call.Parameters[0]).SaveOptions,
            (TSaveDocumentCommandOptions{SaveOption::Iterative, SaveOption::Silent}));
  EXPECT_EQ(call.Options, (TCommandOptions{C::ExecuteSynchronous, C::IgnoreBlockedUserInteraction}));
  // The document keeps its own name; the numbered one is passed only in the command's parameters.
  EXPECT_EQ(data.FileName(), fileName);
}

TEST_F(SaveDocumentHelper, SaveAsOffersTheFilterOfTheDocumentsExtension) {
  // Not modified on purpose: Save would do nothing here, but Save As still saves. The extension is
  // the second one of the JPEG format and must still find filter 3.
  Open(File(QStringLiteral("photo.jpeg")), false);
  Dialogs->Choose = Folder.path() + QStringLiteral("/photo copy.jpeg");
  Helper->SaveAsAsync();
  EXPECT_EQ(Dialogs->Index, 3);
  const auto& call = OneSave();
  EXPECT_TRUE(Recorded(call.Parameters[0]).SaveOptions.IsEmpty());
  // A lone background layer loses nothing in a JPEG, so there is no warning and no AsCopy.
  EXPECT_TRUE(Boxes->Boxes().empty());
}

TEST_F(SaveDocumentHelper, NothingHappensWithoutADocument) {
  Helper->SaveAsync();
  Helper->SaveAsAsync();
  Helper->SaveIterativeAsync();
  // An action is recorded for each call even with no document; it just leads to no dialog and no
  // command.
  EXPECT_EQ(Factory->Actions.size(), 3u);
  EXPECT_EQ(Dialogs->Shown, 0);
  EXPECT_TRUE(Factory->Calls.empty());
}

// A document opened from a damaged file asks before Save replaces that file: Yes saves over it,
// No offers Save As, Cancel saves nothing. Saved elsewhere, it asks no more.
TEST_F(SaveDocumentHelper, TheFirstSaveOverADamagedFileAsksFirst) {
  // Answer is what the message box returns; Saves and SaveAsShown are the expected counts.
  // SaveAsShown also decides which file name the save must carry.
  struct TCase {
    const char* Name;
    int Answer;
    std::size_t Saves;
    int SaveAsShown;
  };
  const TCase cases[] = {
      {"Yes", ModalResult::Yes, 1, 0},
      {"No", ModalResult::No, 1, 1},
      {"Cancel", ModalResult::Cancel, 0, 0},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Reset();
    const QString fileName = File(QStringLiteral("damaged.vmd"));
    // Modified, since Save passes over an unmodified document before there is anything to ask.
    TDocumentData& data = Open(fileName, true);
    data.SetDamagedFileName(fileName);
    Boxes->OwnAnswer = c.Answer;
    // Set in all cases, so a Yes that wrongly went through the dialog would save to recovered.vmd
    // and be noticed.
    Dialogs->Choose = Folder.path() + QStringLiteral("/recovered.vmd");
    Helper->SaveAsync();
    ASSERT_EQ(Boxes->Boxes().size(), 1u);
    EXPECT_TRUE(Boxes->Boxes()[0].Message.startsWith(
        QStringLiteral("The document \"damaged.vmd\" was damaged when it was opened.")));
    EXPECT_EQ(Factory->Calls.size(), c.Saves);
    EXPECT_EQ(Dialogs->Shown, c.SaveAsShown);
    // Cancel records no call, so there is no first one to look at.
    if (c.Saves == 1) {
      EXPECT_EQ(Recorded(Factory->Calls[0].Parameters[0]).FileName, c.SaveAsShown ? Dialogs->Choose : fileName);
    }
  }
}
