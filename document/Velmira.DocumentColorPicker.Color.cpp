/*
 * Stores one colour as raw bytes tagged with its depth, so pixel routines can work on Data
 * directly while the typed accessors check Mode before they copy. Create sets the mode, and Assign
 * then accepts only a value of that depth.
 */
#include "document/Velmira.DocumentColorPicker.Color.h"

#include "core/Core.InvalidOperation.h"

#include <cstring>

TDocumentColorPickerColor TDocumentColorPickerColor::Create(TZTKColorMode mode) {
  TDocumentColorPickerColor color;
  color.Mode = mode;
  return color;
}

void TDocumentColorPickerColor::Assign(const TColorRGBA8& color) {
  if (Mode != TZTKColorMode::RGB8) throw EInvalidOperation(QStringLiteral("Cannot assign RGB8 to RGB16"));
  // An 8-bit colour takes the first bytes of Data only; the rest keep what they held, which is
  // zero after Create or Clear.
  std::memcpy(Data.data(), &color, sizeof(color));
}

void TDocumentColorPickerColor::Assign(const TColorRGBA16& color) {
  if (Mode != TZTKColorMode::RGB16) throw EInvalidOperation(QStringLiteral("Cannot assign RGB16 to RGB8"));
  std::memcpy(Data.data(), &color, sizeof(color));
}

TColorRGBA8 TDocumentColorPickerColor::ToColorRGBA8() const {
  if (Mode != TZTKColorMode::RGB8) throw EInvalidOperation(QStringLiteral("Cannot convert RGB8 to RGB16"));
  TColorRGBA8 color;
  std::memcpy(&color, Data.data(), sizeof(color));
  return color;
}

TColorRGBA16 TDocumentColorPickerColor::ToColorRGBA16() const {
  if (Mode != TZTKColorMode::RGB16) throw EInvalidOperation(QStringLiteral("Cannot convert RGB16 to RGB8"));
  TColorRGBA16 color;
  std::memcpy(&color, Data.data(), sizeof(color));
  return color;
}

// Mode is looked at before converting, so neither conversion can raise here, and a colour without
// a mode counts as invisible.
bool TDocumentColorPickerColor::IsVisible() const {
  switch (Mode) {
    case TZTKColorMode::RGB8: return ToColorRGBA8().A != 0;
    case TZTKColorMode::RGB16: return ToColorRGBA16().A != 0;
    case TZTKColorMode::None: break;
  }
  return false;
}
