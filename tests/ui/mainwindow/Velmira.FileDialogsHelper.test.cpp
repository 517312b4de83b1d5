/*
 * The tests cover what the file dialogs helper derives from the plug-in formats: filter texts, the
 * preselected filter, the features a save format lacks for a document, and free file names.
 * Formats are added to a fake plug-in host, and the helper is then asked for its answers, mostly
 * without showing a dialog. Filter texts alternate descriptions and patterns, separated by bars,
 * and filter indexes start at 1. The file name tests work on real files in a temporary folder, and
 * the last test drives a real QFileDialog from a timer.
 */
#include "ui/mainwindow/Velmira.FileDialogsHelper.h"

#include "document/Core.DocumentData.h"
#include "tests/engine/ZTK.EngineTest.h"
#include "tests/support/Velmira.DataDocument.h"
#include "tests/support/Velmira.StandIn.Localization.h"
#include "tests/support/Velmira.StandIn.Preferences.h"
#include "tests/ui/mainwindow/MainWindowTestKit.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QTimer>
#include <QTemporaryDir>

#include <fcntl.h>
#include <unistd.h>

namespace {

using F = TPluginFeature;

// Helper is made in SetUp, after the base fixture is ready, and shares Host with the tests, so
// formats added later still show up in its answers.
struct FileDialogsHelper : TEngineTest {
  void SetUp() override {
    TEngineTest::SetUp();
    Helper = std::make_shared<TFileDialogsHelper>(Host, std::make_shared<TStandInLocalization>(), Preferences, Dialogs);
  }
  void TearDown() override {
    // The documents are released before the base fixture is torn down, so none of them outlives
    // what that fixture set up.
    Documents.clear();
    TEngineTest::TearDown();
  }
  // The two save formats of the tests, with the program's own format between them.
  void AddSaveFormats() {
    Host->AddFormat(TPluginKind::FileSave, QStringLiteral("PNG Image"), QStringLiteral("png"));
    Host->AddFormat(TPluginKind::FileSave, QStringLiteral("JPEG Image"), QStringLiteral("jpg,jpeg"));
  }
  // Makes a 16 by 16 RGB8 document with just a white background, the plainest case for the feature
  // checks. The fixture owns it, so the returned pointer holds until TearDown, even when more
  // documents are added. Ids count up from 1.
  IDocument* Document(const QString& fileName) {
    auto data = std::make_unique<TDocumentData>(fileName, 16, 16, 72, TZTKColorMode::RGB8, false, QString());
    data->Layer().NewBackground(QStringLiteral("Background"), {255, 255, 255}, {});
    Documents.push_back(std::make_shared<TDataDocument>(int32_t(Documents.size() + 1), std::move(data)));
    return Documents.back().get();
  }

  std::shared_ptr<TFormatsPluginHost> Host = std::make_shared<TFormatsPluginHost>();
  std::shared_ptr<TStandInPreferences> Preferences = std::make_shared<TStandInPreferences>();
  std::shared_ptr<TScriptedFileDialogs> Dialogs = std::make_shared<TScriptedFileDialogs>();
  std::shared_ptr<TFileDialogsHelper> Helper;
  std::vector<std::shared_ptr<TDataDocument>> Documents;
};

} // namespace

TEST_F(FileDialogsHelper, SaveFilterListsTheSaveFormatsOnly) {
  AddSaveFormats();
  // This format can only be opened, so it must not appear in the save filter.
  Host->AddFormat(TPluginKind::FileOpen, QStringLiteral("TIFF Image"), QStringLiteral("tif,tiff"));
  EXPECT_EQ(Helper->GetSaveDialogFilter(), QStringLiteral("PNG Image|*.png|JPEG Image|*.jpg; *.jpeg"));
}

TEST_F(FileDialogsHelper, OpenFilterStartsWithAllFormats) {
  Host->AddFormat(TPluginKind::FileOpen, QStringLiteral("PNG Image"), QStringLiteral("png"));
  Host->AddFormat(TPluginKind::FileSave, QStringLiteral("BMP Image"), QStringLiteral("bmp"));
  Host->AddFormat(TPluginKind::FileOpen, QStringLiteral("JPEG Image"), QStringLiteral("jpg,jpeg"));
  // The leading entry joins the patterns of the open formats in the order they were added; the BMP
  // format is for saving only and stays out.
  const QString expected = QStringLiteral("All Formats|*.png; *.jpg; *.jpeg|PNG Image|*.png|JPEG Image|*.jpg; *.jpeg");
  EXPECT_EQ(Helper->GetOpenDialogFilter(QStringLiteral("All Formats")), expected);
  Helper->DocumentOpenDialog();
  EXPECT_EQ(Dialogs->FilterText, expected);
  Helper->DocumentSaveDialog();
  EXPECT_EQ(Dialogs->FilterText, QStringLiteral("BMP Image|*.bmp"));
}

