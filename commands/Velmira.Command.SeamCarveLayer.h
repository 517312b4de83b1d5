#pragma once
// Layer > Content-Aware Scale: a pixel layer resized by seam carving, keeping its top-left
// corner; the live selection goes. One undo step.

#include "commands/Velmira.Command.DocumentBase.h"
#include "commands/Velmira.Command.EventsItem.h"

#include <cstdint>
#include <memory>

class TPixelLayer;

class TSeamCarveLayerCommandParameter : public TCommandEventsItem {
public:
  TSeamCarveLayerCommandParameter() = default;
  TSeamCarveLayerCommandParameter(int32_t layerIndex, int32_t width, int32_t height)
      : LayerIndex(layerIndex), Width(width), Height(height) {}
  TSeamCarveLayerCommandParameter(const TPixelLayer& layer, int32_t width, int32_t height);

  void SetDefaults() override { *this = TSeamCarveLayerCommandParameter(); }
  // LayerIndex, Width and Height: a recording without them (as older ones were made) replays as
  // the defaults, which are refused.
  const TEventsPropertyList& Properties() const override;

  int32_t LayerIndex = -1;
  // The layer's new pixel size.
  int32_t Width = 0;
  int32_t Height = 0;
};

class TSeamCarveLayerCommand : public TDocumentCommandBase {
public:
  using Inject = TInject<ILocalization, ICheck, IProgress>;
  TSeamCarveLayerCommand(std::shared_ptr<ILocalization> localization, std::shared_ptr<ICheck> check,
                         std::shared_ptr<IProgress> progress);

  // The sides a layer may be carved to.
  static constexpr int32_t MaxSide = 25000;

  // InvalidParameter for a side outside 1..MaxSide, a layer index naming no layer and the
  // layer's own size; NotSupported for a layer that is not a pixel layer; OutOfMemory when the
  // layer's bitmaps at the larger of the two sizes do not fit in virtual memory or the work
  // maps not in physical memory.
  TCanExecuteResult CanExecute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) override;
  bool Execute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) override;
  void Update(std::shared_ptr<IDocument>& document) override;

private:
  TCanExecuteResult CheckMemory(const TPixelLayer& layer, int64_t width, int64_t height);
};

void RegisterSeamCarveLayerCommand();
