#pragma once
// The texts the tools show in the quick-info box: translated formats whose placeholders take
// the tools' values, and numbers as the user's locale writes them.

#include "core/contracts/Velmira.Interfaces.Localization.h"

#include <QString>

#include <cstdint>
#include <initializer_list>

// The translation of format with its placeholders ("%s", "%d") replaced by args in order; a
// placeholder without an argument stays as it is.
QString ToolText(const ILocalization& localization, const QString& format, std::initializer_list<QString> args);
// value with at most two decimals and no trailing zeros ("0.##"), in the user's locale and
// without group separators.
QString ToolNumberText(double value);
// The quick info of a dragged rectangle: "X: %d %s", "Y: %d %s", "W: %d %s" and "H: %d %s",
// each translated and filled with its value and the translated "pixels", joined by CR LF.
QString ToolPlaceSizeText(const ILocalization& localization, int64_t x, int64_t y, int64_t width, int64_t height);