TEST_F(FileDialogsHelper, PluginTextsCannotBreakTheFilter) {
  struct TCase {
    const char* Description;
    const char* Extensions;
    const char* Filter;  // the save filter with this one format
  };
  // A bar or a line break in a description would split the filter, so each becomes a space, with
  // \r\n giving just one. Empty extensions are skipped and blanks trimmed. Extensions with
  // wildcards, separators or a leading dot are refused, and a format left with none disappears
  // from the filter altogether.
  const TCase cases[] = {
      {"PNG|Image", "png", "PNG Image|*.png"},
      {"Two\r\nLines", "png", "Two Lines|*.png"},
      {"Gaps", "png,,jpg", "Gaps|*.png; *.jpg"},
      {"Blanks", " tif , tiff ", "Blanks|*.tif; *.tiff"},
      {"Every file", "*", ""},
      {"Piped", "p|ng", ""},
      {"Listed", "png;jpg", ""},
      {"Wild", "pn?,jp*", ""},
      {"Dotted", ".png", ""},
      {"Nothing", "", ""},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Description);
    TFormatsPluginHost host;
    host.AddFormat(TPluginKind::FileSave, QString::fromUtf8(c.Description), QString::fromUtf8(c.Extensions));
    // The host lives on the stack, so the shared pointer gets a deleter that does nothing. The
    // helper is declared after the host and is destroyed before it.
    auto helper = std::make_shared<TFileDialogsHelper>(std::shared_ptr<IPluginHost>(&host, [](IPluginHost*) {}),
                                                       std::make_shared<TStandInLocalization>(), Preferences, Dialogs);
    EXPECT_EQ(helper->GetSaveDialogFilter(), QString::fromUtf8(c.Filter));
  }
}

TEST_F(FileDialogsHelper, BestFilterIndexFollowsTheDocumentsExtension) {
  struct TCase {
    const char* FileName;
    const char* Filter;
    int Index;
  };
  const char* withVmd = "PNG Image|*.png|JPEG Image|*.jpg; *.jpeg|Velmira Document|*.vmd";
  const char* withoutVmd = "PNG Image|*.png|JPEG Image|*.jpg; *.jpeg";
  // The document's extension is looked up first, without regard to case: photo.jpeg matches the
  // second pattern of entry 2. If no entry matches, the *.vmd entry is chosen, so scan.tif gives
  // 3. Without such an entry, or with a filter that cannot be split into pairs, the answer is 1.
  const TCase cases[] = {
      {"/pictures/photo.jpeg", withoutVmd, 2},
      {"/pictures/photo.jpg", withoutVmd, 2},
      {"/pictures/PHOTO.PNG", withVmd, 1},
      {"/pictures/art.vmd", withVmd, 3},
      {"/pictures/scan.tif", withVmd, 3},
      {"Untitled 1", withVmd, 3},
      {"/pictures/scan.tif", withoutVmd, 1},
      {"/pictures/photo.jpeg", "", 1},
      {"/pictures/photo.jpeg", "Broken", 1},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::string(c.FileName) + " in " + c.Filter);
    EXPECT_EQ(Helper->GetBestFilterIndex(Document(QString::fromUtf8(c.FileName)), QString::fromUtf8(c.Filter)),
              c.Index);
  }
  // Without a document the first entry is chosen, even though the filter has a *.vmd entry.
  EXPECT_EQ(Helper->GetBestFilterIndex(nullptr, QString::fromUtf8(withVmd)), 1);
}

