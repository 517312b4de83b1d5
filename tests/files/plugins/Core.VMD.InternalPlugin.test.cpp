/*
 * Checks the built-in plugins that open and save VMD documents, from the registry entry down to
 * the messages a user sees. A call goes the way the host makes it: the session is given the file
 * name and document, then the entry point found in the registry runs with a name and a selector,
 * and an opened document is fetched from the session. Fake dialogs, an error handler, progress,
 * fonts and checks record or steer what happens. Besides the round trip, the tests cover refused
 * calls, failed saves, unreadable and damaged files, and the replacement of missing fonts.
 */
#include "files/plugins/Core.VMD.InternalPlugin.Reader.h"
#include "files/plugins/Core.VMD.InternalPlugin.Writer.h"

#include "core/contracts/Velmira.Interfaces.Check.h"
#include "core/contracts/Velmira.Interfaces.FontsManager.h"
#include "document/fonts/Core.FontEngine.h"
#include "plugins/Core.Plugin.Registry.h"
#include "plugins/Velmira.PluginHost.Session.h"
#include "plugins/velmira_plugin.h"
#include "tests/files/vmd/Core.VMD.Test.h"
#include "tests/support/Core.AtomicFile.Faults.h"
#include "tests/support/Velmira.FakeDialogs.h"
#include "tests/support/Velmira.RecordingErrorHandler.h"
#include "tests/support/Velmira.StandIn.Localization.h"
#include "tests/support/Velmira.StandIn.PluginHostServices.h"
#include "tests/support/Velmira.StandIn.Preferences.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <utility>
#include <vector>

