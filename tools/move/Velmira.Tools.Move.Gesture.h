#pragma once
// What a move gesture holds from its start to its end: the document it runs on, the block of
// the interface and the quick-info box it shows. The end hides the box, lifts the block and
// lets the document go; it runs at the latest when the gesture object goes. Main thread.

#include "tools/move/Velmira.Tools.Move.Services.h"

#include <cstdint>
#include <memory>

class TDocumentData;

class TMoveToolGesture {
public:
  explicit TMoveToolGesture(const TMoveToolServices& services) : FServices(services) {}
  ~TMoveToolGesture() { End(); }
  TMoveToolGesture(const TMoveToolGesture&) = delete;
  TMoveToolGesture& operator=(const TMoveToolGesture&) = delete;

  // Takes over the block made before the gesture's history entry, so that it is lifted also
  // when adding the entry raised.
  void Begin(std::shared_ptr<IDocument> document, std::unique_ptr<TMoveToolInteractionBlock> block);
  void ShowQuickInfo(TQuickInfoContent content);
  // Refreshes the box when shown.
  void UpdateQuickInfo();
  void HideQuickInfo();
  void Unblock() { FBlock.reset(); }
  void End();

  bool Running() const { return FDocument != nullptr; }
  // Null when not running.
  const std::shared_ptr<IDocument>& Document() const { return FDocument; }
  // The gesture's data while its document is still the open one under the ID; null once it
  // closed.
  TDocumentData* OpenData(int32_t documentID) const;

private:
  const TMoveToolServices& FServices;
  std::shared_ptr<IDocument> FDocument;
  std::unique_ptr<TMoveToolInteractionBlock> FBlock;
  bool FQuickInfoShown = false;
};
