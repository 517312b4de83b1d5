#pragma once
// Touch gestures on a document's canvas: two fingers zoom, drag or turn the view. Zooming and
// turning go through the view tools inside the command factory, so that they block the user
// interface and report failures like any command; dragging scrolls the view directly.

#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.Command.h"
#include "core/contracts/Velmira.Interfaces.Documents.h"
#include "core/contracts/Velmira.Interfaces.ToolsHelper.h"
#include "core/contracts/Velmira.Interfaces.ViewTools.h"
#include "engine/base/ZTK.EnumSet.h"

#include <cstdint>
#include <memory>

// The interactive gestures, by the numbers the platform gives them.
enum class TInteractiveGesture : int32_t { Zoom = 259, Pan = 260, Rotate = 261 };
enum class TInteractiveGestureFlag : uint8_t { Begin, Inertia, End };
using TInteractiveGestureFlags = TZTKEnumSet<TInteractiveGestureFlag>;

// One step of a gesture. Distance is the span between the fingers in pixels, Location their
// centre in view pixels, Angle the turn since the gesture began in radians, counter-clockwise.
struct TGestureEventInfo {
  TInteractiveGesture GestureID = TInteractiveGesture::Zoom;
  TInteractiveGestureFlags Flags;
  double LocationX = 0.0;
  double LocationY = 0.0;
  int32_t Distance = 0;
  double Angle = 0.0;
};

class IGestureHelper {
public:
  virtual ~IGestureHelper() = default;
  // handled becomes true when the gesture was one of the three and allowed to run.
  virtual void Handle(IDocument& document, const TGestureEventInfo& eventInfo, bool& handled) = 0;
};

class TGestureHelper : public IGestureHelper {
public:
  using Inject = TInject<IToolsHelper, ICommandFactory, IZoomTool, IRotateViewTool>;
  TGestureHelper(std::shared_ptr<IToolsHelper> toolsHelper, std::shared_ptr<ICommandFactory> commandFactory,
                 std::shared_ptr<IZoomTool> zoomTool, std::shared_ptr<IRotateViewTool> rotateViewTool);

  void Handle(IDocument& document, const TGestureEventInfo& eventInfo, bool& handled) override;

  // The angle a turn gesture asks for: the angle at its begin plus the turn, in 0 .. 359.
  static int32_t RotatedAngle(int32_t oldAngle, double radians);

private:
  bool CanUseBestTool(TBestToolName name) const;
  void ZoomGesture(IDocument& document, const TGestureEventInfo& eventInfo);
  void PanGesture(IDocument& document, const TGestureEventInfo& eventInfo);
  void RotateGesture(IDocument& document, const TGestureEventInfo& eventInfo);

  int32_t FOldDistance = 0;
  float FOldScale = 1.0f;
  int32_t FOldAngle = 0;
  double FOldPosX = 0.0;
  double FOldPosY = 0.0;
  std::shared_ptr<IToolsHelper> FToolsHelper;
  std::shared_ptr<ICommandFactory> FCommandFactory;
  std::shared_ptr<IZoomTool> FZoomTool;
  std::shared_ptr<IRotateViewTool> FRotateViewTool;
};

// A new helper for every frame.
void RegisterGestureHelperTypes();
