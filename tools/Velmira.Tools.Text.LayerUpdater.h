#pragma once
// Puts the text tool's settings into a text layer that is not being edited, as one undoable
// "Text tool" change (or folded into the previous one with MergeUndo) and one recorded event.

#include <cstdint>

class TTextToolBase;

class TTextToolLayerUpdater {
public:
  explicit TTextToolLayerUpdater(TTextToolBase& tool) : FTextTool(tool) {}

  bool UpdateActiveDocumentActiveLayer(bool mergeUndo);
  // The active layer for a negative index. False, changing nothing, without the document or
  // when the layer is not a text layer.
  bool UpdateLayer(int32_t documentID, int32_t layerIndex, bool mergeUndo);

private:
  TTextToolBase& FTextTool;
};
