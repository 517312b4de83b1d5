#pragma once
// The four colour schemes of the program, their 32-colour theme palette, and the switch
// between them, which restyles every widget and announces itself through the messenger.

#include "core/contracts/Velmira.Interfaces.Messenger.h"

#include <QRgb>
#include <QString>

#include <cstdint>
#include <memory>

enum class TOVTFMXStyleType : uint8_t { SystemDefault = 0, Dark = 1, LightDark = 2, DarkLight = 3, Light = 4 };

// The style the program starts with, before the user's preference is applied.
constexpr TOVTFMXStyleType DefaultStyleType = TOVTFMXStyleType::Light;
constexpr int ThemeColorCount = 32;

// Sent after every successful switch, with the new type.
class TOVTFMXStyleTypeMessage : public TNotifyMessageOf<TOVTFMXStyleType> {
public:
  using TNotifyMessageOf::TNotifyMessageOf;
};

TOVTFMXStyleType GetStyleType();
// Switches the style; the same type again does nothing. A failed switch (missing or unreadable
// resource) changes nothing and sends nothing, so that a retry loads again. Never throws.
// Needs a QApplication.
void SetStyleType(TOVTFMXStyleType value);
// "Dark", "LightDark", "DarkLight", "Light", or the empty text for SystemDefault.
QString StyleTypeName();
QString StyleTypeName(TOVTFMXStyleType type);
// Entry index (0 to 31) of the current style's palette, as ARGB; opaque black for
// SystemDefault. Callers pass only 0 to 31; other indices answer opaque black.
QRgb ThemeColor(int index);
QRgb ThemeColor(TOVTFMXStyleType type, int index);

// Where the style resources "OVT<name>Style" are read from; the built-in resources by default.
void SetStyleResourceRoot(const QString& folder);
QString StyleResourceRoot();
// The messenger that receives the style message; none by default.
void SetStyleMessenger(std::shared_ptr<IMessenger> messenger);
