#pragma once
// Between a text layer and its recorded item.

#include "tools/Velmira.Tools.Text.EventsItem.h"

#include <memory>

// The layer's index, top-left, settings (size, tracking and leading by their low 16 bits) and
// text, with mode and merge as given.
std::shared_ptr<TTextToolEventsItem> TextToolEventsItemFromLayer(const TTextLayer& layer, int32_t layerIndex,
                                                                 TTextToolMode mode, bool mergeUndo);
// The item's settings and lines into the layer, which is not rendered. A colour of the wrong
// length gives black; LF alone ends a line as CR LF does.
void ApplyTextToolEventsItem(const TTextToolEventsItem& item, TTextLayer& layer);
