/*
 * Parses a JSON style description into 32 colours and a set of pixel metrics, and maps such
 * colours onto a Qt palette. Reading is strict: a wrong colour count, a malformed colour or an
 * unknown metric throws, so the caller never gets a half-filled resource.
 */
#include "ui/controls/OVT.FMX.StyleResource.h"

#include "core/base/Core.Exception.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaEnum>

namespace {

// Pixel metrics beyond this are certainly damage, not a style's choice.
constexpr int MaxMetric = 256;

// Eight hex digits, alpha first: "80FF0000" is half-transparent red. A value that isn't a string
// reads as empty text and is rejected too.
QRgb ReadColor(const QJsonValue& value) {
  bool ok = false;
  const QString text = value.toString();
  const uint argb = text.size() == 8 ? text.toUInt(&ok, 16) : 0;
  if (!ok) {
    throw EVelmiraError(QStringLiteral("Invalid style colour: %1").arg(text));
  }
  return argb;
}

// Active and Disabled are indexes into the 32 theme colours, so they must stay between 0 and 31.
struct TRoleEntry {
  QPalette::ColorRole Role;
  int Active;
  int Disabled;
};

// The style template: buttons, edits and panels on entry 0, windows on 4, text on 5, lists
// on 18, selections on 17, disabled text on 7.
constexpr TRoleEntry RoleEntries[] = {
    {QPalette::Window, 4, 4},         {QPalette::WindowText, 5, 7},     {QPalette::Base, 0, 4},
    {QPalette::AlternateBase, 4, 4},  {QPalette::ToolTipBase, 4, 4},    {QPalette::ToolTipText, 5, 7},
    {QPalette::PlaceholderText, 7, 7}, {QPalette::Text, 5, 7},          {QPalette::Button, 0, 4},
    {QPalette::ButtonText, 5, 7},     {QPalette::BrightText, 14, 14},   {QPalette::Light, 0, 0},
    {QPalette::Midlight, 1, 1},       {QPalette::Mid, 1, 1},            {QPalette::Dark, 26, 26},
    {QPalette::Shadow, 29, 29},       {QPalette::Highlight, 17, 17},    {QPalette::HighlightedText, 5, 7},
    {QPalette::Link, 5, 7},           {QPalette::LinkVisited, 5, 7},
};

} // namespace

TOVTStyleResource ReadStyleResource(const QByteArray& text) {
  QJsonParseError error{};
  const QJsonDocument document = QJsonDocument::fromJson(text, &error);
  if (error.error != QJsonParseError::NoError || !document.isObject()) {
    throw EVelmiraError(QStringLiteral("Unreadable style resource: %1").arg(error.errorString()));
  }
  const QJsonObject root = document.object();
  // A missing or mistyped palette becomes an empty array and fails the size check below.
  const QJsonArray palette = root.value(QStringLiteral("palette")).toArray();
  TOVTStyleResource resource;
  if (palette.size() != static_cast<qsizetype>(resource.Palette.size())) {
    throw EVelmiraError(QStringLiteral("A style resource needs 32 palette colours, not %1").arg(palette.size()));
  }
  for (qsizetype i = 0; i < palette.size(); ++i) {
    resource.Palette[static_cast<size_t>(i)] = ReadColor(palette.at(i));
  }
  // Metric keys are matched against Qt's own enumerator names, such as "PM_ButtonMargin".
  const QMetaEnum metricNames = QMetaEnum::fromType<QStyle::PixelMetric>();
  // Metrics are optional: without them the loop doesn't run.
  const QJsonObject metrics = root.value(QStringLiteral("metrics")).toObject();
  for (auto it = metrics.begin(); it != metrics.end(); ++it) {
    bool known = false;
    const int metric = metricNames.keyToValue(it.key().toLatin1().constData(), &known);
    // Anything that isn't a whole number turns into -1 and fails the range check, which accepts 0
    // to 256.
    const int value = it.value().toInt(-1);
    if (!known || value < 0 || value > MaxMetric) {
      throw EVelmiraError(QStringLiteral("Invalid style metric: %1").arg(it.key()));
    }
    resource.Metrics.insert(static_cast<QStyle::PixelMetric>(metric), value);
  }
  return resource;
}

QPalette StylePalette(const std::array<QRgb, 32>& theme) {
  QPalette palette;
  for (const TRoleEntry& entry : RoleEntries) {
    const QColor active = QColor::fromRgba(theme[static_cast<size_t>(entry.Active)]);
    palette.setColor(QPalette::Active, entry.Role, active);
    // Inactive windows look like active ones; only the disabled group differs, as with WindowText,
    // which takes entry 5 normally and 7 when disabled.
    palette.setColor(QPalette::Inactive, entry.Role, active);
    palette.setColor(QPalette::Disabled, entry.Role, QColor::fromRgba(theme[static_cast<size_t>(entry.Disabled)]));
  }
  return palette;
}
