/*
 * Ties the quick-info box, the interface block and the document reference to one gesture, so that
 * End releases them together.
 */
#include "tools/move/Velmira.Tools.Move.Gesture.h"

#include "tools/Velmira.Tools.Base.Helper.h"

#include <utility>

void TMoveToolGesture::Begin(std::shared_ptr<IDocument> document, std::unique_ptr<TMoveToolInteractionBlock> block) {
  FDocument = std::move(document);
  FBlock = std::move(block);
}

void TMoveToolGesture::ShowQuickInfo(TQuickInfoContent content) {
  FQuickInfoShown = true;
  FServices.QuickInfo->Show(TQuickInfoStyle::StayOnTop, std::move(content));
}

void TMoveToolGesture::UpdateQuickInfo() {
  if (FQuickInfoShown)
    FServices.QuickInfo->Update();
}

void TMoveToolGesture::HideQuickInfo() {
  if (FQuickInfoShown)
    FServices.QuickInfo->Hide();
  // Clearing the flag makes a repeated End harmless, as when the destructor follows an explicit
  // one, and keeps later updates from reaching the box.
  FQuickInfoShown = false;
}

void TMoveToolGesture::End() {
  HideQuickInfo();
  FBlock.reset();
  FDocument.reset();
}

TDocumentData* TMoveToolGesture::OpenData(int32_t documentID) const {
  // Documents are compared by identity, so a different document found under the same ID also gives
  // null.
  TDocumentData* data = FDocument ? FDocument->Data() : nullptr;
  return data && GetDocumentIntf(*FServices.Documents, documentID) == FDocument ? data : nullptr;
}
