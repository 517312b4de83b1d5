/*
 * Validity depends on the mask alone; the settings are ignored.
 */
#include "paintcore/Core.PaintCore.BrushData.h"

bool TPaintCoreBrushData::IsValid(const TPaintCorePaintSettings&) const { return !FMask.IsEmpty(); }
