/*
 * Turns the stored grid preferences into a square size and a colour pair and paints the
 * checkerboard into 32-bit pixels. Preference text goes through a case-insensitive name lookup
 * that falls back to a default, and the resulting enum values drive one shared fill loop. The
 * overloads taking preferences read both entries and hand them to the overloads taking explicit
 * values, which check the target and call that loop. The number behind a size value doubles as the
 * bit shift of the squares, so the enums, the name tables and the fill depend on one another's
 * order.
 */
#include "view/Velmira.TransparencyGrid.h"

#include "engine/composite/ZTK.BackBuffer.h"

#include <array>
#include <cstddef>
#include <cstring>

namespace {

// The index of a name is its enum value, so both tables must keep the order of the enums: "Large"
// at index 3 is TTransparencyGridSize::Large.
constexpr std::array<const char*, 4> SizeNames = {"None", "Small", "Default", "Large"};
constexpr std::array<const char*, 3> ColorNames = {"Light", "Medium", "Dark"};

// Linear search that returns the matching index as the enum value. typeName serves the error
// message alone.
template <class TEnum, std::size_t N>
TEnum LookUp(const std::array<const char*, N>& names, const QString& name, const char* typeName) {
  for (std::size_t i = 0; i < N; ++i) {
    if (name.compare(QLatin1String(names[i]), Qt::CaseInsensitive) == 0) {
      return TEnum(i);
    }
  }
  throw EVelmiraError(QStringLiteral("'%1' is not a %2 value").arg(name, QLatin1String(typeName)));
}

template <class TEnum, std::size_t N>
TEnum StrToEnum(const std::array<const char*, N>& names, const QString& text, TEnum fallback) {
  if (text.isEmpty()) {
    return fallback;
  }
  // The exception is swallowed here, so its text is never seen and an empty type name will do.
  try {
    return LookUp<TEnum>(names, text, "");
  } catch (const EVelmiraError&) {
    return fallback;
  }
}

// Packs a colour as 0xAARRGGBB with full alpha: {102, 102, 102} gives 0xFF666666.
uint32_t Opaque(const TColorRGB8& c) {
  return 0xFF000000u | uint32_t(c.R) << 16 | uint32_t(c.G) << 8 | c.B;
}

// Writes rows of 32-bit pixels in memory order B, G, R, A.
void FillGrid(uint8_t* bits, int32_t width, int32_t height, std::ptrdiff_t stride, TTransparencyGridSize size,
              TTransparencyGridColor color) {
  // The size value is the shift: Small 1, Default 2 and Large 3 give squares of 2, 4 and 8 pixels.
  // None is 0 and is tested separately below, since a shift of 0 would otherwise give squares of
  // one pixel.
  const int k = int(size);
  const TTransparencyGridColors colors = TransparencyGridColors(color);
  const uint32_t first = Opaque(colors.First), second = Opaque(colors.Second);
  for (int32_t y = 0; y < height; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(bits + y * stride);
    // Parity of the square's row; a pixel whose column parity equals it gets the first colour.
    // With k = 2, pixel (5, 2) has column bit 1 and row bit 0 and gets the second, while (5, 6)
    // has 1 and 1 and gets the first.
    const int rowBit = (y >> k) & 1;
    for (int32_t x = 0; x < width; ++x) {
      row[x] = k == 0 || ((x >> k) & 1) == rowBit ? first : second;
    }
  }
}

// RGBA and BGRA layouts can share one fill because the grid colours are greys: red, green and blue
// are equal, so swapping red and blue changes nothing, and alpha is the last byte in both.
bool HasRgbaOrBgraPixels(QImage::Format format) {
  switch (format) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
    case QImage::Format_RGBX8888:
    case QImage::Format_RGBA8888:
    case QImage::Format_RGBA8888_Premultiplied:
      return true;
    default:
      return false;
  }
}

}  // namespace

ITransparencyGridPreferences::~ITransparencyGridPreferences() = default;

TTransparencyGridSize TTransparencyGridSizeHelper::FromString(const QString& name) {
  return LookUp<TTransparencyGridSize>(SizeNames, name, "TTransparencyGridSize");
}

