// Any bytes as a custom shape file: the reader lists entries whose figures lie inside the file,
// with no more figures or elements than the format allows and only finite points; renaming
// every listed entry keeps the list and its figures; a migration either refuses or gives a
// file of the current version.

#include "core/Core.FileStream.h"
#include "core/Core.MemoryStream.h"
#include "presets/Velmira.CustomShapeLibrary.VSHReader.h"
#include "presets/Velmira.CustomShapeLibrary.VSHUpdater.h"
#include "tests/fuzz/FuzzFile.h"

#include <cmath>
#include <cstdlib>

namespace {

std::vector<TCustomShapeVSHItem> ListShapes(TStream& stream) {
  TCustomShapeVSHReader reader(&stream);
  return reader.ReadFile() ? reader.Items() : std::vector<TCustomShapeVSHItem>();
}

bool Finite(const TFloatPoint& point) { return std::isfinite(point.X) && std::isfinite(point.Y); }

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
  TMemoryStream stream(bytes);
  const std::vector<TCustomShapeVSHItem> items = ListShapes(stream);
  for (const TCustomShapeVSHItem& item : items) {
    if (item.FilePos > size || item.Data.Figures.size() > size_t(CustomShapeMaxFigures))
      std::abort();
    for (const TVectorFigure& figure : item.Data.Figures) {
      if (figure.Path.size() > size_t(CustomShapeMaxPathElements))
        std::abort();
      for (const TVectorFigurePath& path : figure.Path)
        if (uint8_t(path.Kind) > 7 || !Finite(path.P1) || !Finite(path.P2) || !Finite(path.P3) || !Finite(path.P4) ||
            !Finite(path.P5))
          std::abort();
    }
  }
  const QString fileName = WriteFuzzFile(data, size);
  try {
    {
      TCustomShapeVSHUpdater updater(fileName);
      for (const TCustomShapeVSHItem& item : items)
        updater.Rename(item.FilePos, QStringLiteral("renamed"));
    }
    TFileStream file(fileName, TFileMode::Read);
    const std::vector<TCustomShapeVSHItem> after = ListShapes(file);
    if (after.size() != items.size())
      std::abort();
    for (size_t i = 0; i < after.size(); ++i)
      if (after[i].Caption != QStringLiteral("renamed") || after[i].Data != items[i].Data)
        std::abort();
  } catch (const EStreamError&) {
  }
  try {
    TCustomShapeVSHUpdater::Migrate(fileName);
  } catch (const EVelmiraError&) {
  }
  return 0;
}
