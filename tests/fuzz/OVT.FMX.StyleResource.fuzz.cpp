// Feeds arbitrary text to the reader of style resources. Damage raises the project's error; a
// resource that reads writes back as JSON that reads to the same palette and metrics, and
// yields a Qt palette.

#include "core/base/Core.Exception.h"
#include "ui/controls/OVT.FMX.StyleResource.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaEnum>

#include <cstdint>
#include <cstdlib>

namespace {

QByteArray Written(const TOVTStyleResource& resource) {
  QJsonArray palette;
  for (QRgb color : resource.Palette)
    palette.append(QStringLiteral("%1").arg(color, 8, 16, QLatin1Char('0')).toUpper());
  const QMetaEnum names = QMetaEnum::fromType<QStyle::PixelMetric>();
  QJsonObject metrics;
  for (auto it = resource.Metrics.begin(); it != resource.Metrics.end(); ++it)
    metrics.insert(QString::fromLatin1(names.valueToKey(it.key())), it.value());
  return QJsonDocument(QJsonObject{{QStringLiteral("palette"), palette}, {QStringLiteral("metrics"), metrics}})
      .toJson();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TOVTStyleResource resource;
  try {
    resource = ReadStyleResource(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
  } catch (const EVelmiraError&) {
    return 0;
  }
  const TOVTStyleResource again = ReadStyleResource(Written(resource));
  if (again.Palette != resource.Palette || again.Metrics != resource.Metrics)
    std::abort();
  if (StylePalette(resource.Palette).color(QPalette::Active, QPalette::Window) != QColor::fromRgba(resource.Palette[4]))
    std::abort();
  return 0;
}
