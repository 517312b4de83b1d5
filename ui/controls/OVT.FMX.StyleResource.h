#pragma once
// A style resource "OVT<name>Style": the theme palette put into the style template and the
// template's metrics, as JSON: {"palette": [32 × "AARRGGBB"], "metrics": {"PM_…": n}}.

#include <QByteArray>
#include <QHash>
#include <QPalette>
#include <QRgb>
#include <QStyle>

#include <array>

struct TOVTStyleResource {
  std::array<QRgb, 32> Palette{};
  QHash<QStyle::PixelMetric, int> Metrics;
};

// Throws EVelmiraError naming the fault when the text is not a complete resource.
TOVTStyleResource ReadStyleResource(const QByteArray& text);
// The Qt palette of the style template: which theme entry colours which role.
QPalette StylePalette(const std::array<QRgb, 32>& theme);
