#pragma once
// The crosshair on the clone source's document: while a tool paints with a clone source, it
// shows the source point of the pointer's position with a small cross and a circle of the
// brush size. Tools that clone derive from it and say when it shows and how large. Main
// thread only.

#include "core/contracts/Velmira.Interfaces.Documents.h"
#include "tools/Velmira.Tools.Painting.Overlays.h"

#include <cstdint>
#include <memory>

class TPaintingToolCrosshair {
public:
  // No pointer position handled yet.
  static constexpr TPoint NoPosition{-2147483647, -2147483647};

  // paintCore is not owned and must outlive the crosshair.
  TPaintingToolCrosshair(std::shared_ptr<IDocuments> documents, TPaintCore& paintCore);
  virtual ~TPaintingToolCrosshair();
  TPaintingToolCrosshair(const TPaintingToolCrosshair&) = delete;
  TPaintingToolCrosshair& operator=(const TPaintingToolCrosshair&) = delete;

  // On the source document, when the tool wants a crosshair now.
  void Show(int32_t documentID);
  // at: the pointer on the document being painted, document pixels. Nothing moves until the
  // engine has set up the stroke's clone source.
  void Draw(TPoint at);
  void Remove();

  bool HasOverlay() const { return FOverlay != nullptr; }

protected:
  virtual bool IsCrosshairEnabled() = 0;
  // The circle's diameter, document pixels.
  virtual int32_t GetCrosshairSize() = 0;

  TPaintCore& FPaintCore;

private:
  std::unique_ptr<IPaintingToolCrosshairOverlay> FOverlay;
  TPoint FLastUpdatePos = NoPosition;
  std::shared_ptr<IDocuments> FDocuments;
};
