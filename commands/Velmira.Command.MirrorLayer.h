#pragma once
// Layer > Flip: a pixel layer flipped top to bottom or left to right within the canvas, its
// place mirrored too; the live selection goes. One undo step.

#include "commands/Velmira.Command.DocumentBase.h"
#include "commands/Velmira.Command.EventsItem.h"
#include "core/bitmap/Core.Bitmap.Mirror.h"

#include <cstdint>
#include <memory>

class TPixelLayer;

class TMirrorLayerCommandParameter : public TCommandEventsItem {
public:
  TMirrorLayerCommandParameter() = default;
  TMirrorLayerCommandParameter(int32_t layerIndex, TBitmapMirrorKind kind) : LayerIndex(layerIndex), Kind(kind) {}
  // The document's active layer; -1 without a document.
  TMirrorLayerCommandParameter(const std::shared_ptr<IDocument>& document, TBitmapMirrorKind kind);

  void SetDefaults() override { *this = TMirrorLayerCommandParameter(); }
  const TEventsPropertyList& Properties() const override;

  int32_t LayerIndex = -1;
  TBitmapMirrorKind Kind = TBitmapMirrorKind::Vertical;
};

class TMirrorLayerCommand : public TDocumentCommandBase {
public:
  using Inject = TInject<ILocalization, ICheck, IProgress>;
  TMirrorLayerCommand(std::shared_ptr<ILocalization> localization, std::shared_ptr<ICheck> check,
                      std::shared_ptr<IProgress> progress);

  // InvalidParameter also for an unknown kind and a layer index naming no layer; NotSupported
  // for a layer that is not a pixel layer.
  TCanExecuteResult CanExecute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) override;
  bool Execute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) override;
  void Update(std::shared_ptr<IDocument>& document) override;

private:
  TPixelLayer* FLayer = nullptr;
};

void RegisterMirrorLayerCommand();
