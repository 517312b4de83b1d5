#pragma once
// The brush tool's outline: a plain ellipse of the brush size (Basic) or the edge of the active
// variant's dab (Precise).

#include "tools/Velmira.Tools.Brush.BrushVariant.h"
#include "tools/Velmira.Tools.Painting.Outline.h"

class TBrushToolOutline : public TPaintingToolOutline {
public:
  // paintCore and variant are not owned and must outlive the outline.
  TBrushToolOutline(std::shared_ptr<IDocuments> documents, TPaintCore& paintCore,
                    const TBrushToolBrushVariant& variant);
};