TEST_F(FileDialogsHelper, UnsupportedFeaturesOfASaveFormat) {
  struct TCase {
    const char* Name;
    std::function<void(TDocumentData&)> Prepare;
    TPluginFeatures Offered;
    TPluginFeatures Missing;
  };
  const auto addLayer = [](TDocumentData& data) {
    data.Layer().NewPixel(QStringLiteral("Layer 1"), 16, 16, TZTKColorFormat::RGBA8, {0, 0, 0, 0}, 100, {},
                          TZTKBlendMode::Blend, false, -1);
  };
  // Missing is what the document uses minus what the format offers. A background alone needs
  // nothing, while a second layer needs PixelLayers. Text and group layers need their own feature
  // on top: with PixelLayers offered, only TextLayers or GroupLayers is left over. Guides and a
  // visible perspective grid both count as Metadata.
  const TCase cases[] = {
      {"background only", [](TDocumentData&) {}, {}, {}},
      {"two layers", addLayer, {}, {F::PixelLayers}},
      {"two layers, layered format", addLayer, {F::PixelLayers}, {}},
      {"text layer",
       [](TDocumentData& data) {
         data.Layer().NewText(QStringLiteral("Text"), 100, {}, TZTKBlendMode::Blend, false, -1);
       },
       {F::PixelLayers},
       {F::TextLayers}},
      {"group layer",
       [](TDocumentData& data) { data.Layer().NewGroup(QStringLiteral("Group"), {}, false, -1); },
       {F::PixelLayers},
       {F::GroupLayers}},
      {"saved selection", [](TDocumentData& data) { data.Selections().Add(); }, {}, {F::Channels}},
      {"guide", [](TDocumentData& data) { data.Grid().AddGuide(4, TZTKGuideOrientation::Vertical); }, {},
       {F::Metadata}},
      {"perspective grid shown", [](TDocumentData& data) { data.Grid().SetPerspectiveVisible(true); }, {},
       {F::Metadata}},
      {"guide, format with metadata",
       [](TDocumentData& data) { data.Grid().AddGuide(4, TZTKGuideOrientation::Vertical); }, {F::Metadata}, {}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TFormatsPluginHost host;
    // An open format with the same extension is added first, so a lookup that ignored the kind of
    // format would land on the wrong one.
    host.AddFormat(TPluginKind::FileOpen, QStringLiteral("Open only"), QStringLiteral("png"));
    host.AddFormat(TPluginKind::FileSave, QStringLiteral("PNG Image"), QStringLiteral("png"), c.Offered);
    auto helper = std::make_shared<TFileDialogsHelper>(std::shared_ptr<IPluginHost>(&host, [](IPluginHost*) {}),
                                                       std::make_shared<TStandInLocalization>(), Preferences, Dialogs);
    IDocument* document = Document(QStringLiteral("/pictures/a.png"));
    c.Prepare(*document->Data());
    // Filled beforehand with features no case expects together, so the check fails if the helper
    // adds to the old value and does not replace it.
    TPluginFeatures missing{F::Metadata, F::Impasto};
    // The upper-case extension here and the lower-case one below must find the same format.
    ASSERT_TRUE(helper->TryGetUnsupportedFormatFeatures(QStringLiteral("/out/b.PNG"), document, missing));
    EXPECT_EQ(missing.Bits(), c.Missing.Bits());
    EXPECT_EQ(helper->FormatSupportsDocument(QStringLiteral("/out/b.png"), document), c.Missing.IsEmpty());
  }
}

TEST_F(FileDialogsHelper, SixteenBitDocumentsNeedTheFeature) {
  AddSaveFormats();
  // Built by hand because Document makes RGB8 documents only.
  auto data = std::make_unique<TDocumentData>(QStringLiteral("deep.png"), 8, 8, 72, TZTKColorMode::RGB16, false,
                                              QString());
  data->Layer().NewBackground(QStringLiteral("Background"), {255, 255, 255}, {});
  TDataDocument document(1, std::move(data));
  TPluginFeatures missing;
  // The name matches through jpeg, the second extension of its format. That format offers no
  // features, and the single background needs none, so only the 16-bit mode is missing.
  ASSERT_TRUE(Helper->TryGetUnsupportedFormatFeatures(QStringLiteral("deep.jpeg"), &document, missing));
  EXPECT_EQ(missing.Bits(), TPluginFeatures{F::Mode16Bit}.Bits());
}

TEST_F(FileDialogsHelper, FormatsNoSaveFormatKnowsAreNotSupported) {
  AddSaveFormats();
  Host->AddFormat(TPluginKind::FileOpen, QStringLiteral("TIFF Image"), QStringLiteral("tif"));
  IDocument* document = Document(QStringLiteral("a.png"));
  // These are no extension, an empty one, one that can only be opened, an unknown one, and a dot
  // that belongs to the folder and not to the file name.
  for (const char* format : {"/out/b", "/out/b.", "/out/b.tif", "/out/b.gif", "/out.png/b"}) {
    SCOPED_TRACE(format);
    TPluginFeatures missing;
    EXPECT_FALSE(Helper->TryGetUnsupportedFormatFeatures(QString::fromUtf8(format), document, missing));
    EXPECT_FALSE(Helper->FormatSupportsDocument(QString::fromUtf8(format), document));
  }
}

TEST_F(FileDialogsHelper, InitialFoldersComeFromThePreferences) {
  EXPECT_EQ(Helper->GetOpenDialogInitialDir(), QString());
  Preferences->SetValue(TPreferencesEntry::DefaultOpenDir, QStringLiteral("/home/user/Open"));
  Preferences->SetValue(TPreferencesEntry::DefaultSaveDir, QStringLiteral("/home/user/Save"));
  EXPECT_EQ(Helper->GetOpenDialogInitialDir(), QStringLiteral("/home/user/Open"));
  EXPECT_EQ(Helper->GetSaveDialogInitialDir(), QStringLiteral("/home/user/Save"));
}

namespace {

// Creates the file if it is not there and leaves the content of an existing one as it is. The
// ASSERT returns from this function only, so the calling test goes on after a failure.
void Touch(const QString& fileName) {
  const int fd = ::open(QFile::encodeName(fileName).constData(), O_CREAT | O_WRONLY, 0644);
  ASSERT_GE(fd, 0);
  ::close(fd);
}

} // namespace

TEST_F(FileDialogsHelper, IterativeNamesTakeTheFirstFreeNumber) {
  QTemporaryDir dir;
  const QString folder = dir.path() + QLatin1Char('/');
  Touch(folder + QStringLiteral("art.vmd"));
  Touch(folder + QStringLiteral("art_1.vmd"));
  // Numbers 1 and 3 are taken, so the search must stop at the gap and answer 2, not continue after
  // the highest number.
  Touch(folder + QStringLiteral("art_3.vmd"));
  EXPECT_EQ(Helper->GetIterativeFileName(folder + QStringLiteral("art.vmd")), folder + QStringLiteral("art_2.vmd"));
  // A number already in the name is not counted up: picture_3 is treated as a plain name and gets
  // its own suffix.
  EXPECT_EQ(Helper->GetIterativeFileName(folder + QStringLiteral("picture_3.png")),
            folder + QStringLiteral("picture_3_1.png"));
  EXPECT_EQ(Helper->GetIterativeFileName(folder + QStringLiteral("notes")), folder + QStringLiteral("notes_1"));
  // The number goes before the last dot only, so a.b.png keeps a.b as its base name.
  EXPECT_EQ(Helper->GetIterativeFileName(folder + QStringLiteral("a.b.png")), folder + QStringLiteral("a.b_1.png"));
}

TEST_F(FileDialogsHelper, IterativeNameFailsWhenEveryNumberIsTaken) {
  QTemporaryDir dir;
  const QString folder = dir.path() + QLatin1Char('/');
  // Every number up to the limit is taken, which leaves the helper no name to answer.
  for (int n = 1; n <= TFileDialogsHelper::MaxIterativeNumber; ++n)
    Touch(folder + QStringLiteral("art_%1.vmd").arg(n));
  // A file numbered beyond the limit must neither affect the search nor be touched by it; its
  // existence is checked again at the end.
  Touch(folder + QStringLiteral("art_123456789.vmd"));
  try {
    Helper->GetIterativeFileName(folder + QStringLiteral("art.vmd"));
    // Reached only if the call returns a name; the expected way out is the exception.
    FAIL() << "a taken name was answered";
  } catch (const EIterativeFileNameError& e) {
    EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("art_99999.vmd"))) << e.what();
  }
  EXPECT_TRUE(QFile::exists(folder + QStringLiteral("art_123456789.vmd")));
}