namespace {
// Lets a test refuse memory or limit the side of a document. With the default limit, a width of
// 400000 is refused.
class TSwitchedCheck : public ICheck {
public:
  bool IsMemoryOk(TCheckMemory, int64_t) override { return MemoryOk; }
  bool IsSizeOk(int32_t width, int32_t height) override { return width <= MaxSide && height <= MaxSide; }
  int32_t MaxSide = 300000;
  bool MemoryOk = true;
};

class TFakeFonts : public IFontsManager {
public:
  void Initialize() override {}
  int32_t Count() override { return int32_t(Fonts.size()); }
  // An unknown name gives index -1, which as a size_t is beyond the list, so at() throws. Ask
  // IndexOf first when the font may be missing.
  TFontsManagerFont GetFont(const QString& faceName) override { return GetFont(IndexOf(faceName)); }
  TFontsManagerFont GetFont(int32_t index) override { return Fonts.at(size_t(index)); }
  int32_t IndexOf(const QString& faceName) override {
    for (size_t i = 0; i < Fonts.size(); ++i)
      if (Fonts[i].FaceName == faceName)
        return int32_t(i);
    return -1;
  }
  // The families differ in their styles so that a wanted style can be present, absent, replaced by
  // the single one there is, or impossible because the list is empty.
  std::vector<TFontsManagerFont> Fonts{{QStringLiteral("Sans"), {TFontsManagerFontStyle::Regular, TFontsManagerFontStyle::Bold}},
                                       {QStringLiteral("Slanted"), {TFontsManagerFontStyle::BoldItalic}},
                                       {QStringLiteral("Empty"), {}}};
};

TPluginEntryPoint EntryPoint(const TPluginRegistryItem& item) {
  // The registry holds the function's address as decimal text in the module path, so it is valid
  // in this process alone.
  return reinterpret_cast<TPluginEntryPoint>(item.FModule.Path.toULongLong());
}

void WriteFileBytes(const QString& fileName, const QByteArray& bytes) {
  QFile file(fileName);
  // ASSERT_TRUE needs a function returning void and leaves just this helper; the calling test goes
  // on.
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

QByteArray ReadFileBytes(const QString& fileName) {
  QFile file(fileName);
  // A file that cannot be opened gives an empty array, so compare with expected contents and not
  // merely with another read.
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
}  // namespace

class VMDInternalPlugins : public TDocumentTest {
protected:
  VMDInternalPlugins() {
    Reader->Register(Registry);
    Writer->Register(Registry);
  }

  // Documents the session still holds go before the engine.
  void TearDown() override {
    Session->Clear();
    TDocumentTest::TearDown();
  }

  QString Path(const char* name = "picture.vmd") const { return Dir.filePath(QString::fromLatin1(name)); }

  int32_t Call(const char* name, int32_t selector, const QString& fileName, TDocumentData* document = nullptr) {
    const TPluginRegistryItem* item = Registry.Get(name);
    if (!item)
      return INT32_MIN;
    // The entry point receives no file or document, so the session must be set up before it is
    // called. An unregistered name gave INT32_MIN above, which differs from the plugin results
    // expected in these tests.
    Session->Setup(TPluginHostCall{name, {}, fileName, {}, {}, document});
    return EntryPoint(*item)(name, selector, nullptr);
  }
  int32_t Save(TDocumentData* document, const QString& fileName, int32_t selector = PLUGIN_SELECTOR_RUN) {
    return Call("VM_INTERNAL_VMD_WRITER", selector, fileName, document);
  }
  int32_t Open(const QString& fileName) { return Call("VM_INTERNAL_VMD_READER", PLUGIN_SELECTOR_RUN, fileName); }

  // Makes a 30 x 20 document with a painted background and a second pixel layer with its own
  // opacity, so a lost layer or layer setting shows after a round trip.
  void Picture() {
    NewDocument(30, 20);
    Layers().NewBackground(QStringLiteral("Background"), TColorRGB8{255, 255, 255}, TLayerColor::Default());
    Paint(Layers().GetLayer(0)->Pixel(), 5);
    TPixelLayer* layer = AddPixel(7, 6);
    layer->SetOpacity(40);
    Paint(layer->Pixel(), 9);
  }

  QString Only(const std::vector<TFakeDialogs::TBox>& boxes) {
    // Records a failure but does not stop the test, so the next line has to cope with an empty
    // list, where back() would be undefined.
    EXPECT_EQ(boxes.size(), 1u);
    return boxes.empty() ? QString() : boxes.back().Message;
  }

  QTemporaryDir Dir;
  // Translates one text and returns the others unchanged, so "Dokument" in the registry proves
  // that the file description was translated.
  std::shared_ptr<TStandInLocalization> Localization = std::make_shared<TStandInLocalization>(
      [](const QString& text) { return text == QStringLiteral("Velmira Document (*.Vmd)") ? QStringLiteral("Dokument") : text; });
  std::shared_ptr<TPluginHostSession> Session = std::make_shared<TPluginHostSession>();
  std::shared_ptr<TFakeDialogs> Dialogs = std::make_shared<TFakeDialogs>();
  std::shared_ptr<TRecordingErrorHandler> ErrorHandler = std::make_shared<TRecordingErrorHandler>();
  std::shared_ptr<TStandInProgress> Progress = std::make_shared<TStandInProgress>();
  std::shared_ptr<TSwitchedCheck> Check = std::make_shared<TSwitchedCheck>();
  std::shared_ptr<TFakeFonts> Fonts = std::make_shared<TFakeFonts>();
  std::shared_ptr<TStandInPreferences> Preferences = std::make_shared<TStandInPreferences>();
  std::shared_ptr<TStandInProductInfo> ProductInfo = std::make_shared<TStandInProductInfo>();
  // Members are built in the order they are declared. Reader and Writer take the services above
  // them, so they have to stay below.
  std::unique_ptr<TInternalPluginVMDReader> Reader = std::make_unique<TInternalPluginVMDReader>(
      Localization, Session, Dialogs, ErrorHandler, Progress, Check, Fonts, Preferences, ProductInfo);
  std::unique_ptr<TInternalPluginVMDWriter> Writer = std::make_unique<TInternalPluginVMDWriter>(
      Localization, Session, Check, Dialogs, ErrorHandler, Progress, Preferences, ProductInfo);
  TPluginRegistry Registry;
};

TEST_F(VMDInternalPlugins, RegistryItems) {
  for (const auto& [name, kind] : {std::pair{"VM_INTERNAL_VMD_READER", TPluginKind::FileOpen},
                                   std::pair{"VM_INTERNAL_VMD_WRITER", TPluginKind::FileSave}}) {
    const TPluginRegistryItem* item = Registry.Get(name);
    ASSERT_TRUE(item) << name;
    EXPECT_EQ(item->FKind, kind);
    // 10 is binary 1010, so two properties are set, the same two for reader and writer.
    EXPECT_EQ(item->FProperties.Bits(), 10u);
    EXPECT_EQ(item->FSelectors.Bits(), 0u);
    EXPECT_EQ(item->FColorModes, AllPluginColorModes());
    EXPECT_EQ(item->FFeatures, AllPluginFeatures());
    EXPECT_EQ(item->FModule.Verb, TPluginModuleVerb::Func);
    EXPECT_EQ(EntryOf(item->FEntries, TPluginEntry::FileDescription), QStringLiteral("Dokument"));
    EXPECT_EQ(EntryOf(item->FEntries, TPluginEntry::FileExtension), QStringLiteral("vmd"));
    for (TPluginEntry entry : {TPluginEntry::MenuItem, TPluginEntry::MenuPath, TPluginEntry::About})
      EXPECT_TRUE(EntryOf(item->FEntries, entry).isEmpty());
  }
}

TEST_F(VMDInternalPlugins, EntriesAnswerOnlyTheirOwnCalls) {
  Picture();
  const TPluginRegistryItem* reader = Registry.Get("VM_INTERNAL_VMD_READER");
  const TPluginRegistryItem* writer = Registry.Get("VM_INTERNAL_VMD_WRITER");
  ASSERT_TRUE(reader && writer);
  // The session holds a valid file name and document, so the refusals below can only come from the
  // name or the selector.
  Session->Setup(TPluginHostCall{{}, {}, Path(), {}, {}, Doc.get()});
  EXPECT_EQ(EntryPoint(*reader)("VM_INTERNAL_VMD_READER", PLUGIN_SELECTOR_ABOUT, nullptr), -4);
  EXPECT_EQ(EntryPoint(*reader)("VM_INTERNAL_VMD_READER", PLUGIN_SELECTOR_RUN_SILENT, nullptr), -4);
  EXPECT_EQ(EntryPoint(*reader)("VM_INTERNAL_VMD_WRITER", PLUGIN_SELECTOR_RUN, nullptr), -4);
  EXPECT_EQ(EntryPoint(*writer)("VM_INTERNAL_VMD_WRITER", PLUGIN_SELECTOR_ABOUT, nullptr), -4);
  EXPECT_EQ(EntryPoint(*writer)("VM_INTERNAL_VMD_READER", PLUGIN_SELECTOR_RUN, nullptr), -4);
  EXPECT_EQ(EntryPoint(*writer)(nullptr, PLUGIN_SELECTOR_RUN, nullptr), -4);
  EXPECT_FALSE(QFile::exists(Path()));
  EXPECT_TRUE(Dialogs->Boxes().empty());
  // The writer accepts the silent selector that the reader refused above.
  EXPECT_EQ(EntryPoint(*writer)("VM_INTERNAL_VMD_WRITER", PLUGIN_SELECTOR_RUN_SILENT, nullptr), 0);
  EXPECT_TRUE(QFile::exists(Path()));
  // The registry still holds the entry points after both objects are gone. Calling them must then
  // answer -4 and not reach a destroyed object.
  Reader.reset();
  Writer.reset();
  EXPECT_EQ(EntryPoint(*reader)("VM_INTERNAL_VMD_READER", PLUGIN_SELECTOR_RUN, nullptr), -4);
  EXPECT_EQ(EntryPoint(*writer)("VM_INTERNAL_VMD_WRITER", PLUGIN_SELECTOR_RUN, nullptr), -4);
}

TEST_F(VMDInternalPlugins, SavedDocumentOpensEqualWithItsPixels) {
  Picture();
  ASSERT_EQ(Save(Doc.get(), Path()), 0);
  EXPECT_EQ(Progress->Text, QStringLiteral("Writing document"));
  // Byte 3 follows the letters VMD and holds the format version, 5 for a normal save.
  EXPECT_EQ(uint8_t(ReadFileBytes(Path())[3]), 5);
  ASSERT_EQ(Open(Path()), 0);
  EXPECT_EQ(Progress->Text, QStringLiteral("Reading document"));
  EXPECT_EQ(Progress->Steps, 100);
  // Each showing of the progress has to be matched by a hiding, or it would stay on the screen
  // after the call.
  EXPECT_EQ(Progress->ShowCount, Progress->HideCount);
  // The session hands over ownership, so the document belongs to the test from here on.
  std::unique_ptr<TDocumentData> read = Session->GetDocumentData();
  ASSERT_TRUE(read);
  EXPECT_SAME_STATE(ByPosition(CaptureState(*read)), ByPosition(CaptureState(*Doc)));
  EXPECT_TRUE(Dialogs->Boxes().empty());
  EXPECT_TRUE(ErrorHandler->Reports.empty());
}

TEST_F(VMDInternalPlugins, SaveWritesTheDocumentOfTheRequest) {
  Picture();
  // Its size differs from the 30 x 20 of the fixture's document, so 11 x 9 in the file tells which
  // of the two was written.
  TDocumentData other(QString(), 11, 9, 72, TZTKColorMode::RGB8, false, QStringLiteral("Velmira"));
  other.Layer().NewBackground(QStringLiteral("Background"), TColorRGB8{1, 2, 3}, TLayerColor::Default());
  ASSERT_EQ(Save(&other, Path()), 0);
  ASSERT_EQ(Open(Path()), 0);
  std::unique_ptr<TDocumentData> read = Session->GetDocumentData();
  ASSERT_TRUE(read);
  EXPECT_EQ(read->Width(), 11);
  EXPECT_EQ(read->Height(), 9);
  // Without a document the writer answers -2 and creates no file.
  EXPECT_EQ(Save(nullptr, Path("none.vmd")), -2);
  EXPECT_FALSE(QFile::exists(Path("none.vmd")));
}

TEST_F(VMDInternalPlugins, CompatibilitySaves) {
  // With this preference on, the writer makes a version 4 file, which must still open equal to the
  // document.
  Preferences->SetValue(TPreferencesEntry::VMDCompatability, TVariantValue(true));
  Picture();
  ASSERT_EQ(Save(Doc.get(), Path()), 0);
  EXPECT_EQ(ReadFileBytes(Path()).left(4), QByteArray("VMD\x04", 4));
  ASSERT_EQ(Open(Path()), 0);
  std::unique_ptr<TDocumentData> read = Session->GetDocumentData();
  ASSERT_TRUE(read);
  EXPECT_SAME_STATE(ByPosition(CaptureState(*read)), ByPosition(CaptureState(*Doc)));
  // Switched after the good save and open, so the refusal meets just the next save. It ends with
  // -1, an error box and no file.
  Check->MemoryOk = false;
  EXPECT_EQ(Save(Doc.get(), Path("low.vmd")), -1);
  EXPECT_EQ(Only(Dialogs->Boxes()),
            QStringLiteral("Could not complete your request because there is not enough memory available."));
  EXPECT_EQ(Dialogs->Boxes().back().Type, TMsgDlgType::Error);
  EXPECT_FALSE(QFile::exists(Path("low.vmd")));
}

TEST_F(VMDInternalPlugins, AFailedSaveIsReportedAndKeepsTheOldFile) {
  Picture();
  WriteFileBytes(Path(), "the old picture");
  // The folder does not exist, so the file cannot be created. The old picture lies at another path
  // and must stay as it was.
  const QString target = Dir.filePath(QStringLiteral("missing/picture.vmd"));
  EXPECT_EQ(Save(Doc.get(), target), -1);
  ASSERT_EQ(ErrorHandler->Reports.size(), 1u);
  EXPECT_EQ(ErrorHandler->Reports[0].Phase, TErrorCode::WritingFile);
  // The file's name, then the reason the log has: which file could not be made, and why.
  EXPECT_EQ(ErrorHandler->Reports[0].Args,
            (QStringList{QStringLiteral("picture.vmd"),
                         QStringLiteral("Cannot create file \"%1\". No such file or directory").arg(target)}));
  EXPECT_EQ(ReadFileBytes(Path()), QByteArray("the old picture"));
}

// A write that fails half way through the temporary file the save command hands over is
// reported with the user's file name and the system's reason.
TEST_F(VMDInternalPlugins, AFailedWriteNamesTheUsersFileAndTheReason) {
  Picture();
  // The file has to exist for the expected message too, since canonicalFilePath() gives an empty
  // string for a missing one.
  WriteFileBytes(Path(), "the old picture");
  TReplacementFile replacement(Path());
  {
    // The block ends the fault's lifetime before the results are checked.
    TAtomicFileFaults faults(SaveFaults[0]);
    EXPECT_EQ(Save(Doc.get(), replacement.FileName()), -1);
  }
  ASSERT_EQ(ErrorHandler->Reports.size(), 1u);
  // The save was given the temporary name, but the report has to show picture.vmd and its path
  // with links resolved, as the user knows no other file.
  EXPECT_EQ(ErrorHandler->Reports[0].Phase, TErrorCode::WritingFile);
  EXPECT_EQ(ErrorHandler->Reports[0].Args,
            (QStringList{QFileInfo(Path()).fileName(), QStringLiteral("Cannot write file \"%1\". %2")
                                                           .arg(QFileInfo(Path()).canonicalFilePath(),
                                                                FaultReason(SaveFaults[0]))}));
}

// One file that must not open. A filled Message expects a dialog box; an empty one expects a
// report to the error handler.
struct TRefusedOpen {
  const char* Name;
  QByteArray Bytes;
  QString Message;
  // Without a message box: the reason the error names.
  QString Reason = {};
};

class VMDInternalPluginsRefused : public VMDInternalPlugins, public ::testing::WithParamInterface<TRefusedOpen> {};

TEST_P(VMDInternalPluginsRefused, TellTheUserWhy) {
  const QString file = Dir.filePath(QStringLiteral("old.vmd"));
  WriteFileBytes(file, GetParam().Bytes);
  EXPECT_EQ(Open(file), -1);
  // A refused open must not leave a document in the session for the host to pick up.
  EXPECT_FALSE(Session->GetDocumentData());
  // A refusal reaches the user by one way alone, so each branch also checks that the other way
  // stayed silent.
  if (GetParam().Message.isEmpty()) {
    EXPECT_TRUE(Dialogs->Boxes().empty());
    ASSERT_EQ(ErrorHandler->Reports.size(), 1u);
    EXPECT_EQ(ErrorHandler->Reports[0].Phase, TErrorCode::ReadingFile);
    EXPECT_EQ(ErrorHandler->Reports[0].Args, (QStringList{QStringLiteral("old.vmd"), GetParam().Reason}));
    return;
  }
  EXPECT_EQ(Only(Dialogs->Boxes()), GetParam().Message);
  EXPECT_EQ(Dialogs->Boxes().back().Type, TMsgDlgType::Error);
  EXPECT_EQ(Dialogs->Boxes().back().Buttons, TMsgDlgButtons{TMsgDlgBtn::OK});
  EXPECT_TRUE(ErrorHandler->Reports.empty());
}

// The names become test names, so they must be unique and hold just letters, digits or
// underscores. TooLarge is refused because its width of 400000 is above the 300000 allowed by
// TSwitchedCheck.
INSTANTIATE_TEST_SUITE_P(
    Cases, VMDInternalPluginsRefused,
    ::testing::Values(
        TRefusedOpen{"Version2", TVMDBytes().Bytes("VMD").U8(2).Bytes(QByteArray(28, '\0')),
                     QStringLiteral("The version of the file \"old.vmd\" is not supported.")},
        TRefusedOpen{"Text", QByteArray("This is a plain text file, not a picture."),
                     QStringLiteral("Could not complete your request because this is not a valid Velmira document.")},
        TRefusedOpen{"ColorMode4", TVMDFileBuilder(10, 10, 4).DocLayerInfo(0, 0).Data(),
                     QStringLiteral("The color depth / resolution of this VMD file is not supported.")},
        TRefusedOpen{"NoLayers", TVMDFileBuilder(10, 10).DocLayerInfo(0, 0).Data(), QString(),
                     QStringLiteral("The document holds no layer")},
        TRefusedOpen{"TooLarge", TVMDFileBuilder(400000, 10).DocLayerInfo(0, 0).Data(), QString(),
                     QStringLiteral("Unsupported size: 400000x10")}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(VMDInternalPlugins, ReaderMessagesShareOneNotification) {
  TFontEngine::Initialize();
  // A text layer in a missing font, from a file without the font-engine block.
  const QByteArray text = TVMDBytes().U32(1).I32(0).I32(0).U32(0).U32(0).Fixed(QStringLiteral("Nope")).U16(20).U8(0)
                              .U8(1).U8(0).U8(0).U8(0).U16(1).Fixed(QStringLiteral("Hello"));
  TVMDFileBuilder file(40, 30);
  // Two layers are announced and described, and block 1005 then gives the second one its text, set
  // in the font Nope that TFakeFonts does not list.
  file.DocLayerInfo(2, 1).GeneralLayer(0, 0, 0xFFFFFFFF, QStringLiteral("Background"))
      .GeneralLayer(2, 1, 0xFFFFFFFF, QStringLiteral("Text")).Block(1005, text);
  WriteFileBytes(Path(), file.Data());
  ASSERT_EQ(Open(Path()), 0);
  EXPECT_TRUE(Session->GetDocumentData());
  const std::vector<TFakeDialogs::TBox> boxes = Dialogs->Boxes();
  ASSERT_EQ(boxes.size(), 1u);
  // Both messages go into Details, parted by an empty line, and the message itself stays empty, so
  // the user meets one box and not two.
  EXPECT_TRUE(boxes[0].Message.isEmpty());
  EXPECT_EQ(boxes[0].Type, TMsgDlgType::Information);
  EXPECT_EQ(boxes[0].Details,
            QStringLiteral("Some text layers contain fonts that are missing. The missing fonts were replaced by a default "
                           "font. Missing fonts: Nope.\n\nSome text layers in the document where updated. Therefore "
                           "they can differ from the original version."));
  // With the warning turned off the file still opens, and the count of boxes stays at the 1 from
  // before.
  Preferences->SetValue(TPreferencesEntry::WarningOpenUnsupported, TVariantValue(false));
  ASSERT_EQ(Open(Path()), 0);
  EXPECT_EQ(Dialogs->Boxes().size(), 1u);
}

TEST_F(VMDInternalPlugins, FontCheck) {
  struct TCase {
    QString Font;
    TLayerFontStyle Style;
    bool Present;
    QString ExpectedFont;
    TLayerFontStyle ExpectedStyle;
  };
  // A missing family gives the default font in Regular. In a family that exists, a style it lacks
  // is replaced: Sans has no Italic and gives Regular, Slanted has just BoldItalic and gives that,
  // and Empty, without styles, gives Italic.
  const std::vector<TCase> cases = {
      {QStringLiteral("Nope"), TLayerFontStyle::Bold, false, DefaultFontName(), TLayerFontStyle::Regular},
      {QStringLiteral("Sans"), TLayerFontStyle::Bold, true, QStringLiteral("Sans"), TLayerFontStyle::Bold},
      {QStringLiteral("Sans"), TLayerFontStyle::Italic, true, QStringLiteral("Sans"), TLayerFontStyle::Regular},
      {QStringLiteral("Slanted"), TLayerFontStyle::Regular, true, QStringLiteral("Slanted"), TLayerFontStyle::BoldItalic},
      {QStringLiteral("Empty"), TLayerFontStyle::Bold, true, QStringLiteral("Empty"), TLayerFontStyle::Italic}};
  for (const TCase& c : cases) {
    // ValidateFont changes both arguments in place, so it works on copies and the table stays as
    // written.
    QString font = c.Font;
    TLayerFontStyle style = c.Style;
    EXPECT_EQ(Reader->ValidateFont(font, style), c.Present) << c.Font.toStdString();
    EXPECT_EQ(font, c.ExpectedFont);
    EXPECT_EQ(style, c.ExpectedStyle) << c.Font.toStdString();
  }
}

namespace {

// The offsets and sizes of the blocks with the id in a VMD file, in file order.
std::vector<std::pair<qsizetype, uint32_t>> Blocks(const QByteArray& file, uint32_t id) {
  std::vector<std::pair<qsizetype, uint32_t>> found;
  // Blocks start after the first 24 bytes, each with an 8-byte head of id and size before its
  // data. A block at 24 with size 10 is followed by one at 42. The walk trusts the sizes, so use
  // it on a file before damaging it.
  for (qsizetype at = 24; at + 8 <= file.size();) {
    uint32_t block = 0, size = 0;
    // Copied because the offsets need not be aligned for a uint32_t.
    std::memcpy(&block, file.constData() + at, 4);
    std::memcpy(&size, file.constData() + at + 4, 4);
    if (block == id)
      found.emplace_back(at, size);
    at += 8 + qsizetype(size);
  }
  return found;
}

struct TDamage {
  const char* Name;
  std::function<void(QByteArray& file)> Apply;
};

// GoogleTest finds this by the type's namespace, so it has to stay beside TDamage. Without it a
// failure would print the raw bytes of the struct.
void PrintTo(const TDamage& damage, std::ostream* os) { *os << damage.Name; }

const TDamage Damages[] = {
    {"CutInTheLastLayerData",
     [](QByteArray& file) {
       const auto data = Blocks(file, 1008);
       ASSERT_FALSE(data.empty());
       // Keeps the block's head and half of its data, so the size promises more than the file
       // holds. A block at 500 with size 100 is cut at 558.
       file.truncate(data.back().first + 8 + data.back().second / 2);
     }},
    {"FlippedLayerHeaderSize",
     [](QByteArray& file) {
       const auto headers = Blocks(file, 1004);
       ASSERT_FALSE(headers.empty());
       // Offset 4 in the head is the low byte of the size. Flipping its lowest bit moves the size
       // by one, for example 16 to 17, and the block after it is then looked for at the wrong
       // place.
       file[headers.front().first + 4] = char(file[headers.front().first + 4] ^ 0x01);
     }},
};

class VMDInternalPluginsDamaged : public VMDInternalPlugins, public ::testing::WithParamInterface<TDamage> {};

}  // namespace

// A damaged file opens as far as it can be read, and the user is told once; the document is
// modified and remembers the damaged file, so that its first save over it asks first.
TEST_P(VMDInternalPluginsDamaged, OpenMarkedAndTheUserIsToldOnce) {
  Picture();
  ASSERT_EQ(Save(Doc.get(), Path()), 0);
  QByteArray file = ReadFileBytes(Path());
  GetParam().Apply(file);
  WriteFileBytes(Path(), file);
  // Damage is no refusal: the call succeeds, and the warning box and the marks on the document
  // carry the news.
  ASSERT_EQ(Open(Path()), 0);
  std::unique_ptr<TDocumentData> read = Session->GetDocumentData();
  ASSERT_TRUE(read);
  EXPECT_TRUE(read->Modified());
  EXPECT_EQ(read->DamagedFileName(), Path());
  // Only also checks that there is exactly one box, however many places in the file were hit.
  const QString told = Only(Dialogs->Boxes());
  EXPECT_TRUE(told.startsWith(QStringLiteral("The document \"picture.vmd\" is damaged."))) << told.toStdString();
  EXPECT_EQ(Dialogs->Boxes().back().Type, TMsgDlgType::Warning);
  EXPECT_TRUE(ErrorHandler->Reports.empty());
}

INSTANTIATE_TEST_SUITE_P(Table, VMDInternalPluginsDamaged, ::testing::ValuesIn(Damages),
                         [](const auto& info) { return std::string(info.param.Name); });

// The counterpart of the damaged files: opening alone must not mark a document as modified, or
// closing it untouched would look like a loss of changes.
TEST_F(VMDInternalPlugins, ASoundFileOpensUnmarked) {
  Picture();
  ASSERT_EQ(Save(Doc.get(), Path()), 0);
  ASSERT_EQ(Open(Path()), 0);
  std::unique_ptr<TDocumentData> read = Session->GetDocumentData();
  ASSERT_TRUE(read);
  EXPECT_FALSE(read->Modified());
  EXPECT_TRUE(read->DamagedFileName().isEmpty());
}