QString TTransparencyGridSizeHelper::ToString(TTransparencyGridSize value) {
  // at() throws std::out_of_range for a value cast from a number outside the table.
  return QLatin1String(SizeNames.at(std::size_t(value)));
}

TTransparencyGridColor TTransparencyGridColorHelper::FromString(const QString& name) {
  return LookUp<TTransparencyGridColor>(ColorNames, name, "TTransparencyGridColor");
}

QString TTransparencyGridColorHelper::ToString(TTransparencyGridColor value) {
  return QLatin1String(ColorNames.at(std::size_t(value)));
}

TTransparencyGridSize StrToTransparencyGridSize(const QString& text, TTransparencyGridSize fallback) {
  return StrToEnum(SizeNames, text, fallback);
}

TTransparencyGridColor StrToTransparencyGridColor(const QString& text, TTransparencyGridColor fallback) {
  return StrToEnum(ColorNames, text, fallback);
}

// An invalid or unconvertible variant yields an empty string and so ends at the default as well.
TTransparencyGridSize AsTransparencyGridSize(const QVariant& value) {
  return StrToTransparencyGridSize(value.toString(), TTransparencyGridSize::Default);
}

TTransparencyGridColor AsTransparencyGridColor(const QVariant& value) {
  return StrToTransparencyGridColor(value.toString(), TTransparencyGridColor::Light);
}

TTransparencyGridColors TransparencyGridColors(TTransparencyGridColor color) {
  switch (color) {
    case TTransparencyGridColor::Medium:
      return {{102, 102, 102}, {153, 153, 153}};
    case TTransparencyGridColor::Dark:
      return {{0, 0, 0}, {102, 102, 102}};
    default:
      return {{204, 204, 204}, {255, 255, 255}};
  }
}

TTransparencyGridColors GetTransparencyGridColors(const ITransparencyGridPreferences& preferences) {
  return TransparencyGridColors(
      AsTransparencyGridColor(preferences.GetValue(TPreferencesEntry::TransparencyGridColor)));
}

// Returns the raw enum number. Callers must treat 0 as no squares, not as squares of one pixel, to
// match the fill.
int32_t GetTransparencyGridShift(const ITransparencyGridPreferences& preferences) {
  return int32_t(AsTransparencyGridSize(preferences.GetValue(TPreferencesEntry::TransparencyGridSize)));
}

void DrawTransparencyGrid(TZTKBackBuffer& buffer, TTransparencyGridSize size, TTransparencyGridColor color) {
  if (!buffer.Empty()) {
    // Buffer rows follow one another without padding, hence a stride of four bytes per pixel.
    FillGrid(buffer.Bits(), buffer.Width(), buffer.Height(), std::ptrdiff_t(buffer.Width()) * 4, size, color);
  }
}

void DrawTransparencyGrid(TZTKBackBuffer& buffer, const ITransparencyGridPreferences& preferences) {
  DrawTransparencyGrid(buffer, AsTransparencyGridSize(preferences.GetValue(TPreferencesEntry::TransparencyGridSize)),
                       AsTransparencyGridColor(preferences.GetValue(TPreferencesEntry::TransparencyGridColor)));
}

void DrawTransparencyGrid(QImage& image, TTransparencyGridSize size, TTransparencyGridColor color) {
  // A null image has Format_Invalid and therefore raises too.
  if (!HasRgbaOrBgraPixels(image.format())) {
    throw ENotImplementedError(QString::asprintf("Transparency grid for PixelFormat %d", int(image.format())));
  }
  // bits() detaches an image that shares its data, so other copies keep their pixels. The stride
  // is taken from the image, as its rows may be wider than their pixels.
  FillGrid(image.bits(), image.width(), image.height(), image.bytesPerLine(), size, color);
}

void DrawTransparencyGrid(QImage& image, const ITransparencyGridPreferences& preferences) {
  DrawTransparencyGrid(image, AsTransparencyGridSize(preferences.GetValue(TPreferencesEntry::TransparencyGridSize)),
                       AsTransparencyGridColor(preferences.GetValue(TPreferencesEntry::TransparencyGridColor)));
}
