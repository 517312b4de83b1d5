/*
 * Answers whether a text layer of the document's size fits in memory, and finds or makes the text
 * layer that a change works on. Both methods look the document up by its id on each call and give
 * false or null when it is not there.
 */
#include "tools/Velmira.Tools.Text.Helper.h"

#include "document/Core.DocumentData.h"
#include "tools/Velmira.Tools.Base.Helper.h"

#include <utility>

TTextToolHelper::TTextToolHelper(std::shared_ptr<IDocuments> documents, std::shared_ptr<ICheck> check)
    : FDocuments(std::move(documents)), FCheck(std::move(check)) {}

bool TTextToolHelper::CheckMemory(int32_t documentID) const {
  const TDocumentData* data = GetDocumentData(*FDocuments, documentID);
  if (!data)
    return false;
  // Widened before the multiplication: 50000 by 50000 is 2,500,000,000 pixels, more than a 32-bit
  // int holds.
  const int64_t pixels = int64_t(data->Width()) * int64_t(data->Height());
  return FCheck->IsMemoryOk(TCheckMemory::Physical,
                            pixels * BytesPerPixel(data->ToColorFormat(TZTKColorFormat::Gray8))) &&
         FCheck->IsMemoryOk(TCheckMemory::Virtual, pixels * BytesPerPixel(data->ToColorFormat(TZTKColorFormat::RGBA8)));
}

TTextLayer* TTextToolHelper::CreateOrSelectTextLayer(int32_t documentID, int32_t index, TTextToolMode mode,
                                                     const TTextLayerInitializer& initialize) const {
  TDocumentData* data = GetDocumentData(*FDocuments, documentID);
  if (!data)
    return nullptr;
  TLayerAccess& layers = data->Layer();
  if (mode == TTextToolMode::Create || index == -1) {
    if (!layers.NewText(QString(), 100, TLayerColor::Default(), TZTKBlendMode::Blend, true, layers.ActiveIndex() + 1))
      return nullptr;
    // The new layer is fetched as the active one, so this relies on NewText having activated it.
    auto* layer = dynamic_cast<TTextLayer*>(layers.Active());
    if (layer && initialize)
      initialize(*layer);
    return layer;
  }
  auto* layer = dynamic_cast<TTextLayer*>(layers.GetLayer(index));
  if (!layer || layer->Style() != TLayerStyle::Text)
    return nullptr;
  // Comes after the cast and the style test, so that a refused index leaves the active layer
  // alone.
  layers.SetActiveIndex(index);
  return layer;
}
