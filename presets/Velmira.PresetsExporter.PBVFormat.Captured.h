#pragma once
// The captured-brush image of an exported variant: the gray tip as an opaque picture with the
// gray value in every colour byte.

#include "core/contracts/Velmira.Interfaces.PreviewImaging.h"
#include "paintcore/Core.PaintCore.Buffer.h"

#include <QByteArray>
#include <QString>

// The JPEG quality of the exported images.
inline constexpr int PBVCapturedJpegQuality = 90;

// The Gray8 tip as 32-bit pixels, bytes B = G = R = the gray value and 255; empty for an
// empty or non-gray buffer.
TPresetPreviewBitmap PBVCapturedBitmap(const TPaintCoreBuffer& tip);
// The tip encoded for extension (".bmp" or ".jpg", without regard to case); empty for an
// empty tip or another extension.
QByteArray SavePBVCapturedImage(IPreviewImaging& imaging, const TPaintCoreBuffer& tip, const QString& extension);
