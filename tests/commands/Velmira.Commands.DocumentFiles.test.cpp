// The document's main road through the real command factory, worker threads, the program's
// plug-in host and real files: a new document is painted, saved, closed and opened again with
// the same pixels and events; its events are saved and played back; a save that cannot write
// leaves the old file and the document as they were.

#include "core/Core.MemoryStream.h"
#include "tests/commands/Velmira.Commands.FileKit.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

// Makes snapshots of two different documents comparable. Each layer ID becomes -1, and a group ID
// other than -1 becomes 0, so layers in groups 3 and 12 compare equal while a grouped layer still
// differs from an ungrouped one. Which group a layer belongs to is therefore not compared. The
// state is taken by value, so the caller's snapshot keeps its IDs.
TDocumentState WithoutIDs(TDocumentState state) {
  for (TLayerSnapshot& layer : state.Layers) {
    layer.ID = -1;
    if (layer.GroupID != -1) layer.GroupID = 0;
  }
  return state;
}

// Turns an event into the bytes its own SaveTo writes, so two events can be compared without
// naming their fields. The QByteArray copies the bytes and so outlives the local stream.
QByteArray Streamed(const TEventsItem& item) {
  TMemoryStream stream;
  item.SaveTo(&stream);
  return QByteArray(reinterpret_cast<const char*>(stream.Memory()), qsizetype(stream.Size()));
}

class DocumentFiles : public TFileCommandTest {
protected:
  // A new 16-bit document made through the command, with a painted layer added through the
  // document model; the active document.
  std::shared_ptr<IDocument> NewPainted(const QString& name) {
    // No document exists yet, so the command gets a null one and the result is fetched as the
    // active document.
    Execute(nullptr, TCommandName::NewDocument,
            NewNewDocumentParameter(name, 64, 48, 150, true, false, TColorRGB8{200, 100, 50}, *Localization));
    std::shared_ptr<IDocument> document = Documents->GetActive();
    if (!document) return nullptr;
    TLayerAccess& layers = document->Data()->Layer();
    layers.NewPixel(QStringLiteral("Paint"), 30, 20, TZTKColorFormat::RGBA8, TColorRGBA8{}, 80,
                    TLayerColor::Default(), TZTKBlendMode::Multiply, false, -1);
    // The rectangle spans 35 - 5 = 30 by 27 - 7 = 20, the size the layer was created with.
    layers.Active()->SetLocation({5, 7, 35, 27});
    PaintPattern(layers.Active()->Pixel(), 77);
    // The edits above bypass the commands and leave the creation event as the only one. Setting
    // the flag here gives the later checks of Modified() something to see change.
    document->Data()->SetModified(true);
    return document;
  }
};

TEST_F(DocumentFiles, NewPaintSaveCloseAndOpenGiveTheSamePixelsAndEvents) {
  std::shared_ptr<IDocument> document = NewPainted(QStringLiteral("Road"));
  ASSERT_TRUE(document);
  TDocumentData& data = *document->Data();
  ASSERT_EQ(data.Events().Count(), 1);
  // Kept as bytes because the document that owns the event is closed before the comparison.
  const QByteArray created = Streamed(*data.Events().AllItems()[0]);
  const TDocumentState painted = CaptureState(data);

  // The extension is passed in upper case on purpose: the file on disk and the document's name get
  // ".vmd", while the recorded event keeps the path as it was given.
  Execute(document, TCommandName::SaveDocument,
          std::make_shared<TSaveDocumentCommandParameter>(Path(QStringLiteral("Road.VMD")), TSaveDocumentCommandOptions{}));
  ASSERT_TRUE(LastResult());
  EXPECT_EQ(Entries(), QStringList(QStringLiteral("Road.vmd")));
  EXPECT_EQ(data.FileName(), Path(QStringLiteral("Road.vmd")));
  EXPECT_FALSE(data.Modified());
  EXPECT_EQ(MRU->GetFileNames(), QStringList(Path(QStringLiteral("Road.vmd"))));
  ASSERT_EQ(data.Events().Count(), 2);
  const auto* saved = dynamic_cast<const TSaveDocumentCommandParameter*>(data.Events().AllItems()[1].get());
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->FileName, Path(QStringLiteral("Road.VMD")));

  const int32_t id = document->ID();
  Execute(nullptr, TCommandName::CloseDocument, std::make_shared<TCloseDocumentCommandParameter>(document));
  EXPECT_EQ(Documents->Get(id), nullptr);
  // Drops the test's own reference, so what follows relies on the file alone. The reference `data`
  // points into this document and must not be used from here on.
  document.reset();

  Execute(nullptr, TCommandName::OpenDocument,
          std::make_shared<TOpenDocumentCommandParameter>(Path(QStringLiteral("Road.vmd")), true));
  ASSERT_TRUE(LastResult());
  std::shared_ptr<IDocument> reopened = Documents->GetActive();
  ASSERT_TRUE(reopened);
  EXPECT_NE(reopened->ID(), id);
  TDocumentData& read = *reopened->Data();
  EXPECT_SAME_STATE(WithoutIDs(CaptureState(read)), WithoutIDs(painted));
  EXPECT_EQ(read.FileName(), Path(QStringLiteral("Road.vmd")));
  // The file was written before the save was recorded: it holds the events up to it.
  ASSERT_EQ(read.Events().Count(), 1);
  EXPECT_EQ(Streamed(*read.Events().AllItems()[0]), created);
  EXPECT_TRUE(ErrorHandler->Reports().empty());
  EXPECT_TRUE(PluginErrors->Reports.empty());
  EXPECT_TRUE(Dialogs->Boxes().empty());
  EXPECT_TRUE(Interaction->AllZero());
}

