#pragma once
// Where the lines of a text layer lie as its text renderer lays them out: each line's start
// on its baseline and the baseline under its text, in document pixels.

#include "engine/base/ZTK.Types.h"

#include <cstdint>

class TLayerTextRenderer;
class TTextLayer;
class TTextToolCaret;

// Ceil of the renderer's alignment offset for a line of the width.
int32_t AlignmentOffsetOf(TLayerTextRenderer& renderer, float width);
// Ceil of the renderer's alignment offset for the width of line i (0 wide for a line that
// does not exist).
int32_t LineAlignmentOffset(TLayerTextRenderer& renderer, const TTextLayer& layer, int32_t line);
// From one baseline to the next: Floor(the font's height + the line spacing).
int32_t LineBasePitch(TLayerTextRenderer& renderer);
// The y of line i's baseline; it does not depend on the alignment.
int32_t LineBaseY(TLayerTextRenderer& renderer, const TTextLayer& layer, int32_t line);
// Where line i's text starts on its baseline, with its alignment offset when aligned.
TPoint LineBasePoint(TLayerTextRenderer& renderer, const TTextLayer& layer, int32_t line, bool aligned);
// From the aligned start of line i to its end, both on the baseline (Top = Bottom). Raises
// EVelmiraError "List index out of bounds (%d)" for a line that does not exist.
TRect LineBaseRect(TLayerTextRenderer& renderer, const TTextLayer& layer, int32_t line);
// Where the caret is drawn, top to bottom at one x (Left = Right): from the font's height above
// the caret line's baseline down by the height of "Hy", both rounded.
TRect TextToolCaretLine(TLayerTextRenderer& renderer, const TTextLayer& layer, const TTextToolCaret& caret);
