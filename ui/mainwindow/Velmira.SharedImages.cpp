#include "ui/mainwindow/Velmira.SharedImages.h"

#include "core/Core.TypesRegistry.h"
#include "core/base/Core.Exception.h"
#include "ui/mainwindow/Velmira.ImageIndex.h"

#include <QFile>
#include <QImage>

void TSharedImages::LoadAboutImage(QImage& bitmap) {
  for (const TImageIndexEntry& entry : ReadImageIndex()) {
    if (entry.List != u"Picture" || entry.Name != u"About")
      continue;
    QFile stream(entry.Path);
    QImage picture;
    if (!stream.open(QIODevice::ReadOnly) || !picture.load(&stream, "BMP"))
      throw EVelmiraError(QStringLiteral("Cannot read the About picture"));
    bitmap = picture;
    return;
  }
  throw EVelmiraError(QStringLiteral("Cannot read the About picture"));
}

void RegisterSharedImagesTypes() { TTypesRegistry::Add<ISharedImages, TSharedImages>().AsSingleton(); }
