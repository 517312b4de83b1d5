#pragma once
// The fixed brushes of the eraser and the stamp: a round brush of the engine's Circular type
// shaped by a profile (Soft, Hard, Square), a size, an opacity and whether pen pressure drives
// size and opacity. The settings are written on the main thread (option panel, resize
// gesture, session, reset) and read whole by the stroke thread at a stroke's start, so each is
// an atomic value. They are kept in the session under "<tool>.<setting>"; a missing or
// unreadable value leaves its setting as it is.

#include "core/contracts/Velmira.Interfaces.SessionStore.h"
#include "paintcore/Core.PaintCore.BrushSettings.h"
#include "tools/Velmira.Tools.Painting.SessionValues.h"

#include <QString>

#include <array>
#include <atomic>
#include <cstdint>

inline const std::array<QString, 3> PaintingToolProfileNames{QStringLiteral("Soft"), QStringLiteral("Hard"),
                                                             QStringLiteral("Square")};

// The brush record of a fixed brush: profile ordinal 0 Soft (profile Soft, circle), 1 Hard
// (PixelEdge, circle), 2 Square (Flat, square); spacing 25 without a minimum, no angle range,
// impasto removed by the Delete method; the rest the record's defaults.
TPaintCoreBrushSettings PaintingToolFixedBrush(uint8_t profile, uint16_t size, bool sizePressure, uint8_t opacity,
                                               bool opacityPressure);

// TProfile is an enumeration in the order Soft, Hard, Square.
template <class TProfile>
class TPaintingToolFixedBrushSettings {
public:
  // prefix: the tool's session name and a dot, "Eraser." or "Stamp.".
  explicit TPaintingToolFixedBrushSettings(QString prefix) : FPrefix(std::move(prefix)) {}

  TProfile GetProfile() const { return FProfile; }
  void SetProfile(TProfile value) { FProfile = value; }
  uint16_t GetSize() const { return FSize; }
  void SetSize(uint16_t value) { FSize = value; }
  bool GetSizePressure() const { return FSizePressure; }
  void SetSizePressure(bool value) { FSizePressure = value; }
  uint8_t GetOpacity() const { return FOpacity; }
  void SetOpacity(uint8_t value) { FOpacity = value; }
  bool GetOpacityPressure() const { return FOpacityPressure; }
  void SetOpacityPressure(bool value) { FOpacityPressure = value; }

  TPaintCoreBrushSettings BrushSettings() const {
    return PaintingToolFixedBrush(uint8_t(GetProfile()), GetSize(), GetSizePressure(), GetOpacity(),
                                  GetOpacityPressure());
  }

protected:
  // The five shared values, in the order they are read.
  void LoadCommon(const TSessionValues& values) {
    ReadSessionValue(values, Key("Profile"),
                     [](const QString& t) { return SessionEnumeration<TProfile>(PaintingToolProfileNames, t); },
                     [this](TProfile v) { SetProfile(v); });
    ReadSessionValue(values, Key("Size"), [](const QString& t) { return SessionNumber(t, 65535); },
                     [this](uint32_t v) { SetSize(uint16_t(v)); });
    ReadSessionValue(values, Key("SizePressure"), SessionBoolean, [this](bool v) { SetSizePressure(v); });
    ReadSessionValue(values, Key("Opacity"), [](const QString& t) { return SessionNumber(t, 255); },
                     [this](uint32_t v) { SetOpacity(uint8_t(v)); });
    ReadSessionValue(values, Key("OpacityPressure"), SessionBoolean, [this](bool v) { SetOpacityPressure(v); });
  }
  void SaveCommon(TSessionValues& values) const {
    values[Key("Profile")] = PaintingToolProfileNames.at(std::size_t(GetProfile()));
    values[Key("Size")] = QString::number(GetSize());
    values[Key("SizePressure")] = SessionBooleanText(GetSizePressure());
    values[Key("Opacity")] = QString::number(GetOpacity());
    values[Key("OpacityPressure")] = SessionBooleanText(GetOpacityPressure());
  }
  QString Key(const char* setting) const { return FPrefix + QLatin1String(setting); }

private:
  QString FPrefix;
  std::atomic<TProfile> FProfile{TProfile(0)};
  std::atomic<uint16_t> FSize{20};
  std::atomic<bool> FSizePressure{true};
  std::atomic<uint8_t> FOpacity{100};
  std::atomic<bool> FOpacityPressure{true};
};
