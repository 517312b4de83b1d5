#pragma once
// Image > Deskew: measures how far the scanned content leans and turns the document back.

#include "commands/Velmira.Command.DocumentBase.h"
#include "commands/Velmira.Command.EventsItem.h"
#include "core/bitmap/Core.Bitmap.Transformation.h"

#include <QByteArray>

#include <cstdint>

class TDeskewDocumentCommandParameter : public TCommandEventsItem {
public:
  TDeskewDocumentCommandParameter() = default;
  TDeskewDocumentCommandParameter(TBitmapTransformQuality quality, bool autoThreshold, int32_t maxAngle,
                                  int32_t threshold)
      : Quality(quality), AutoThreshold(autoThreshold), MaxAngle(maxAngle), Threshold(threshold) {}

  void SetDefaults() override;
  const TEventsPropertyList& Properties() const override;

  TBitmapTransformQuality Quality = TBitmapTransformQuality::Nearest;
  bool AutoThreshold = false;
  int32_t MaxAngle = 1;
  int32_t Threshold = 0;
  // The colour of the new corners, recorded as the free turn records it.
  QByteArray FillColor;
};

class TDeskewDocumentCommand : public TDocumentCommandBase {
public:
  using Inject = TInject<ILocalization, ICheck, IProgress, IColors>;
  TDeskewDocumentCommand(std::shared_ptr<ILocalization> localization,
                         std::shared_ptr<ICheck> check, std::shared_ptr<IProgress> progress,
                         std::shared_ptr<IColors> colors);

  // InvalidParameter for a largest angle outside 1 .. 90 or a threshold outside 0 .. 100; the
  // memory estimate counts the gray rendering too.
  TCanExecuteResult CanExecute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) override;
  // False, nothing turned, on a page without dark edges.
  bool Execute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) override;
  void Update(std::shared_ptr<IDocument>& document) override;

private:
  std::shared_ptr<IColors> FColors;
};

void RegisterDeskewDocumentCommand();
