#pragma once
// The two lists that layer controls offer: the blend modes a layer can take, 18 of them under
// their own captions, and the ten colour tags of layers with the item "Custom" for any other.

#include "document/Core.Layer.h"
#include "engine/composite/ZTK.Composite.h"

#include <QStringList>

#include <array>
#include <cstdint>

// The texts of the blend mode list, item by item; not translated.
extern const QStringList BlendModeItems;
// The item that shows mode: -1 for the modes without an item, 0 for BlendPreMult and Merge,
// which have no row of their own.
int32_t BlendModeToItemIndex(TZTKBlendMode mode);
// The mode of an item: Raw for -1, Blend for an index without a row.
TZTKBlendMode ItemIndexToBlendMode(int32_t item);

// The texts of the layer colour list, item by item, "Custom" last; not translated.
extern const QStringList LayerColorItems;
// The item of the last entry, "Custom", that stands for any tag colour outside the list.
inline constexpr int32_t LayerColorCustomItem = 10;
// The first item whose value equals color in all four fields; LayerColorCustomItem for any other.
int32_t LayerColorToItemIndex(const TLayerColor& color);
// The value of items 0 to 9; the value of "None" (item 0) for any other index.
TLayerColor ItemIndexToLayerColor(int32_t item);
