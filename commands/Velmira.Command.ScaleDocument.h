#pragma once
// Image > Image Size: resamples the document to a new pixel size with a filter, or changes
// only its resolution.

#include "commands/Velmira.Command.DocumentBase.h"
#include "commands/Velmira.Command.EventsItem.h"
#include "core/bitmap/Core.Bitmap.Scale.Filter.h"

#include <cstdint>

class TScaleDocumentCommandParameter : public TCommandEventsItem {
public:
  TScaleDocumentCommandParameter() = default;
  TScaleDocumentCommandParameter(int32_t width, int32_t height, int32_t dpi, bool resample,
                                 TBitmapScaleQuality quality)
      : Width(width), Height(height), Dpi(dpi), Resample(resample), Quality(quality) {}

  void SetDefaults() override;
  // Every value is recorded, so that a replay scales as the original run did.
  const TEventsPropertyList& Properties() const override;

  int32_t Width = 0;
  int32_t Height = 0;
  int32_t Dpi = 0;
  bool Resample = false;
  TBitmapScaleQuality Quality = TBitmapScaleQuality::Linear;
};

class TScaleDocumentCommand : public TDocumentCommandBase {
public:
  using Inject = TInject<ILocalization, ICheck, IProgress>;
  TScaleDocumentCommand(std::shared_ptr<ILocalization> localization,
                        std::shared_ptr<ICheck> check, std::shared_ptr<IProgress> progress);

  // InvalidParameter for nothing to change, a resolution of 0 or below or a filter no
  // recording holds; then the memory estimate, then the size (also without resampling).
  TCanExecuteResult CanExecute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) override;
  bool Execute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) override;
  void Update(std::shared_ptr<IDocument>& document) override;

  // 0 without resampling; else every pixel layer's bitmaps and every saved mask at the scaled
  // size, and the live mask at its present size.
  static int64_t Estimate(const TDocumentData& document, const TScaleDocumentCommandParameter& values);
};

void RegisterScaleDocumentCommand();
