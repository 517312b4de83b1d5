#pragma once
// The fonts service: the installed font families and the styles each offers, for the text
// tool, its panels and plug-ins.

#include <QString>
#include <cstdint>
#include <initializer_list>

enum class TFontsManagerFontStyle : uint8_t { Regular, Bold, Italic, BoldItalic };

// A set of styles in one byte; bit n is style n.
class TFontsManagerFontStyles {
public:
  constexpr TFontsManagerFontStyles() = default;
  constexpr TFontsManagerFontStyles(std::initializer_list<TFontsManagerFontStyle> styles) {
    for (TFontsManagerFontStyle s : styles)
      Include(s);
  }
  constexpr void Include(TFontsManagerFontStyle s) { FBits |= uint8_t(1u << unsigned(s)); }
  constexpr bool Contains(TFontsManagerFontStyle s) const { return (FBits & (1u << unsigned(s))) != 0; }
  constexpr uint8_t Bits() const { return FBits; }
  constexpr bool operator==(const TFontsManagerFontStyles&) const = default;

private:
  uint8_t FBits = 0;
};

struct TFontsManagerFont {
  QString FaceName;                // the family name
  TFontsManagerFontStyles Styles;  // the styles for which the family has a face
};

class IFontsManager {
public:
  virtual ~IFontsManager();
  // Opens the font engine and chooses the default font; everything else needs it first.
  virtual void Initialize() = 0;
  virtual int32_t Count() = 0;
  // A name that is not listed raises EArgumentOutOfRange.
  virtual TFontsManagerFont GetFont(const QString& faceName) = 0;
  // Outside 0..Count-1 raises EArgumentOutOfRange.
  virtual TFontsManagerFont GetFont(int32_t index) = 0;
  // Names compare ignoring case; -1 when not listed.
  virtual int32_t IndexOf(const QString& faceName) = 0;
};
