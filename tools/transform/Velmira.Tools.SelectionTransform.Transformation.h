#pragma once
// Resamples a selection mask through an affine transformation into a new mask just large
// enough for the result, pixels without a source left unselected, and gives the document
// rectangle the new mask lies at. Runs on any thread; the resampling works tile-parallel.

#include "core/bitmap/Core.Bitmap.Transformation.h"
#include "core/bitmap/Core.ProcessProgress.h"
#include "engine/ZTK.Bitmap.h"
#include "tools/Velmira.Tools.Transform.Geometry.h"

// The fill of uncovered mask pixels: 0 for Gray8 and Gray16. Any other format raises
// EBitmapNotSupported "Unsupported transformation format %s".
TBitmapTransformColor CreateMaskTransformColor(const TZTKBitmap& mask);

// False for an empty mask or when the resampling refused. The location is written once the
// matrix was built: the position plus the offset of the result, with the new mask's size.
bool TransformMask(TZTKBitmap& mask, TFloatRect& location, const TTransformValues& values,
                   TBitmapTransformQuality quality, const TProcessProgressEvent& progress);
