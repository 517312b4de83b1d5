/*
 * Translates between list positions and the values they stand for, for blend modes and for layer
 * tag colours. Both directions of a pair read the same table, so a listed value comes back
 * unchanged. Values without an entry share one item (-1 or "Custom"), and the way back from there
 * does not restore them.
 */
#include "commands/Velmira.LayerListItems.h"

namespace {

struct TBlendListRow {
  TZTKBlendMode Mode;
  // Position in BlendModeItems, or -1 for a mode the list does not offer. The numbers from 0 to 17
  // each occur once, so the search by item has one answer for them.
  int32_t Item;
};

// Every layer blend mode in the enumeration's order with its item; searched front to back.
constexpr std::array<TBlendListRow, 33> BlendListRows{{
    {TZTKBlendMode::Raw, -1},          {TZTKBlendMode::Blend, 0},        {TZTKBlendMode::Multiply, 2},
    {TZTKBlendMode::Darken, 1},        {TZTKBlendMode::ColorBurn, 7},    {TZTKBlendMode::LinearBurn, -1},
    {TZTKBlendMode::Lighten, 3},       {TZTKBlendMode::Screen, 4},       {TZTKBlendMode::ColorDodge, 9},
    {TZTKBlendMode::LinearDodge, -1},  {TZTKBlendMode::Overlay, 17},     {TZTKBlendMode::SoftLight, 11},
    {TZTKBlendMode::HardLight, 10},    {TZTKBlendMode::VividLight, -1},  {TZTKBlendMode::LinearLight, -1},
    {TZTKBlendMode::PinLight, -1},     {TZTKBlendMode::HardMix, -1},     {TZTKBlendMode::Difference, 5},
    {TZTKBlendMode::Exclusion, 6},     {TZTKBlendMode::Additive, -1},    {TZTKBlendMode::Reflect, -1},
    {TZTKBlendMode::Glow, -1},         {TZTKBlendMode::Heat, -1},        {TZTKBlendMode::Freeze, -1},
    {TZTKBlendMode::Average, 16},      {TZTKBlendMode::BrightLight, -1}, {TZTKBlendMode::Negation, -1},
    {TZTKBlendMode::Substractive, 8},  {TZTKBlendMode::Color, 12},       {TZTKBlendMode::Hue, 13},
    {TZTKBlendMode::Saturation, 14},   {TZTKBlendMode::Luminance, 15},   {TZTKBlendMode::Custom, -1},
}};

// The fixed tag colours of items 0 to 9.
constexpr std::array<TLayerColor, LayerColorCustomItem> LayerColorValues{{
    {false, 0, 0, 0},
    {true, 74, 132, 255},
    {true, 255, 74, 74},
    {true, 74, 255, 74},
    {true, 74, 74, 255},
    {true, 255, 255, 74},
    {true, 255, 74, 255},
    {true, 74, 255, 255},
    {true, 230, 230, 230},
    {true, 0, 0, 0},
}};

} // namespace

// A caption's position is its item number, so moving or inserting one means renumbering the Item
// values in BlendListRows. Overlay, for example, has item 17 and needs the eighteenth caption.
const QStringList BlendModeItems{
    QStringLiteral("Normal"),      QStringLiteral("Darken"),      QStringLiteral("Multiply"),
    QStringLiteral("Lighten"),     QStringLiteral("Screen"),      QStringLiteral("Difference"),
    QStringLiteral("Exclusion"),   QStringLiteral("Color burn"),  QStringLiteral("Linear burn"),
    QStringLiteral("Color dodge"), QStringLiteral("Hard light"),  QStringLiteral("Soft light"),
    QStringLiteral("Color"),       QStringLiteral("Hue"),         QStringLiteral("Saturation"),
    QStringLiteral("Luminosity"),  QStringLiteral("Average"),     QStringLiteral("Overlay"),
};

int32_t BlendModeToItemIndex(TZTKBlendMode mode) {
  for (const TBlendListRow& row : BlendListRows) {
    if (row.Mode == mode)
      return row.Item;
  }
  return 0;
}

// Many rows hold -1, and the first of them is Raw, so row order decides that answer. VividLight
// goes out as -1 and comes back as Raw; writing an item back unasked would change such a layer's
// mode.
TZTKBlendMode ItemIndexToBlendMode(int32_t item) {
  for (const TBlendListRow& row : BlendListRows) {
    if (row.Item == item)
      return row.Mode;
  }
  return TZTKBlendMode::Blend;
}

const QStringList LayerColorItems{
    QStringLiteral("None"),    QStringLiteral("Light blue"), QStringLiteral("Red"),        QStringLiteral("Green"),
    QStringLiteral("Blue"),    QStringLiteral("Yellow"),     QStringLiteral("Magenta"),    QStringLiteral("Cyan"),
    QStringLiteral("Light gray"), QStringLiteral("Black"),   QStringLiteral("Custom"),
};

// All four fields count: "None" and "Black" are both 0, 0, 0 and differ only in the first. True,
// 255, 74, 74 gives item 2, "Red"; with 75 as the green value it gives 10.
int32_t LayerColorToItemIndex(const TLayerColor& color) {
  for (std::size_t i = 0; i < LayerColorValues.size(); ++i) {
    if (LayerColorValues[i] == color)
      return int32_t(i);
  }
  return LayerColorCustomItem;
}

TLayerColor ItemIndexToLayerColor(int32_t item) {
  // Item 10 has no colour here, so a caller must handle "Custom" itself before asking, or it gets
  // "None". The test for negative items has to come before the cast to an unsigned index.
  if (item < 0 || item >= LayerColorCustomItem)
    return LayerColorValues[0];
  return LayerColorValues[std::size_t(item)];
}
