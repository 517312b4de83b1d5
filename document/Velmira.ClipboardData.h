#pragma once
// The program's one copy of the routines between documents and clipboard data: the selected
// part of a layer or of the visible document as bitmap data, and clipboard data pasted as a
// new layer. The clipboard service hands the data to and from the system clipboard.

#include "core/contracts/Velmira.Interfaces.Clipboard.h"
#include "core/contracts/Velmira.Interfaces.Tools.h"

#include <QString>

#include <cstdint>
#include <memory>

class TDocumentData;
class TPixelLayer;

// The selected part of the layer (the whole layer without a selection), in the document's
// RGBA format, each pixel's alpha scaled by the mask, with the layer's impasto when it has
// some and its place in the document. Null for no layer or a group; empty bitmap data when
// the selection does not overlap the layer.
std::shared_ptr<IClipboardData> CopyLayerToClipboardData(TDocumentData& document, const TPixelLayer* layer);

// The visible document as the canvas shows it, with the impasto relief when the document has
// impasto, cut by the selection (the canvas without one). Empty bitmap data when the
// selection lies outside the canvas.
std::shared_ptr<IClipboardData> CopyMergedToClipboardData(TDocumentData& document);

// Where pasted pixels go in a document of width x height: back to their place when the data
// came from a document of that size, centred otherwise (halves rounded toward zero).
TRect ClipboardPasteRect(int32_t width, int32_t height, const TClipboardBitmapData& data);

// Inserts bitmap data as a new pixel layer named name at index, at ClipboardPasteRect,
// converted to the document's depth, and makes it active. False, nothing changed, for no data
// or empty pixels, and for text until a text tool takes it (textTool). Raises EVelmiraError
// "Unknown clipboard data content %s" for other content.
bool PasteClipboardData(TDocumentData& document, int32_t index, const QString& name,
                        const std::shared_ptr<IClipboardData>& data, const std::shared_ptr<ITool>& textTool);
