#pragma once
// The text editor's caret: a line index and a character index within the line (0 before the
// first character, the line's length after the last). It may stand on a line that does not
// exist yet; typing creates it. Placed by a click through the layer's text layout.

#include "engine/base/ZTK.Types.h"

#include <cstdint>

class TLayerTextRenderer;
class TTextLayer;

class TTextToolCaret {
public:
  // Neither is owned; either may be null, and a click then leaves the caret at the start.
  TTextToolCaret(TLayerTextRenderer* renderer, TTextLayer* layer);

  // Line 0, character 0.
  void Reset();
  // Without any check.
  void MoveTo(int32_t line, int32_t character);
  // At the clicked document point: the line whose band holds it (the last one below them all)
  // and the character boundary nearest to it. Outside the layer's bounds, at (0, 0) or
  // without lines the caret goes to line 0, character 0.
  void MoveTo(TPoint point);

  int32_t Line() const { return FLine; }
  int32_t Character() const { return FCharacter; }
  // The caret's offset from its line's start in document pixels: the width of the characters
  // before it, rounded; 0 on a line that does not exist.
  int32_t Left() const;

  TLayerTextRenderer* Renderer() const { return FRenderer; }
  TTextLayer* Layer() const { return FLayer; }

private:
  int32_t LineAt(int32_t y) const;
  int32_t CharacterAt(int32_t line, int32_t x, int32_t boundsLeft) const;

  TLayerTextRenderer* FRenderer;
  TTextLayer* FLayer;
  int32_t FLine = 0;
  int32_t FCharacter = 0;
};