TEST_F(DocumentFiles, SavedEventsPlayBackIntoAnEqualDocument) {
  std::shared_ptr<IDocument> document = NewPainted(QStringLiteral("Played"));
  ASSERT_TRUE(document);
  // The expected result is built by hand from the creation event's values: 64 x 48, 150 dpi,
  // 16-bit, one background layer. The "Paint" layer is left out because it was added without an
  // event, so playback cannot bring it back.
  const TDocumentState created = [&] {
    TDocumentData copy(QString(), 64, 48, 150, TZTKColorMode::RGB16, false, QString());
    copy.Layer().NewBackground(QStringLiteral("Background"), TColorRGB8{200, 100, 50}, TLayerColor::Default());
    return CaptureState(copy);
  }();
  const int32_t historyCount = document->Data()->History().EntryCount();
  Execute(document, TCommandName::SaveEvents,
          std::make_shared<TSaveEventsCommandParameter>(Path(QStringLiteral("Played.VME")), TEventsProtectionKind::None,
                                                        false));
  ASSERT_TRUE(LastResult());
  EXPECT_EQ(Entries(), QStringList(QStringLiteral("Played.vme")));
  // Unlike saving the document, saving the events adds no event, so one event is there to be
  // played.
  EXPECT_EQ(document->Data()->Events().Count(), 1);

  Execute(nullptr, TCommandName::OpenEvents,
          std::make_shared<TOpenEventsCommandParameter>(Path(QStringLiteral("Played.vme"))));
  ASSERT_TRUE(LastResult());
  EXPECT_EQ(Tools->Playback->Plays, 1);
  EXPECT_EQ(Tools->Playback->Played, 1);
  EXPECT_EQ(Tools->Playback->HistoryCount, historyCount);
  std::shared_ptr<IDocument> played = Documents->GetActive();
  ASSERT_TRUE(played);
  // Without this, the original still being active would pass for the played document.
  ASSERT_NE(played, document);
  EXPECT_SAME_STATE(WithoutIDs(CaptureState(*played->Data())), WithoutIDs(created));
  EXPECT_EQ(played->Data()->FileName(), QStringLiteral("Played Copy"));
  ASSERT_EQ(Tools->Activations.size(), 2u);
  EXPECT_EQ(Tools->Activations[0].Name, TToolName::Playback);
  EXPECT_EQ(Tools->Activations[1].Name, TToolName::Move);
  EXPECT_TRUE(Tools->Activations[0].OnMainThread);
  EXPECT_TRUE(Tools->Activations[1].OnMainThread);
  EXPECT_TRUE(ErrorHandler->Reports().empty());
  EXPECT_TRUE(Interaction->AllZero());
}

TEST_F(DocumentFiles, ASaveIntoAReadOnlyFolderFailsAndKeepsTheOldFileAndTheDocument) {
  ASSERT_TRUE(QDir(Dir.path()).mkdir(QStringLiteral("locked")));
  const QString folder = Path(QStringLiteral("locked"));
  const QString file = folder + QStringLiteral("/Picture.vmd");
  // The first save runs while the folder is writable and produces the old file that must survive.
  auto document = Painted(1, file);
  Execute(document, TCommandName::SaveDocument,
          std::make_shared<TSaveDocumentCommandParameter>(file, TSaveDocumentCommandOptions{}));
  ASSERT_TRUE(LastResult());
  const QByteArray old = ReadAll(file);
  // Makes the pixels differ from those saved, so a write that got through would change the file's
  // bytes.
  PaintPattern(document->Data()->Layer().Active()->Pixel(), 5);
  document->Data()->SetModified(true);
  const TDocumentState before = CaptureState(*document->Data());
  const int32_t events = document->Data()->Events().Count();

  // Mode 0555 takes away the right to create, rename or remove entries in the folder; the mode of
  // the file inside is untouched.
  ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0555), 0);
  {
    TWithoutFileOverride guard;
    // Permission bits do not bind every user, root for one, so a real write is tried first. If it
    // succeeds, the probe is removed and the mode restored before skipping, which lets the
    // temporary folder be cleaned up.
    if (QFile probe(folder + QStringLiteral("/probe")); probe.open(QIODevice::WriteOnly)) {
      probe.remove();
      ::chmod(QFile::encodeName(folder).constData(), 0755);
      GTEST_SKIP() << "the folder stays writable for this user";
    }
    TLogRecorder log;
    // Runs synchronously, so the attempt ends while the guard and the log recorder are still in
    // scope and the folder is still locked.
    Execute(document, TCommandName::SaveDocument,
            std::make_shared<TSaveDocumentCommandParameter>(file, TSaveDocumentCommandOptions{}),
            TCommandOptions{TCommandOption::ExecuteSynchronous});
    EXPECT_TRUE(log.Lines().filter(QStringLiteral("Failed to copy file ")).size() == 1) << log.Lines().join('\n').toStdString();
  }
  ::chmod(QFile::encodeName(folder).constData(), 0755);
  EXPECT_FALSE(LastResult());
  EXPECT_EQ(ReadAll(file), old);
  // Hidden files are listed too, so a temporary file left behind under a dotted name would fail
  // the check.
  EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList(QStringLiteral("Picture.vmd")));
  EXPECT_EQ(document->Data()->FileName(), file);
  EXPECT_TRUE(document->Data()->Modified());
  // A successful save adds an event, as the first test shows; a failed one must not.
  EXPECT_EQ(document->Data()->Events().Count(), events);
  EXPECT_SAME_STATE(CaptureState(*document->Data()), before);
  ASSERT_EQ(ErrorHandler->Reports().size(), 1u);
  EXPECT_EQ(ErrorHandler->Reports()[0].Phase, TErrorCode::ExecuteCommandInternal);
  EXPECT_TRUE(Interaction->AllZero());
}

}  // namespace
