/*
 * Applies the text tool's settings to a text layer and renders it, wrapped in a short editing
 * session of its own. The order matters: the session starts before the layer is touched, and it is
 * closed on success and on failure alike.
 */
#include "tools/Velmira.Tools.Text.LayerUpdater.h"

#include "document/Core.DocumentData.h"
#include "document/Core.History.Item.h"
#include "tools/Velmira.Tools.Base.Helper.h"
#include "tools/Velmira.Tools.Text.Base.h"
#include "tools/Velmira.Tools.Text.Editor.h"

#include <exception>

bool TTextToolLayerUpdater::UpdateActiveDocumentActiveLayer(bool mergeUndo) {
  return UpdateLayer(GetActiveDocumentID(FTextTool.Documents()), -1, mergeUndo);
}

bool TTextToolLayerUpdater::UpdateLayer(int32_t documentID, int32_t layerIndex, bool mergeUndo) {
  std::shared_ptr<IDocument> document;
  TDocumentData* data = GetDocumentAndData(FTextTool.Documents(), documentID, document);
  if (!data)
    return false;
  TLayerAccess& layers = data->Layer();
  TPixelLayer* found = layerIndex < 0 ? layers.Active() : layers.GetLayer(layerIndex);
  auto* layer = dynamic_cast<TTextLayer*>(found);
  if (!layer || layer->Style() != TLayerStyle::Text)
    return false;
  TTextToolEditor editor(FTextTool.DocumentsService(), FTextTool.Localization(), FTextTool.Messenger());
  editor.StartEditing(document->ID(), layer, layers.IndexOf(layer->ID()), TTextToolMode::Update, mergeUndo);
  // Kept because the new text may cover less than the old one; the update below then also takes in
  // the area the old text leaves.
  const TRect before = layer->Bounds();
  FTextTool.Settings().CopyTo(*layer);
  try {
    layer->UpdateText();
  } catch (const std::exception&) {
    // Ends the session before the exception goes on to the caller, so that no edit stays open;
    // true is passed only after a finished update.
    editor.StopEditing(false);
    throw;
  }
  document->Update(UnionArea(before, layer->Bounds()), TDocumentUpdateOption::Rebuild);
  editor.StopEditing(true);
  return true;
}
