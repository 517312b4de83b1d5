// The standard brush variants the build writes into the installation's resource container: the
// variants the stylus's pen ends and the brush history start with are there, whole, in the
// current format, every shipped file reads back as written, and a new category starts with the
// installation's new-category picture.

#include "app/environment/Velmira.Folders.h"
#include "app/pen/Velmira.Stylus.h"
#include "app/services/Velmira.BrushHistory.h"
#include "core/Velmira.StandardResources.h"
#include "platform/Velmira.PreviewImaging.h"
#include "presets/Velmira.BrushLibrary.h"
#include "presets/Velmira.PresetPreviewGenerator.BrushCategory.h"
#include "presets/Velmira.BrushLibrary.Variant.XMLReader.h"
#include "presets/Velmira.BrushLibrary.Variant.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// Reads the container installed at GetStandardPath(), so these tests check the files the build
// shipped rather than samples of their own. Initialize must run before any lookup, and Release
// ends each test.
class StandardBrushes : public testing::Test {
protected:
  void SetUp() override { Resources->Initialize(GetStandardPath()); }
  void TearDown() override { Resources->Release(); }

  std::shared_ptr<TStandardResources> Resources = std::make_shared<TStandardResources>();
  // Joins category and name into a path such as "Pens/Round Pen.xml" below the standard brushes
  // folder. EXPECT is used because a gtest ASSERT cannot stand in a function that returns a value.
  std::shared_ptr<TBrushVariant> Load(const QString& category, const QString& name) {
    const QString fileName = QDir(GetStandardBrushesPath()).filePath(category + QLatin1Char('/') + name + ".xml");
    EXPECT_TRUE(Resources->Exists(fileName)) << fileName.toStdString();
    return TBrushVariant::CreateFromResource(fileName, true, {nullptr, Resources, QStringLiteral("0.1")});
  }
};

// The stylus and the brush history name their first variants by ID alone. One shipped file, Round
// Pen, has to satisfy both constants, so a new ID in that file or in either constant breaks the
// match.
TEST_F(StandardBrushes, TheStylusAndTheBrushHistoryFindTheirStartingVariants) {
  const auto pen = Load(QStringLiteral("Pens"), QStringLiteral("Round Pen"));
  EXPECT_EQ(pen->GetID(), TStylus::DefaultPenVariant);
  EXPECT_EQ(pen->GetID(), TBrushHistory::DefaultVariant);
  EXPECT_EQ(pen->GetName(), QStringLiteral("Round Pen"));
  EXPECT_EQ(pen->GetSettings().Size_Size, 12);
  EXPECT_EQ(pen->GetPresets(), (TBrushVariantPresets{BrushVariantDefaultCapturedId, QStringLiteral("Soft Round")}));

  const auto eraser = Load(QStringLiteral("Erasers"), QStringLiteral("Eraser"));
  EXPECT_EQ(eraser->GetID(), TStylus::DefaultEraserVariant);
  EXPECT_EQ(eraser->GetSettings().General_BrushMethod, 3);
  EXPECT_EQ(eraser->GetSettings().Opacity_Controller, TPaintCoreInputController::None);
}

TEST_F(StandardBrushes, EveryShippedVariantHoldsEveryItemOfTheCurrentFormat) {
  // Counts the files checked, since the loops would also pass if the folders were empty.
  int variants = 0;
  for (const QString& category : Resources->GetFolders(GetStandardBrushesPath()))
    for (const QString& file : Resources->GetFiles(category, QStringLiteral("*.xml"))) {
      SCOPED_TRACE(file.toStdString());
      const std::unique_ptr<TStream> stream = Resources->Load(file);
      ASSERT_TRUE(stream);
      TBrushVariantXMLReader reader(*stream);
      ASSERT_TRUE(reader.ReadFile());
      // A change of format means writing the shipped files anew and raising this number.
      EXPECT_EQ(reader.Version(), 10);
      // The reader has already moved through the stream, so the parser needs it rewound to see the
      // whole file.
      stream->Seek(0, TSeekOrigin::Beginning);
      const TBrushVariantXMLParser store(*stream);
      // The default "?" stands for an absent item: getting it back means that the file lacks that
      // entry, while an item stored with an empty value still passes.
      for (const TBrushVariantSettingItem& item : BrushVariantSettingItems())
        EXPECT_FALSE(store.ReadString(QString::fromLatin1(item.Entry), QString::fromLatin1(item.Item), QStringLiteral("?")) ==
                     QStringLiteral("?"))
            << item.Item;
      ++variants;
    }
  EXPECT_GE(variants, 3);
}

TEST_F(StandardBrushes, ANewCategoryShowsTheInstallationsNewCategoryPicture) {
  const QString shipped = GetNewBrushCategoryImageFileName();
  ASSERT_TRUE(Resources->Exists(shipped)) << shipped.toStdString();
  const std::unique_ptr<TStream> stream = Resources->Load(shipped);
  ASSERT_TRUE(stream);
  QByteArray bytes(int(stream->Size()), '\0');
  // The whole file is read, because the same bytes are compared with the user's copy below.
  ASSERT_EQ(stream->Read(bytes.data(), bytes.size()), bytes.size());
  ASSERT_TRUE(bytes.startsWith("\xFF\xD8\xFF")) << "a JPEG file";
  const auto imaging = std::make_shared<TPreviewImaging>();
  const TPresetPreviewBitmap picture = imaging->Decode(bytes);
  EXPECT_EQ(picture.Width, 64);
  EXPECT_EQ(picture.Height, 64);

  QTemporaryDir user;
  const QString userBrushes = user.filePath(QStringLiteral("Brushes"));
  // The user folder is a temporary one, so the new category's files stay out of the real settings.
  TBrushLibrary library(Resources, nullptr, {GetStandardBrushesPath(), userBrushes}, QStringLiteral("0.1"));
  ASSERT_NE(library.GetOrCreateCategory(QStringLiteral("Inks")), nullptr);
  // Creating "Inks" must leave the shipped picture as "Inks.jpg" in the user folder, byte for byte
  // and not encoded again.
  QFile copy(QDir(userBrushes).filePath(QStringLiteral("Inks.jpg")));
  ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
  EXPECT_EQ(copy.readAll(), bytes);
  const TPresetPreviewBitmap shown =
      TBrushCategoryPreviewGenerator(Resources, imaging, GetStandardBrushesPath(), userBrushes)
          .GetPreview(QStringLiteral("Inks"));
  // Equal pixels show that the preview of the new category comes from that picture.
  EXPECT_EQ(shown.Pixels, picture.Pixels);
}

} // namespace
