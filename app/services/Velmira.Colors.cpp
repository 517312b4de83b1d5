#include "app/services/Velmira.Colors.h"

#include "app/settings/Velmira.Preferences.h"
#include "core/Core.TypesRegistry.h"

#include <utility>

namespace {

const QString ForegroundKey = QStringLiteral("Foreground");
const QString BackgroundKey = QStringLiteral("Background");
const QString CloneModeKey = QStringLiteral("CloneMode");

// The platform's lenient Boolean reading: true and false by name in any case, or a number
// (0 is false, any other true).
bool ParseBoolean(const QString& text, bool& value) {
  const QString trimmed = text.trimmed();
  if (trimmed.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0) {
    value = true;
    return true;
  }
  if (trimmed.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) {
    value = false;
    return true;
  }
  bool ok = false;
  const double number = trimmed.toDouble(&ok);
  if (ok)
    value = number != 0;
  return ok;
}

void LoadColor(const TSessionValues& values, const QString& key, TColorRGB8& color) {
  auto it = values.find(key);
  if (it != values.end())
    HexToColor(it->second, color);
}

} // namespace

// The preferences keep colours in the same form.
QString ColorToHex(TColorRGB8 color) { return FromColorRGB8(color).AsText(); }

bool HexToColor(const QString& text, TColorRGB8& color) {
  try {
    color = AsColorRGB8(TVariantValue(text));
    return true;
  } catch (const EConvertError&) {
    return false;
  }
}

TColors::TColors(std::shared_ptr<IMessenger> messenger) : FMessenger(std::move(messenger)) {}

bool TColors::LoadSession(const TSessionValues& values) {
  LoadColor(values, ForegroundKey, FForegroundColor);
  LoadColor(values, BackgroundKey, FBackgroundColor);
  auto it = values.find(CloneModeKey);
  if (it != values.end())
    ParseBoolean(it->second, FCloneMode);
  return true;
}

bool TColors::SaveSession(TSessionValues& values) {
  values[ForegroundKey] = ColorToHex(FForegroundColor);
  values[BackgroundKey] = ColorToHex(FBackgroundColor);
  values[CloneModeKey] = FCloneMode ? QStringLiteral("-1") : QStringLiteral("0");
  return true;
}

void TColors::SetForegroundColor(TColorRGB8 color) {
  if (color == FForegroundColor)
    return;
  FForegroundColor = color;
  FMessenger->SendMessage(this, TColorsColorChanged());
}

void TColors::SetBackgroundColor(TColorRGB8 color) {
  if (color == FBackgroundColor)
    return;
  FBackgroundColor = color;
  FMessenger->SendMessage(this, TColorsColorChanged());
}

TColorRGB8 TColors::GetActiveColor() {
  return FActive == TActiveColor::Foreground ? FForegroundColor : FBackgroundColor;
}

void TColors::SetActiveColor(TColorRGB8 color) {
  if (FActive == TActiveColor::Foreground)
    SetForegroundColor(color);
  else
    SetBackgroundColor(color);
}

void TColors::SetActive(TActiveColor active) {
  if (active == FActive)
    return;
  FActive = active;
  FMessenger->SendMessage(this, TColorsActiveChanged());
}

void TColors::SetCloneMode(bool enabled) {
  if (enabled == FCloneMode)
    return;
  FCloneMode = enabled;
  FMessenger->SendMessage(this, TColorsCloneModeChanged());
}

void TColors::SwapColors() {
  std::swap(FForegroundColor, FBackgroundColor);
  FMessenger->SendMessage(this, TColorsColorChanged());
}

void TColors::DefaultColors() {
  const TColorRGB8 black{0, 0, 0}, white{255, 255, 255};
  if (FForegroundColor == black && FBackgroundColor == white)
    return;
  FForegroundColor = black;
  FBackgroundColor = white;
  FMessenger->SendMessage(this, TColorsColorChanged());
}

void RegisterColorsTypes() { TTypesRegistry::Add<IColors, TColors>().AsSingleton(); }
