#pragma once
// The stroke attributes: a blend formula by which the brush colour is altered against the
// pixel below before it is laid down, moved from the plain colour towards the blended one by
// the stroke's merge opacity. One formula per attribute, written over the channel traits of
// the 8-bit and 16-bit scales, gives the procedures of all four layer formats.

#include "paintcore/Core.PaintCore.BrushMethod.Helper.h"

// The procedure of a layer format and attribute; None is the plain blend of an RGB16 colour
// onto the format. An attribute past the list gives None.
TPaintCoreMergeSlot<TColorRGB16, TColorRGB16> StrokeAttributeProcRGB16(TPaintCoreStrokeAttribute attribute,
                                                                       bool keepAlpha);
TPaintCoreMergeSlot<TColorRGB16, TColorRGBA16> StrokeAttributeProcRGBA16(TPaintCoreStrokeAttribute attribute,
                                                                         bool keepAlpha);
TPaintCoreMergeSlot<TColorRGB16, TColorRGB8> StrokeAttributeProcRGB8(TPaintCoreStrokeAttribute attribute,
                                                                     bool keepAlpha);
TPaintCoreMergeSlot<TColorRGB16, TColorRGBA8> StrokeAttributeProcRGBA8(TPaintCoreStrokeAttribute attribute,
                                                                       bool keepAlpha);

// The altered channel F(s, d) of an attribute on the 16-bit or the 8-bit scale, before the
// merge opacity moves the brush channel towards it; exposed for tests of the formulas.
int32_t StrokeAttributeChannel16(TPaintCoreStrokeAttribute attribute, int32_t s, int32_t d);
int32_t StrokeAttributeChannel8(TPaintCoreStrokeAttribute attribute, int32_t s, int32_t d);
