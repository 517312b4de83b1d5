/*
 * Sets up the base outline with a callback that asks the variant for its cursor settings at each
 * call, not once at construction.
 */
#include "tools/Velmira.Tools.Brush.Outline.h"

#include <utility>

TBrushToolOutline::TBrushToolOutline(std::shared_ptr<IDocuments> documents, TPaintCore& paintCore,
                                     const TBrushToolBrushVariant& variant)
    : TPaintingToolOutline(std::move(documents), paintCore, [&variant] { return variant.GetCursorSettings(); },
                           {std::nullopt, TPaintingToolOutlineKind::Basic, TPaintingToolOutlineKind::Precise}) {}
