#pragma once
// The captured-brush image of a packaged variant as a gray tip.

#include "core/contracts/Velmira.Interfaces.PreviewImaging.h"
#include "paintcore/Core.PaintCore.Buffer.h"

#include <QByteArray>

// The image decoded into 32 bits first, whatever its own format (gray, palette, RGB), then
// its red channel as Gray8 rows; an empty buffer when it does not decode.
TPaintCoreBuffer LoadPBVCapturedImage(IPreviewImaging& imaging, const QByteArray& data);
