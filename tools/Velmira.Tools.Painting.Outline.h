#pragma once
// The outline of a painting tool's tip under the pointer: one overlay, of the kind the outline
// style selects, on at most one document. An overlay is rebuilt lazily: a changed brush
// (Rebuild) or view (scale, turn) takes effect at the next Draw. Main thread only.

#include "core/contracts/Velmira.Interfaces.Documents.h"
#include "tools/Velmira.Tools.Painting.Overlays.h"
#include "tools/Velmira.Tools.Painting.Preferences.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

// The overlay kind of each outline style, by the style's ordinal; none shows nothing.
using TPaintingToolOutlineKinds = std::array<std::optional<TPaintingToolOutlineKind>, 3>;

class TPaintingToolOutline {
public:
  // No position drawn yet.
  static constexpr TPoint NoPosition{-2147483647, -2147483647};

  // paintCore is not owned and must outlive the outline.
  TPaintingToolOutline(std::shared_ptr<IDocuments> documents, TPaintCore& paintCore,
                       TPaintingToolOutlineSettings settings, TPaintingToolOutlineKinds kinds);
  virtual ~TPaintingToolOutline();
  TPaintingToolOutline(const TPaintingToolOutline&) = delete;
  TPaintingToolOutline& operator=(const TPaintingToolOutline&) = delete;

  void SetStyle(TPaintingToolOutlineStyle value);
  // Moves the outline to another document; the document becomes current even when it has no
  // view to show it.
  void Show(int32_t documentID);
  // Only for the current document and a position other than the last.
  void Draw(int32_t documentID, TPoint viewportPos);
  void Hide(int32_t documentID);
  void Rebuild(int32_t documentID);
  // Hides and frees the overlay; no document is current afterwards.
  void Remove();
  // For the current document.
  void Hide() { Hide(FDocumentID); }
  void Rebuild() { Rebuild(FDocumentID); }

  TPaintingToolOutlineStyle Style() const { return FStyle; }
  int32_t DocumentID() const { return FDocumentID; }
  bool HasOverlay() const { return FOverlay != nullptr; }

private:
  void CreateOverlay();
  // Takes the shown outline off the view before the overlay goes: a freed overlay is never
  // painted again, so its inverted pixels would stay until something else repaints them.
  void FreeOverlay();

  TPaintingToolOutlineStyle FStyle = TPaintingToolOutlineStyle::None;
  std::unique_ptr<IPaintingToolOutlineOverlay> FOverlay;
  int32_t FDocumentID = NoDocumentID;
  TPoint FLastUpdatePos = NoPosition;
  std::shared_ptr<IDocuments> FDocuments;
  TPaintCore& FPaintCore;
  TPaintingToolOutlineSettings FSettings;
  TPaintingToolOutlineKinds FKinds;
};
