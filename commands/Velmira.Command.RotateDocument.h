#pragma once
// Image > Rotate Canvas by a quarter or half turn clockwise.

#include "commands/Velmira.Command.DocumentBase.h"
#include "commands/Velmira.Command.EventsItem.h"
#include "core/bitmap/Core.Bitmap.Rotate.h"

class TRotateDocumentCommandParameter : public TCommandEventsItem {
public:
  TRotateDocumentCommandParameter() = default;
  explicit TRotateDocumentCommandParameter(TBitmapRotateAngle angle) : Angle(angle) {}

  void SetDefaults() override { Angle = TBitmapRotateAngle::CW90; }
  const TEventsPropertyList& Properties() const override;

  TBitmapRotateAngle Angle = TBitmapRotateAngle::CW90;
};

class TRotateDocumentCommand : public TDocumentCommandBase {
public:
  using Inject = TInject<ILocalization, ICheck, IProgress>;
  TRotateDocumentCommand(std::shared_ptr<ILocalization> localization,
                         std::shared_ptr<ICheck> check, std::shared_ptr<IProgress> progress);

  TCanExecuteResult CanExecute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) override;
  bool Execute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) override;
  void Update(std::shared_ptr<IDocument>& document) override;
};

// The caption of a turn's history entry.
inline constexpr char RotateCanvasCaption[] = "Rotate canvas";

// Turns the document by the right angle inside an open entry; answers True.
bool RotateDocumentBy(TDocumentData& document, TBitmapRotateAngle angle, const TProcessProgressEvent& progress);

void RegisterRotateDocumentCommand();
