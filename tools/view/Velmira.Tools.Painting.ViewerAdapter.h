#pragma once
// The canvas view as the painting tools' stroke code sees it: a document's viewer is the one
// its layer collection names. The program installs the resolver once at start-up.

#include "tools/Velmira.Tools.Painting.Viewer.h"

#include <QPointer>

class TZTKCustomImage;

class TPaintingToolImageViewer : public IPaintingToolViewer {
public:
  explicit TPaintingToolImageViewer(TZTKCustomImage& viewer);

  // Nothing once the control is gone.
  void Invalidate(const TRect& area) override;
  void Repaint(const TRect& area) override;
  // Read on the main thread; 1 once the control is gone.
  float Scale() const override;

private:
  QPointer<TZTKCustomImage> FViewer;
};

void InstallPaintingToolViewers();
