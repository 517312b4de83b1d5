#pragma once
// The painting tools' overlays on the canvas view: a document's overlays go into the overlay
// collection of the view its layer collection names. The program installs the factories once
// at start-up.

// Installs the factories of TPaintingToolOverlays.
void InstallPaintingToolOverlays();
