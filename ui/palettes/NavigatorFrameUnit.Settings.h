#pragma once
// The view box's colour and line width as the session keeps them: "Navigator.ViewBoxColor" as
// six hexadecimal digits red, green, blue, and "Navigator.ViewBoxLine" as "Thin" or "Thick".

#include "engine/base/ZTK.ColorTypes.h"
#include "ui/palettes/NavigatorFrameUnit.ViewBoxOverlay.h"

#include <QString>

#include <optional>

inline constexpr const char* NavigatorViewBoxColorKey = "Navigator.ViewBoxColor";
inline constexpr const char* NavigatorViewBoxLineKey = "Navigator.ViewBoxLine";

// Upper-case "RRGGBB".
QString FormatViewBoxColor(TColorRGB8 color);
// Exactly six characters, each pair a hexadecimal number; none otherwise.
std::optional<TColorRGB8> ParseViewBoxColor(const QString& text);
QString FormatViewBoxLineWidth(TViewBoxOverlayLineWidth width);
// "Thin" or "Thick" in any case; none for another text.
std::optional<TViewBoxOverlayLineWidth> ParseViewBoxLineWidth(const QString& text);
