#pragma once
// Registers the brush palette's helpers, each a singleton that every panel shares: the brush
// settings helper (also as the palettes' IBrushSettingsHelper) and the list helpers of brush
// types, methods, categories, expressions and profiles, with the category history.

void RegisterBrushFrameHelperTypes();
