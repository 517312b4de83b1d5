#include "presets/Velmira.PresetPreviewGenerator.BrushCategory.h"

#include "core/Core.Stream.h"

#include <QByteArray>
#include <QDir>

#include <exception>

namespace {

// A category picture larger than this is no picture: it would only be scaled down to an icon.
constexpr int64_t BrushCategoryImageMaxBytes = 64 * 1024 * 1024;

} // namespace

TBrushCategoryPreviewGenerator::TBrushCategoryPreviewGenerator(std::shared_ptr<IStandardResources> resources,
                                                               std::shared_ptr<IPreviewImaging> imaging,
                                                               QString standardFolder, QString userFolder)
    : FResources(std::move(resources)), FImaging(std::move(imaging)), FStandardFolder(std::move(standardFolder)),
      FUserFolder(std::move(userFolder)) {}

QString TBrushCategoryPreviewGenerator::ImageFileOf(const QString& categoryName) const {
  // A name that could leave the brushes folder names no picture.
  if (!FResources || categoryName.isEmpty() || categoryName.contains(QLatin1Char('/')) ||
      categoryName.contains(QLatin1Char('\\')) || categoryName == QLatin1String("..") ||
      categoryName == QLatin1String("."))
    return {};
  for (const char* extension : {".jpg", ".jpeg", ".png"})
    for (const QString& folder : {FStandardFolder, FUserFolder}) {
      if (folder.isEmpty())
        continue;
      const QString fileName = QDir(folder).filePath(categoryName + QLatin1String(extension));
      if (FResources->Exists(fileName))
        return fileName;
    }
  return {};
}

TPresetPreviewBitmap TBrushCategoryPreviewGenerator::GetPreview(const QString& categoryName) const {
  const QString fileName = ImageFileOf(categoryName);
  if (fileName.isEmpty() || !FImaging)
    return {};
  try {
    const std::unique_ptr<TStream> stream = FResources->Load(fileName);
    if (!stream)
      return {};
    const int64_t size = stream->Size();
    if (size <= 0 || size > BrushCategoryImageMaxBytes)
      return {};
    QByteArray data(qsizetype(size), Qt::Uninitialized);
    stream->ReadBuffer(data.data(), size);
    return FImaging->Decode(data);
  } catch (const std::exception&) {
    // A file that cannot be read shows the placeholder like a missing one.
    return {};
  }
}
