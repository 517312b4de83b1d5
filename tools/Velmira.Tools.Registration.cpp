/*
 * Runs the registration functions of the tools layer one after another, so that a single call
 * makes the tools known. The tool registry's own function comes first, then the brush, eraser and
 * stamp with the parts for their recordings, then the playback tool, and after it the remaining
 * tools. Nothing is returned or checked here, and this code keeps no state of its own.
 */
#include "tools/Velmira.Tools.Registration.h"

#include "tools/Velmira.Tools.Brush.EventsExecutor.h"
#include "tools/Velmira.Tools.Brush.EventsItem.h"
#include "tools/Velmira.Tools.Brush.h"
#include "tools/Velmira.Tools.Dropper.h"
#include "tools/Velmira.Tools.Eraser.EventsExecutor.h"
#include "tools/Velmira.Tools.Eraser.EventsItem.h"
#include "tools/Velmira.Tools.Eraser.h"
#include "tools/Velmira.Tools.Gradient.EventsExecutor.h"
#include "tools/Velmira.Tools.Gradient.EventsItem.h"
#include "tools/Velmira.Tools.Gradient.h"
#include "tools/Velmira.Tools.Hand.h"
#include "tools/Velmira.Tools.PaintBucket.h"
#include "tools/Velmira.Tools.PerspectiveGrid.h"
#include "tools/Velmira.Tools.Playback.h"
#include "tools/Velmira.Tools.RotateView.h"
#include "tools/Velmira.Tools.Shape.h"
#include "tools/Velmira.Tools.Stamp.EventsExecutor.h"
#include "tools/Velmira.Tools.Stamp.EventsItem.h"
#include "tools/Velmira.Tools.Stamp.h"
#include "tools/Velmira.Tools.Text.h"
#include "tools/Velmira.Tools.Zoom.h"
#include "tools/Velmira.Tools.h"
#include "tools/crop/Velmira.Tools.Crop.h"
#include "tools/lasso/Velmira.Tools.Lasso.h"
#include "tools/magicwand/Velmira.Tools.MagicWand.h"
#include "tools/move/Velmira.Tools.Move.h"
#include "tools/selection/Velmira.Tools.Selection.h"
#include "tools/transform/Velmira.Tools.LayerTransform.h"
#include "tools/transform/Velmira.Tools.SelectionTransform.h"

void RegisterToolsLayerTypes() {
  RegisterToolsTypes();
  // Brush, eraser and stamp take three calls: the tool, its recorded events item, and the executor
  // that plays such an item back. An item and its executor depend on each other, so add or remove
  // the two as a pair.
  RegisterBrushToolTypes();
  RegisterBrushToolEventsItem();
  RegisterBrushToolEventsExecutorTypes();
  RegisterEraserToolTypes();
  RegisterEraserToolEventsItem();
  RegisterEraserToolEventsExecutorTypes();
  RegisterStampToolTypes();
  RegisterStampToolEventsItem();
  RegisterStampToolEventsExecutorTypes();
  RegisterPlaybackToolTypes();
  RegisterHandToolTypes();
  RegisterZoomToolTypes();
  RegisterDropperToolTypes();
  RegisterRotateViewToolTypes();
  RegisterPerspectiveGridToolTypes();
  RegisterSelectionToolTypes();
  RegisterMagicWandToolTypes();
  RegisterMoveToolTypes();
  RegisterCropToolTypes();
  RegisterLassoToolTypes();
  RegisterPaintBucketToolTypes();
  RegisterGradientToolTypes();
  RegisterShapeToolTypes();
  RegisterLayerTransformToolTypes();
  RegisterSelectionTransformToolTypes();
  RegisterTextToolTypes();
}
