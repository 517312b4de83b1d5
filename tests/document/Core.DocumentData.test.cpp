/*
 * A document object wraps an engine document and adds its own settings, statistics and file name.
 * The fixture tests check what construction sets up, when the shared counter of new documents
 * rises, and how resolution and color depth reach the engine side. The remaining tests exercise
 * the settings and statistics classes alone, without any document.
 */
#include "document/Core.DocumentData.h"

#include "tests/document/Core.DocumentTest.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class DocumentData : public TDocumentTest {};

}  // namespace

TEST_F(DocumentData, ANewDocumentIsEmptyAndOwnsItsEngineDocument) {
  TDocumentData doc(QStringLiteral("a.vmd"), 300, 200, 150, TZTKColorMode::RGB16, false, QStringLiteral("V 1"));
  // The engine document points back to its wrapper, so engine code can find the document it
  // belongs to.
  EXPECT_EQ(doc.Data().Owner(), &doc);
  EXPECT_EQ(doc.Width(), 300);
  EXPECT_EQ(doc.Height(), 200);
  EXPECT_EQ(doc.Dpi(), 150);
  EXPECT_EQ(doc.Mode(), TZTKColorMode::RGB16);
  EXPECT_EQ(doc.Bounds(), (TRect{0, 0, 300, 200}));
  EXPECT_EQ(doc.FileName(), QStringLiteral("a.vmd"));
  EXPECT_FALSE(doc.Modified());
  EXPECT_EQ(doc.Layer().Count(), 0);
  EXPECT_EQ(doc.Events().Count(), 0);
  EXPECT_EQ(doc.Selections().Count(), 0);
  EXPECT_FALSE(doc.Selection().IsPresent());
  EXPECT_FALSE(doc.PrintSettings().Valid());
  EXPECT_TRUE(doc.ToolSettings().Contents().IsEmpty());
  for (auto entry : {TStatisticsEntry::PixelLayerCount, TStatisticsEntry::GroupLayerCount,
                     TStatisticsEntry::TextLayerCount, TStatisticsEntry::SelectionCount})
    EXPECT_EQ(doc.Statistics().Get(entry), 0);
  // The second perspective point starts at the canvas's lower right corner, so it depends on the
  // constructor's size.
  EXPECT_EQ(doc.Grid().PerspectivePoint2(), (TPoint{300, 200}));
  EXPECT_EQ(doc.Data().UpdateCount(), 0);

  // A zero size is accepted here and gives empty bounds, unlike in a resize or scale, which refuse
  // it.
  TDocumentData none(QString(), 0, 0, 72, TZTKColorMode::RGB8, false, QString());
  EXPECT_EQ(none.Bounds(), (TRect{0, 0, 0, 0}));
}

TEST_F(DocumentData, UntitledCounterRisesOnlyForNewNamesWithoutAFile) {
  QTemporaryDir dir;
  const QString existing = dir.filePath(QStringLiteral("existing.vmd"));
  QFile file(existing);
  // Opening for writing and closing again is enough to put an empty file on disk.
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  const QString dangling = dir.filePath(QStringLiteral("dangling.vmd"));
  // The link's target is not created, so the link exists in the folder but leads to no file.
  ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("gone.vmd")), dangling));
  struct Case {
    QString name;
    bool update;
    int32_t rise;
  };
  // A rise needs both the update flag and a name behind which no file exists. The dangling link
  // counts as having none, so it raises the counter like a plain untitled name.
  const Case cases[] = {{QStringLiteral("Untitled 1"), false, 0},
                        {existing, true, 0},
                        {QStringLiteral("Untitled 1"), true, 1},
                        {dangling, true, 1}};
  for (const Case& c : cases) {
    // The counter is static and other tests raise it too, so only the difference is compared.
    const int32_t before = TDocumentData::NewCount();
    TDocumentData doc(c.name, 10, 10, 72, TZTKColorMode::RGB8, c.update, QString());
    EXPECT_EQ(TDocumentData::NewCount(), before + c.rise) << c.name.toStdString();
  }
}

