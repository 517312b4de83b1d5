#pragma once
// Image > Rotate Canvas > Arbitrary: turns the document by any whole number of degrees
// (positive: clockwise). Right angles are exact quarter or half turns; any other angle grows
// the canvas to hold the turned picture and fills the background's new corners.

#include "commands/Velmira.Command.DocumentBase.h"
#include "commands/Velmira.Command.EventsItem.h"
#include "core/bitmap/Core.Bitmap.Transformation.h"

#include <QByteArray>

#include <cstdint>

class TFreeRotateDocumentCommandParameter : public TCommandEventsItem {
public:
  TFreeRotateDocumentCommandParameter() = default;
  TFreeRotateDocumentCommandParameter(int16_t angle, TBitmapTransformQuality quality) : Angle(angle), Quality(quality) {}

  void SetDefaults() override;
  const TEventsPropertyList& Properties() const override;

  int16_t Angle = 0;
  TBitmapTransformQuality Quality = TBitmapTransformQuality::Nearest;
  // The colour of the new corners in its recorded form (blue, green, red). A parameter made
  // without one takes the background colour when it runs and keeps it for replays.
  QByteArray FillColor;
};

class TFreeRotateDocumentCommand : public TDocumentCommandBase {
public:
  using Inject = TInject<ILocalization, ICheck, IProgress, IColors>;
  TFreeRotateDocumentCommand(std::shared_ptr<ILocalization> localization,
                             std::shared_ptr<ICheck> check, std::shared_ptr<IProgress> progress,
                             std::shared_ptr<IColors> colors);

  // InvalidParameter for 0, a whole turn or more, a sampling or colour no recording holds.
  TCanExecuteResult CanExecute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) override;
  bool Execute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) override;
  void Update(std::shared_ptr<IDocument>& document) override;

  // The angles the command accepts: -359 .. 359 without 0.
  static bool IsAngleValid(int32_t angle);

private:
  std::shared_ptr<IColors> FColors;
};

void RegisterFreeRotateDocumentCommand();
