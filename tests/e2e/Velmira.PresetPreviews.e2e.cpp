// The tools palette's four preset boxes in the real program show the pictures of the Standard
// presets they hold, and the Standard brush categories have pictures of their own; the next
// start shows the same pictures read from the preview cache, which it leaves as it found it.

#include "app/environment/Velmira.Folders.h"
#include "core/contracts/Velmira.Interfaces.BrushLibrary.h"
#include "core/contracts/Velmira.Interfaces.PresetPreview.h"
#include "tests/e2e/Velmira.E2E.Kit.h"
#include "ui/controls/OVT.FMX.PresetComboBox.h"
#include "ui/palettes/Velmira.Palettes.PresetPreview.h"

#include <QApplication>
#include <QCryptographicHash>

namespace {

constexpr const char* PresetBoxNames[] = {"TextureBox", "CapturedBox", "ImagestampBox", "GradientBox"};

// The tools palette's box of that name: option frames have boxes of the same names.
TOVTCustomPresetComboBox* PresetBox(const char* name) {
  for (QWidget* widget : QApplication::allWidgets())
    if (widget->objectName() == QLatin1String("TToolsFrame"))
      return widget->findChild<TOVTCustomPresetComboBox*>(QString::fromLatin1(name));
  return nullptr;
}

// A picture of more than one colour: a placeholder's lines on its fill are two, a preset's
// picture many.
bool ShowsAPicture(const QImage& image) {
  if (image.isNull())
    return false;
  QSet<QRgb> colours;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      colours.insert(image.pixel(x, y));
  return colours.size() > 2;
}

bool AllBoxesShowPictures() {
  for (const char* name : PresetBoxNames) {
    TOVTCustomPresetComboBox* box = PresetBox(name);
    if (!box || !box->isVisible() || !ShowsAPicture(box->PreviewImage()))
      return false;
  }
  return true;
}

QString SavedPicture(const TRoot& root, const char* name) {
  return root.In("tmp") + QStringLiteral("/%1.png").arg(QString::fromLatin1(name));
}

QByteArray CacheDigest() {
  QFile file(GetPreviewCachePath());
  if (!file.open(QIODevice::ReadOnly))
    return {};
  return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

// The first start: the boxes show pictures, which are kept for the next start.
[[noreturn]] void RunFirstStart(const TRoot& root) {
  root.Apply();
  const std::vector<TRoadStep> steps{
      {"the main window is ready", {}, MainWindowReady, {}, 3000, 120000},
      {"the four preset boxes show their presets", {},
       [&root] {
         if (!AllBoxesShowPictures())
           return false;
         for (const char* name : PresetBoxNames)
           PresetBox(name)->PreviewImage().convertToFormat(QImage::Format_ARGB32).save(SavedPicture(root, name));
         return true;
       }},
      {"every Standard brush category has its picture", {},
       [] {
         const auto categories = Service<IBrushLibrary>()->Categories();
         if (categories.empty())
           FailRoad("every Standard brush category has its picture", QStringLiteral("the library has none"));
         for (const auto& category : categories) {
           const QImage picture = PresetPreviewImage(
               Service<IPresetPreview>()->GetBrushCategoryPreview(category->Id(), TPreviewSettings::Default()));
           if (!ShowsAPicture(picture))
             FailRoad("every Standard brush category has its picture",
                      QStringLiteral("%1 shows the placeholder").arg(category->GetName()));
         }
         return true;
       }},
      FileExit(),
  };
  const auto [code, at] = WalkRoad(steps);
  const bool cached = QFileInfo(GetPreviewCachePath()).size() > 8;
  std::fprintf(stderr, "code %d step %s cached %d\n", code, at, int(cached));
  std::_Exit(code == 0 && cached ? 0 : 3);
}

// The next start: the same pictures, and the cache file untouched.
[[noreturn]] void RunSecondStart(const TRoot& root) {
  root.Apply();
  const QByteArray before = CacheDigest();
  bool same = false;
  const std::vector<TRoadStep> steps{
      {"the main window is ready", {}, MainWindowReady, {}, 3000, 120000},
      {"the four preset boxes show the same pictures", {},
       [&] {
         if (!AllBoxesShowPictures())
           return false;
         same = true;
         for (const char* name : PresetBoxNames) {
           const QImage shown = PresetBox(name)->PreviewImage().convertToFormat(QImage::Format_ARGB32);
           if (shown != QImage(SavedPicture(root, name)).convertToFormat(QImage::Format_ARGB32)) {
             std::fprintf(stderr, "%s shows another picture\n", name);
             same = false;
           }
         }
         return true;
       }},
      FileExit(),
  };
  const auto [code, at] = WalkRoad(steps);
  const bool untouched = !before.isEmpty() && CacheDigest() == before;
  std::fprintf(stderr, "code %d step %s same %d untouched %d\n", code, at, int(same), int(untouched));
  std::_Exit(code == 0 && same && untouched ? 0 : 3);
}

} // namespace

TEST(PresetPreviews, TheToolsPalettesBoxesShowTheirPresetsAndTheNextStartReadsThemFromTheCache) {
  const TSharedRoot shared("VELMIRA_E2E_PRESET_PREVIEWS_ROOT");
  const TRoot root = shared.Root();
  EXPECT_EXIT(RunFirstStart(root), ::testing::ExitedWithCode(0), "code 0 step Exit cached 1");
  EXPECT_EXIT(RunSecondStart(root), ::testing::ExitedWithCode(0), "code 0 step Exit same 1 untouched 1");
}