// A plug-in's dialog through the real QFileDialog: its types, its folder, the chosen file.
TEST_F(FileDialogsHelper, APluginsFileDialogOffersItsTypesAndHandsBackTheChosenFile) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  Touch(dir.filePath(QStringLiteral("a.png")));
  TFileDialogRequest request;
  request.Title = QStringLiteral("Load texture");
  request.InitialDir = dir.path();
  request.Filter = QStringLiteral("Pictures|*.png|All|*.*");
  QStringList filters;
  QString title;
  // ShowFileDialog blocks until the dialog closes, so the steps that operate it are queued first
  // and run inside the dialog's own event loop.
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    filters = dialog->nameFilters();
    title = dialog->windowTitle();
    EXPECT_EQ(dialog->fileMode(), QFileDialog::ExistingFile);
    dialog->selectFile(dir.filePath(QStringLiteral("a.png")));
    // QFileDialog declares accept as protected while QDialog has it public, so the call goes
    // through the base class.
    static_cast<QDialog*>(dialog)->accept();
  });
  EXPECT_TRUE(Helper->ShowFileDialog(request));
  EXPECT_EQ(request.FileName, dir.filePath(QStringLiteral("a.png")));
  // Each pair of the bar-separated filter becomes one Qt name filter, with the pattern in brackets
  // after the description.
  EXPECT_EQ(filters, QStringList({QStringLiteral("Pictures (*.png)"), QStringLiteral("All (*.*)")}));
  EXPECT_EQ(title, QStringLiteral("Load texture"));

  request.Save = true;
  // A cancelled dialog must leave the request's file name alone, so a recognisable one is set
  // before the second run.
  request.FileName = QStringLiteral("kept.png");
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
    dialog->reject();
  });
  EXPECT_FALSE(Helper->ShowFileDialog(request));
  EXPECT_EQ(request.FileName, QStringLiteral("kept.png"));
}
