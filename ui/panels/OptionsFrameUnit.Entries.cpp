/*
 * Lists the tools that have an options frame and builds the frame for a given entry. The property
 * bar walks the table once, files the entries by tool and keeps pointers to them, which stay valid
 * because the table lives as long as the program. CreateOptionsEntryFrame then picks the class by
 * the entry's Tool, not by its FrameClass text. A new tool with its own controls therefore needs
 * both a row in the table and a case in the switch.
 */
#include "ui/panels/OptionsFrameUnit.Entries.h"

#include "ui/panels/BrushToolOptionsFrameUnit.h"
#include "ui/panels/CropToolOptionsFrameUnit.h"
#include "ui/panels/DropperToolOptionsFrameUnit.h"
#include "ui/panels/EraserToolOptionsFrameUnit.h"
#include "ui/panels/EventsPlaybackOptionsFrameUnit.h"
#include "ui/panels/GradientToolOptionsFrameUnit.h"
#include "ui/panels/HandToolOptionsFrameUnit.h"
#include "ui/panels/LassoToolOptionsFrameUnit.h"
#include "ui/panels/MagicWandToolOptionsFrameUnit.h"
#include "ui/panels/MoveToolOptionsFrameUnit.h"
#include "ui/panels/PaintBucketToolOptionsFrameUnit.h"
#include "ui/panels/PerspectiveGridToolOptionsFrameUnit.h"
#include "ui/panels/RotateViewToolOptionsFrameUnit.h"
#include "ui/panels/SelectionToolOptionsFrameUnit.h"
#include "ui/panels/ShapeToolOptionsFrameUnit.h"
#include "ui/panels/StampToolOptionsFrameUnit.h"
#include "ui/panels/TextToolOptionsFrameUnit.h"
#include "ui/panels/TransformToolOptionsFrameUnit.Layer.h"
#include "ui/panels/TransformToolOptionsFrameUnit.Selection.h"
#include "ui/panels/TransformToolOptionsFrameUnit.h"
#include "ui/panels/ZoomToolOptionsFrameUnit.h"

// The order of the rows carries no meaning: Brush is the third row but has image 0. Each tool may
// appear only once, because the bar files rows by tool and a second one would replace the first.
// The count of 20 is repeated in the header and must match; with too few rows the rest would be
// zero-filled entries with a null FrameClass.
const std::array<TOptionsEntryInfo, 20> OptionsEntries{{
    {TToolName::Hand, "THandToolOptionsFrame", 15},
    {TToolName::Zoom, "TZoomToolOptionsFrame", 14},
    {TToolName::Brush, "TBrushToolOptionsFrame", 0},
    {TToolName::Playback, "TEventsPlaybackOptionsFrame", 18},
    {TToolName::Dropper, "TDropperToolOptionsFrame", 12},
    {TToolName::RotateView, "TRotateViewToolOptionsFrame", 16},
    {TToolName::Move, "TMoveToolOptionsFrame", 1},
    {TToolName::Selection, "TSelectionToolOptionsFrame", 2},
    {TToolName::MagicWand, "TMagicWandToolOptionsFrame", 3},
    {TToolName::Lasso, "TLassoToolOptionsFrame", 4},
    {TToolName::Crop, "TCropToolOptionsFrame", 5},
    {TToolName::PaintBucket, "TPaintBucketToolOptionsFrame", 13},
    {TToolName::PerspectiveGrid, "TPerspectiveGridToolOptionsFrame", 6},
    {TToolName::Shape, "TShapeToolOptionsFrame", 9},
    {TToolName::Gradient, "TGradientToolOptionsFrame", 8},
    {TToolName::Text, "TTextToolOptionsFrame", 7},
    {TToolName::LayerTransform, "TTransformToolOptionsFrameLayer", 17},
    {TToolName::SelectionTransform, "TTransformToolOptionsFrameSelection", 17},
    {TToolName::Eraser, "TEraserToolOptionsFrame", 10},
    {TToolName::Stamp, "TStampToolOptionsFrame", 11},
}};

// Makes a new frame on every call, so the caller keeps the pointer if it wants just one, as the
// bar does. With a null parent, the caller has to delete the frame itself.
TToolOptionsFrame* CreateOptionsEntryFrame(const TOptionsEntryInfo& entry, TContainer& container, QWidget* parent) {
  switch (entry.Tool) {
  case TToolName::Brush:
    return new TBrushToolOptionsFrame(container, parent);
  case TToolName::Hand:
    return new THandToolOptionsFrame(container, parent);
  case TToolName::Zoom:
    return new TZoomToolOptionsFrame(container, parent);
  case TToolName::RotateView:
    return new TRotateViewToolOptionsFrame(container, parent);
  case TToolName::Dropper:
    return new TDropperToolOptionsFrame(container, parent);
  case TToolName::Eraser:
    return new TEraserToolOptionsFrame(container, parent);
  case TToolName::Stamp:
    return new TStampToolOptionsFrame(container, parent);
  case TToolName::Playback:
    return new TEventsPlaybackOptionsFrame(container, parent);
  case TToolName::Move:
    return new TMoveToolOptionsFrame(container, parent);
  case TToolName::Selection:
    return new TSelectionToolOptionsFrame(container, parent);
  case TToolName::MagicWand:
    return new TMagicWandToolOptionsFrame(container, parent);
  case TToolName::Lasso:
    return new TLassoToolOptionsFrame(container, parent);
  case TToolName::Crop:
    return new TCropToolOptionsFrame(container, parent);
  case TToolName::PaintBucket:
    return new TPaintBucketToolOptionsFrame(container, parent);
  case TToolName::PerspectiveGrid:
    return new TPerspectiveGridToolOptionsFrame(container, parent);
  case TToolName::Gradient:
    return new TGradientToolOptionsFrame(container, parent);
  case TToolName::Text:
    return new TTextToolOptionsFrame(container, parent);
  case TToolName::Shape:
    return new TShapeToolOptionsFrame(container, parent);
  // Both transform tools get the same C++ class; the Class() value passed in selects the layer or
  // the selection variant.
  case TToolName::LayerTransform:
    return new TTransformToolOptionsFrame(container, TTransformToolOptionsFrameLayer::Class(), parent);
  case TToolName::SelectionTransform:
    return new TTransformToolOptionsFrame(container, TTransformToolOptionsFrameSelection::Class(), parent);
  default:
    break;
  }
  // Here FrameClass is used: it becomes the object name, which the specific frame classes set for
  // themselves, as the move tool's frame does.
  return new TToolOptionsFrame(QString::fromLatin1(entry.FrameClass), parent);
}
