#include "ui/mainwindow/Velmira.SharedImages.h"

#include "core/Core.TypesRegistry.h"
#include "core/base/Core.Exception.h"
#include "ui/mainwindow/Velmira.ImageIndex.h"

#include <QFile>
#include <QImage>
#include <QImageReader>

void TSharedImages::LoadAboutImage(QImage& bitmap) {
  for (const TImageIndexEntry& entry : ReadImageIndex()) {
    if (entry.List != u"Picture" || entry.Name != u"About")
      continue;
    QFile stream(entry.Path);
    if (!stream.open(QIODevice::ReadOnly))
      throw EVelmiraError(QStringLiteral("Cannot read the About picture"));
    // Read as a bitmap only: guessing the format would load every image format plug-in
    // while the start-up window waits for this picture.
    QImageReader reader(&stream, "bmp");
    reader.setAutoDetectImageFormat(false);
    const QImage picture = reader.read();
    if (picture.isNull())
      throw EVelmiraError(QStringLiteral("Cannot read the About picture"));
    bitmap = picture;
    return;
  }
  throw EVelmiraError(QStringLiteral("Cannot read the About picture"));
}

void RegisterSharedImagesTypes() { TTypesRegistry::Add<ISharedImages, TSharedImages>().AsSingleton(); }
