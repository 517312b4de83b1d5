#pragma once
// The tools' shape outlines on the canvas view: a TBaseToolShapeOverlay in the overlay
// collection of the view that shows the document. The program installs the factory once.

// Installs the factory of TToolShapeOverlays.
void InstallToolShapeOverlays();
