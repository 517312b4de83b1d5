#pragma once
// The preset libraries' pictures as the palettes' controls show them.

#include "core/contracts/Velmira.Interfaces.PresetPreview.h"

#include <QImage>

// A new image holding a copy of the picture; null for an empty picture or one whose pixels
// fall short of its size.
QImage PresetPreviewImage(const TPresetPreviewBitmap& bitmap);