TEST_F(DocumentData, DpiAdjustsTheEngineDocumentOnlyWhenItChanges) {
  TDocumentData& doc = NewDocument();
  int adjusts = 0;
  // Counts the engine's adjust callbacks, which tells a real change apart from setting the same
  // value again.
  doc.Data().OnAdjust = [&](TZTKDocument&) { ++adjusts; };
  doc.SetDpi(72);
  EXPECT_EQ(adjusts, 0);
  doc.SetDpi(300);
  EXPECT_EQ(adjusts, 1);
  EXPECT_EQ(doc.Dpi(), 300);
  // A new resolution leaves the pixel size alone.
  EXPECT_EQ(doc.Width(), 200);
  EXPECT_EQ(doc.Data().UpdateCount(), 0);
}

TEST_F(DocumentData, ToColorFormatUsesTheDocumentDepth) {
  struct Case {
    TZTKColorMode mode;
    TZTKColorFormat in, out;
  };
  // The channel layout comes from the argument and the depth from the document: RGBA16 in an RGB8
  // document gives RGBA8, and Impasto8 in an RGB16 one gives Impasto16. If either the format or
  // the document's mode is None, so is the result.
  const Case cases[] = {{TZTKColorMode::RGB8, TZTKColorFormat::RGBA16, TZTKColorFormat::RGBA8},
                        {TZTKColorMode::RGB16, TZTKColorFormat::Impasto8, TZTKColorFormat::Impasto16},
                        {TZTKColorMode::RGB16, TZTKColorFormat::None, TZTKColorFormat::None},
                        {TZTKColorMode::None, TZTKColorFormat::RGB8, TZTKColorFormat::None}};
  for (const Case& c : cases) EXPECT_EQ(NewDocument(10, 10, c.mode).ToColorFormat(c.in), c.out);
}

TEST(DocumentDataSettings, ToolSettingsMarkWhatTheDocumentCarries) {
  TDocumentDataToolSettings settings;
  settings.SetPerspectiveGridCustomized(true);
  EXPECT_TRUE(settings.Contents().Contains(TDocumentDataToolSettingsContent::PerspectiveGrid));
  // The grid's mark follows the flag and is removed again when it is cleared.
  settings.SetPerspectiveGridCustomized(false);
  EXPECT_TRUE(settings.Contents().IsEmpty());
  // Calling the setter is what marks the mirror as carried, even when the mode is None, so a
  // stored "no mirror" differs from no setting.
  settings.SetBrushMirrorMode(TPaintCoreMirrorMode::None);
  EXPECT_EQ(settings.Contents(), TDocumentDataToolSettingsContents{TDocumentDataToolSettingsContent::BrushMirror});
  settings.SetBrushMirrorCenter({5, 6});
  EXPECT_EQ(settings.BrushMirrorCenter(), (TPoint{5, 6}));
}

TEST(DocumentDataSettings, PrintSettingsDefaultsAndAssign) {
  TDocumentDataPrintSettings settings;
  // A fresh object already has usable values but stays invalid until something such as SetDefaults
  // marks it.
  EXPECT_FALSE(settings.Valid());
  EXPECT_EQ(settings.Scale(), 100);
  EXPECT_TRUE(settings.Options().IsEmpty());
  EXPECT_EQ(settings.Background(), (TColorRGB8{255, 255, 255}));
  settings.SetDefaults();
  EXPECT_TRUE(settings.Valid());
  EXPECT_EQ(settings.Options(), (TDocumentDataPrintSettingsOptions{TDocumentDataPrintSettingsOption::Center,
                                                                   TDocumentDataPrintSettingsOption::FitToPaper}));
  settings.SetScale(50);
  settings.SetPosition({3, 4});
  TDocumentDataPrintSettings copy;
  copy.Assign(&settings);
  // Assigning null leaves the earlier copy untouched instead of resetting it.
  copy.Assign(nullptr);
  EXPECT_TRUE(copy.Valid());
  EXPECT_EQ(copy.Scale(), 50);
  EXPECT_EQ(copy.Position(), (TPoint{3, 4}));
  EXPECT_EQ(copy.Options(), settings.Options());
}

TEST(DocumentDataSettings, StatisticsOnlyGrow) {
  TDocumentDataStatistics statistics;
  statistics.Increment(TStatisticsEntry::TextLayerCount);
  statistics.Increment(TStatisticsEntry::TextLayerCount);
  statistics.Increment(TStatisticsEntry::SelectionCount);
  EXPECT_EQ(statistics.TextLayerCount(), 2);
  EXPECT_EQ(statistics.SelectionCount(), 1);
  // Entries count separately, so raising two of them leaves the pixel layer count at zero.
  EXPECT_EQ(statistics.PixelLayerCount(), 0);
}
