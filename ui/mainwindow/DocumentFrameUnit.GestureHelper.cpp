#include "ui/mainwindow/DocumentFrameUnit.GestureHelper.h"

#include "core/Core.TypesRegistry.h"
#include "engine/base/ZTK.Rounding.h"

#include <cmath>
#include <numbers>

namespace {

bool IsBegin(const TGestureEventInfo& eventInfo) {
  return eventInfo.Flags == TInteractiveGestureFlags{TInteractiveGestureFlag::Begin};
}

}  // namespace

TGestureHelper::TGestureHelper(std::shared_ptr<IToolsHelper> toolsHelper,
                               std::shared_ptr<ICommandFactory> commandFactory, std::shared_ptr<IZoomTool> zoomTool,
                               std::shared_ptr<IRotateViewTool> rotateViewTool)
    : FToolsHelper(std::move(toolsHelper)),
      FCommandFactory(std::move(commandFactory)),
      FZoomTool(std::move(zoomTool)),
      FRotateViewTool(std::move(rotateViewTool)) {}

bool TGestureHelper::CanUseBestTool(TBestToolName name) const {
  return ::CanUseBestTool(*FToolsHelper, name);
}

void TGestureHelper::Handle(IDocument& document, const TGestureEventInfo& eventInfo, bool& handled) {
  // Touch drivers can report garbage; a step that is not a number would move the view anywhere.
  if (!std::isfinite(eventInfo.LocationX) || !std::isfinite(eventInfo.LocationY) || !std::isfinite(eventInfo.Angle))
    return;
  switch (eventInfo.GestureID) {
    case TInteractiveGesture::Zoom:
      if (!CanUseBestTool(TBestToolName::Zoom))
        return;
      ZoomGesture(document, eventInfo);
      break;
    case TInteractiveGesture::Pan:
      if (!CanUseBestTool(TBestToolName::Hand))
        return;
      PanGesture(document, eventInfo);
      break;
    case TInteractiveGesture::Rotate:
      if (!CanUseBestTool(TBestToolName::RotateView))
        return;
      RotateGesture(document, eventInfo);
      break;
    default:
      return;
  }
  handled = true;
}

void TGestureHelper::ZoomGesture(IDocument& document, const TGestureEventInfo& eventInfo) {
  if (IsBegin(eventInfo)) {
    FOldDistance = eventInfo.Distance;
    FOldScale = document.GetScale();
    return;
  }
  // A begin without a span leaves nothing to compare with: keep the scale.
  const float scale =
      FOldDistance == 0 ? FOldScale : float(double(FOldScale) * eventInfo.Distance / double(FOldDistance));
  if (!std::isfinite(scale) || scale <= 0.0f)
    return;
  FCommandFactory->Execute(false, [this, scale] { FZoomTool->ZoomTo(scale); });
}

void TGestureHelper::PanGesture(IDocument& document, const TGestureEventInfo& eventInfo) {
  if (!IsBegin(eventInfo)) {
    const int32_t dx = RoundToInt32(FOldPosX - eventInfo.LocationX);
    const int32_t dy = RoundToInt32(FOldPosY - eventInfo.LocationY);
    document.Scroll(dx, dy, TDocumentScrollOption::ToPosition);
    document.Update(WholeDocumentArea, TDocumentUpdateOption::Repaint);
  }
  FOldPosX = eventInfo.LocationX;
  FOldPosY = eventInfo.LocationY;
}

int32_t TGestureHelper::RotatedAngle(int32_t oldAngle, double radians) {
  // The gesture turns counter-clockwise for positive angles, the view clockwise for positive
  // degrees.
  const int32_t delta = RoundToInt32(-radians * 180.0 / std::numbers::pi);
  const int32_t angle = (oldAngle + delta % 360) % 360;
  return angle < 0 ? angle + 360 : angle;
}

void TGestureHelper::RotateGesture(IDocument& document, const TGestureEventInfo& eventInfo) {
  if (IsBegin(eventInfo)) {
    FOldAngle = document.GetAngle();
    return;
  }
  const int32_t angle = RotatedAngle(FOldAngle, eventInfo.Angle);
  FCommandFactory->Execute(false, [this, angle] { FRotateViewTool->RotateTo(angle); });
}

void RegisterGestureHelperTypes() { TTypesRegistry::Add<IGestureHelper, TGestureHelper>(); }
