/*
 * Runs the saver and the loader on real files in a temporary folder. One half checks that a save
 * is all or nothing: after success only the finished picture is in the folder, and after a failure
 * the old file is unchanged and nothing is left over. The other half writes prepared bytes and
 * checks which files are refused, and with what version, errors and messages. The fixture's Load
 * copies those results out of the loader, so they describe the latest load only.
 */
#include "files/vmd/Core.VMD.FileLoader.h"
#include "files/vmd/Core.VMD.FileSaver.h"

#include "core/Core.MemoryStream.h"
#include "document/Core.DocumentData.h"
#include "document/fonts/Core.FontEngine.h"
#include "tests/document/Core.DocumentTest.h"
#include "tests/engine/ZTK.RecordingLogger.h"
#include "tests/support/Core.AtomicFile.Faults.h"
#include "tests/support/Core.VMD.FileBuilder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

namespace {
// A file that can't be opened reads as empty, so comparisons with it need non-empty expected bytes
// to mean anything.
QByteArray ReadAll(const QString& fileName) {
  QFile file(fileName);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A failed ASSERT here leaves only this helper, and the test goes on. The file is closed on
// return, so the bytes can be read by the next call.
void WriteAll(const QString& fileName, const QByteArray& bytes) {
  QFile file(fileName);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

bool Logged(const TLoggerCapture& log, const QString& text) {
  for (const TLoggedLine& line : log.Lines())
    if (line.Msg.contains(text))
      return true;
  return false;
}

constexpr TWriterBaseOptions SaveOptions{TWriterBaseOption::Compression, TWriterBaseOption::Thumbnail,
                                         TWriterBaseOption::TextEx};
}  // namespace

class VMDFiles : public TDocumentTest {
protected:
  QString Path() const { return Dir.filePath(QStringLiteral("picture.vmd")); }
  // Hidden files are listed too, so that a leftover temporary file with a leading dot doesn't go
  // unnoticed.
  QStringList Entries() const { return QDir(Dir.path()).entryList(QDir::Files | QDir::Hidden); }

  // Checks LoadDocument's result against expected and returns the document, which may be null. The
  // loader dies with this call, so its version, messages and errors are copied to the fixture
  // first. A test that needs OnCheckHeader has to set it before calling.
  std::unique_ptr<TDocumentData> Load(const QString& fileName, bool expected,
                                      TReaderBaseOptions options = {TReaderBaseOption::TextEx}) {
    TFileLoader loader(fileName, options);
    loader.OnCheckHeader = OnCheckHeader;
    std::unique_ptr<TDocumentData> document;
    EXPECT_EQ(loader.LoadDocument(document, QStringLiteral("Open"), 5, QStringLiteral("Velmira")), expected);
    Version = loader.Version();
    Messages = loader.Messages();
    Errors = loader.Errors();
    return document;
  }

  QTemporaryDir Dir;
  TCheckHeaderEvent OnCheckHeader;
  TFileLoaderVersion Version = TFileLoaderVersion::Unknown;
  TReaderMessages Messages;
  TReaderBlocksErrors Errors;
};

TEST_F(VMDFiles, SavedDocumentOpensAgain) {
  NewDocument(300, 200);
  Layers().NewBackground(QStringLiteral("Background"), TColorRGB8{255, 255, 255}, TLayerColor::Default());
  AddPixel(10, 10)->SetOpacity(50);
  TFileSaver saver(Path(), SaveOptions);
  std::vector<uint8_t> progress;
  saver.OnProgress = [&](uint8_t percent) { progress.push_back(percent); };
  ASSERT_TRUE(saver.SaveDocument(Doc.get(), TFileSaverVersion::Version5));
  EXPECT_TRUE(saver.Errors().IsEmpty());
  ASSERT_FALSE(progress.empty());
  // Progress may repeat a value but never step back, and must not pass 100.
  EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
  EXPECT_LE(progress.back(), 100);
  // A single entry shows that no temporary file outlived the save.
  EXPECT_EQ(Entries(), QStringList{QStringLiteral("picture.vmd")});
  std::unique_ptr<TDocumentData> read = Load(Path(), true);
  ASSERT_TRUE(read);
  EXPECT_EQ(Version, TFileLoaderVersion::Version5);
  EXPECT_EQ(read->Layer().Count(), 2);
  EXPECT_EQ(read->Layer().GetLayer(1)->Opacity(), 50);
}

TEST_F(VMDFiles, FailedSaveKeepsTheOldFile) {
  const QByteArray old("the previous picture");
  WriteAll(Path(), old);
  NewDocument(20, 20);
  TLoggerCapture log;
  TFileSaver unsupported(Path(), SaveOptions);
  // No writer exists for version 7, so this fails by an exception, while the null document below
  // is reported as InvalidDocument. Both must leave the previous bytes alone.
  EXPECT_FALSE(unsupported.SaveDocument(Doc.get(), TFileSaverVersion(7)));
  EXPECT_EQ(unsupported.Errors(), TWriterBaseErrors{TWriterBaseError::Exception});
  EXPECT_TRUE(Logged(log, QStringLiteral("Failed to write document")));
  EXPECT_EQ(ReadAll(Path()), old);
  TFileSaver noDocument(Path(), SaveOptions);
  EXPECT_FALSE(noDocument.SaveDocument(nullptr, TFileSaverVersion::Version5));
  EXPECT_EQ(noDocument.Errors(), TWriterBaseErrors{TWriterBaseError::InvalidDocument});
  EXPECT_EQ(ReadAll(Path()), old);
  EXPECT_EQ(Entries(), QStringList{QStringLiteral("picture.vmd")});
}

TEST_F(VMDFiles, SaveIntoAMissingFolderFailsCleanly) {
  NewDocument(20, 20);
  TFileSaver saver(Dir.filePath(QStringLiteral("missing/picture.vmd")), SaveOptions);
  EXPECT_FALSE(saver.SaveDocument(Doc.get(), TFileSaverVersion::Version5));
  EXPECT_TRUE(saver.Errors().Contains(TWriterBaseError::Exception));
  EXPECT_TRUE(Entries().isEmpty());
}

// Handed the temporary file of a save in progress, as the program's save hands it, the saver
// writes that file: the document goes through one temporary file.
TEST_F(VMDFiles, ASaveIntoAReplacementMakesNoTemporaryFileOfItsOwn) {
  NewDocument(300, 200);
  AddPixel(10, 10);
  TReplacementFile replacement(Path());
  TFileSaver saver(replacement.FileName(), SaveOptions);
  // Holds the highest number of files seen during any progress call. The target doesn't exist yet,
  // so the replacement's file is the only entry; a second temporary file made by the saver would
  // raise this to 2.
  int mostEntries = 0;
  saver.OnProgress = [&](uint8_t) { mostEntries = std::max(mostEntries, int(Entries().size())); };
  ASSERT_TRUE(saver.SaveDocument(Doc.get(), TFileSaverVersion::Version5));
  EXPECT_EQ(mostEntries, 1);
  EXPECT_TRUE(Entries().contains(QFileInfo(replacement.FileName()).fileName()));
  // The picture gets its final name only here; until then the folder holds the temporary file
  // alone.
  replacement.Commit();
  EXPECT_EQ(Entries(), QStringList{QStringLiteral("picture.vmd")});
  ASSERT_TRUE(Load(Path(), true));
  EXPECT_EQ(Version, TFileLoaderVersion::Version5);
}

class VMDSaveFaults : public VMDFiles, public ::testing::WithParamInterface<TSaveFault> {};

// The first save must succeed before the fault is armed, so that there is an old file to protect.
// The added layer makes the second save differ from it, so a file replaced by mistake would show
// in the folder's state.
TEST_P(VMDSaveFaults, LeaveTheOldFileAndReportTheError) {
  NewDocument(300, 200);
  AddPixel(10, 10);
  ASSERT_TRUE(TFileSaver(Path(), SaveOptions).SaveDocument(Doc.get(), TFileSaverVersion::Version5));
  AddPixel(20, 20)->SetOpacity(30);
  const TFolderState before = FolderState(Path());
  TLoggerCapture log;
  TAtomicFileFaults faults(GetParam());
  TFileSaver saver(Path(), SaveOptions);
  EXPECT_FALSE(saver.SaveDocument(Doc.get(), TFileSaverVersion::Version5));
  // Without this check the test could pass on a failure that has nothing to do with the injected
  // fault.
  EXPECT_TRUE(faults.Struck());
  EXPECT_FALSE(saver.Errors().IsEmpty());
  // The log line must name the target path and the fault's own reason, in the form "path". reason.
  EXPECT_TRUE(Logged(log, QStringLiteral("\"%1\". %2").arg(Path(), FaultReason(GetParam()))));
  EXPECT_EQ(FolderState(Path()), before);
}

INSTANTIATE_TEST_SUITE_P(Table, VMDSaveFaults, ::testing::ValuesIn(SaveFaults), SaveFaultName);

struct TRefusedCase {
  const char* Name;
  QByteArray Bytes;
  TReaderBaseOptions Options;
  TFileLoaderVersion Expected;
};

class VMDRefusedFiles : public VMDFiles, public ::testing::WithParamInterface<TRefusedCase> {};

// The returned document must be null as well, and the version tells why the file was refused.
TEST_P(VMDRefusedFiles, AreRefusedWithTheirKind) {
  WriteAll(Path(), GetParam().Bytes);
  EXPECT_FALSE(Load(Path(), false, GetParam().Options));
  EXPECT_EQ(Version, GetParam().Expected);
}

// Twenty bytes are less than the 24-byte header, so the kind stays unknown. The version 3 and 4
// files have 3 + 1 + 28 = 32 bytes, enough to be judged by their fields. The last file is well
// formed but has colour mode 3, which the empty options don't allow.
INSTANTIATE_TEST_SUITE_P(
    Cases, VMDRefusedFiles,
    ::testing::Values(
        TRefusedCase{"TwentyBytes", QByteArray(20, 'V'), {}, TFileLoaderVersion::Unknown},
        TRefusedCase{"Version3", TVMDBytes().Bytes("VMD").U8(3).Bytes(QByteArray(28, '\0')), {},
                     TFileLoaderVersion::Unsupported},
        TRefusedCase{"Version4WithoutMarker", TVMDBytes().Bytes("VMD").U8(4).Bytes(QByteArray(28, '\0')), {},
                     TFileLoaderVersion::Unsupported},
        TRefusedCase{"SixteenBitWithoutOption", TVMDFileBuilder(4, 4, 3).Block(1001, TVMDBytes().U32(0).U32(0)).Data(),
                     {}, TFileLoaderVersion::UnsupportedColorMode}),
    [](const auto& info) { return std::string(info.param.Name); });

// The callback is asked with the size and bytes per pixel from the header. Its refusal fails the
// load, but the version already recognised is still reported.
TEST_F(VMDFiles, CheckHeaderCanRefuseTheDocument) {
  WriteAll(Path(), TVMDFileBuilder(300, 200).DocLayerInfo(0, 0).Data());
  std::vector<uint32_t> asked;
  OnCheckHeader = [&](uint32_t width, uint32_t height, uint8_t bpp) {
    asked = {width, height, bpp};
    return false;
  };
  EXPECT_FALSE(Load(Path(), false));
  EXPECT_EQ(Version, TFileLoaderVersion::Version5);
  EXPECT_EQ(asked, (std::vector<uint32_t>{300, 200, 4}));
}

// The callback accepts the 100 by 100 document and then refuses the 60000 by 60000 bitmap. That
// costs only the bitmap: the load succeeds with an error noted, and the layer gets the document's
// width of 100 and a warning.
TEST_F(VMDFiles, CheckHeaderAlsoGuardsEveryBitmap) {
  WriteAll(Path(), TVMDFileBuilder(100, 100)
                       .DocLayerInfo(1, 0)
                       .GeneralLayer(1, 0, 0xFFFFFFFF, QStringLiteral("Huge"))
                       .BitmapLayer(0, 0, 0, 60000, 60000, 2)
                       .Data());
  OnCheckHeader = [](uint32_t width, uint32_t height, uint8_t) { return width <= 1000 && height <= 1000; };
  std::unique_ptr<TDocumentData> read = Load(Path(), true);
  ASSERT_TRUE(read);
  EXPECT_EQ(Errors, TReaderBlocksErrors{TReaderBlocksError::WrongBlockData});
  TPixelLayer* layer = read->Layer().GetLayer(0);
  EXPECT_EQ(layer->Pixel().Width(), 100);
  EXPECT_TRUE(layer->Options().Contains(TLayerOption::Warning));
}

TEST_F(VMDFiles, MissingFontEngineBlockRelaysTheTextLayers) {
  // The engine must be running before the load, because the text is laid out while the file is
  // read.
  TFontEngine::Initialize();
  QByteArray text = TVMDBytes().U32(0).I32(40).I32(30).U32(0).U32(0).Fixed(QStringLiteral("DejaVu Sans")).U16(48).U8(0)
                        .U8(1).U8(0).U8(0).U8(0).U16(1).Fixed(QStringLiteral("Velmira"));
  WriteAll(Path(), TVMDFileBuilder(400, 300)
                       .DocLayerInfo(1, 0)
                       .GeneralLayer(2, 0, 0xFFFFFFFF, QStringLiteral("Text"))
                       .Block(1005, text)
                       .Data());
  std::unique_ptr<TDocumentData> read = Load(Path(), true);
  ASSERT_TRUE(read);
  EXPECT_EQ(Messages.count(TReaderBaseMessage::TextLayerConvert), 1u);
  // The file has a text block but no bitmap for the layer, so its pixels must have been made
  // during the load.
  EXPECT_FALSE(read->Layer().GetLayer(0)->Pixel().Empty());
}
