#pragma once
// The checkerboard under transparent pixels: the user's choice of square size and colours,
// read from the preferences, and the fills of back buffers and Qt images with it.

#include "core/base/Core.Exception.h"
#include "core/contracts/Velmira.Interfaces.Preferences.h"
#include "engine/base/ZTK.ColorTypes.h"

#include <QImage>
#include <QString>
#include <QVariant>

#include <cstdint>

class TZTKBackBuffer;

enum class TTransparencyGridSize : uint8_t { None, Small, Default, Large };
enum class TTransparencyGridColor : uint8_t { Light, Medium, Dark };

// The first and the second checkerboard colour; the square at the origin has the first.
struct TTransparencyGridColors {
  TColorRGB8 First, Second;
  friend bool operator==(const TTransparencyGridColors&, const TTransparencyGridColors&) = default;
};

// What the grid needs of the preferences service: the stored value of the entries
// TransparencyGridSize and TransparencyGridColor, which convert to value names.
class ITransparencyGridPreferences {
public:
  virtual ~ITransparencyGridPreferences();
  virtual QVariant GetValue(TPreferencesEntry entry) const = 0;
};

// Names of the values, as the preferences store them.
class TTransparencyGridSizeHelper {
public:
  // The value of a name, compared without regard to case; raises EVelmiraError for others.
  static TTransparencyGridSize FromString(const QString& name);
  static QString ToString(TTransparencyGridSize value);
};

class TTransparencyGridColorHelper {
public:
  static TTransparencyGridColor FromString(const QString& name);
  static QString ToString(TTransparencyGridColor value);
};

// The value named by text; fallback for an empty text, an unknown name or any error.
TTransparencyGridSize StrToTransparencyGridSize(const QString& text, TTransparencyGridSize fallback);
TTransparencyGridColor StrToTransparencyGridColor(const QString& text, TTransparencyGridColor fallback);
// A stored preference value as a choice: defaults Default and Light.
TTransparencyGridSize AsTransparencyGridSize(const QVariant& value);
TTransparencyGridColor AsTransparencyGridColor(const QVariant& value);

// The colour pair of a choice; values other than Medium and Dark give the Light pair.
TTransparencyGridColors TransparencyGridColors(TTransparencyGridColor color);
// The colour pair and the view's squares size (0 to 3) chosen in the preferences.
TTransparencyGridColors GetTransparencyGridColors(const ITransparencyGridPreferences& preferences);
int32_t GetTransparencyGridShift(const ITransparencyGridPreferences& preferences);

// Fill the whole buffer or image: squares of side 2^k, k the squares size of size, or the
// first colour alone for None. Images must have 4 bytes per pixel in RGBA or BGRA order;
// others raise ENotImplementedError and stay unfilled.
void DrawTransparencyGrid(TZTKBackBuffer& buffer, TTransparencyGridSize size, TTransparencyGridColor color);
void DrawTransparencyGrid(TZTKBackBuffer& buffer, const ITransparencyGridPreferences& preferences);
void DrawTransparencyGrid(QImage& image, TTransparencyGridSize size, TTransparencyGridColor color);
void DrawTransparencyGrid(QImage& image, const ITransparencyGridPreferences& preferences);
