#pragma once
// The brush tool's mirror axes on the canvas: with a mirror mode other than Off, the current
// document shows its axes through the centre its tool settings keep. The engine mirrors the
// dabs itself; this only shows where. Main thread only.

#include "core/contracts/Velmira.Interfaces.Documents.h"
#include "tools/Velmira.Tools.Brush.Preferences.h"
#include "tools/Velmira.Tools.Brush.Settings.h"
#include "tools/Velmira.Tools.Painting.Overlays.h"

#include <cstdint>
#include <memory>

// The document's mirror centre; a document that holds no mirror settings yet gets its middle,
// stored when initialize is set.
TPoint BrushToolMirrorCenter(TDocumentData& document, bool initialize);

class TBrushToolMirror {
public:
  // settings and preferences are not owned and must outlive the mirror.
  TBrushToolMirror(std::shared_ptr<IDocuments> documents, const TBrushToolSettings& settings,
                   const TBrushToolPreferences& preferences);
  ~TBrushToolMirror();
  TBrushToolMirror(const TBrushToolMirror&) = delete;
  TBrushToolMirror& operator=(const TBrushToolMirror&) = delete;

  // For the active document.
  void Activate();
  void Activate(int32_t documentID);
  void Deactivate();
  // Shows the axes again for the current mode, or none for Off.
  void Invalidate();
  void Invalidate(int32_t documentID);
  // Takes the preferences' colour; it shows at the next repaint.
  void Update();
  void Update(TPoint center);

  int32_t DocumentID() const { return FDocumentID; }
  bool HasOverlay() const { return FOverlay != nullptr; }

private:
  void RemoveOverlay();
  TColorRGBA8 Color() const;

  std::unique_ptr<IBrushToolMirrorOverlay> FOverlay;
  int32_t FDocumentID = NoDocumentID;
  std::shared_ptr<IDocuments> FDocuments;
  const TBrushToolSettings& FSettings;
  const TBrushToolPreferences& FPreferences;
};
