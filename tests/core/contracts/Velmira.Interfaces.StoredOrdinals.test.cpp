/*
 * Pins the numeric values of chosen enumerators from many contract headers, so that reordering
 * them shows up as a failed test instead of as misread data. A single table holds a label, the
 * value the headers give now and the value that stored data relies on. One loop walks the table
 * and compares the two numbers. Nothing is read from or written to a file here; the right-hand
 * column stands in for the stored data, so it has to stay as it is when an enum grows.
 */
#include "core/contracts/Velmira.Interfaces.BitmapCache.h"
#include "core/contracts/Velmira.Interfaces.BrushTool.h"
#include "core/contracts/Velmira.Interfaces.Command.h"
#include "core/contracts/Velmira.Interfaces.CustomPalettes.h"
#include "core/contracts/Velmira.Interfaces.DocumentSizePresets.h"
#include "core/contracts/Velmira.Interfaces.DropperTool.h"
#include "core/contracts/Velmira.Interfaces.EraserTool.h"
#include "core/contracts/Velmira.Interfaces.ErrorHandler.h"
#include "core/contracts/Velmira.Interfaces.KeyboardShortcuts.h"
#include "core/contracts/Velmira.Interfaces.LassoTool.h"
#include "core/contracts/Velmira.Interfaces.LayerTransformTool.h"
#include "core/contracts/Velmira.Interfaces.MagicWandTool.h"
#include "core/contracts/Velmira.Interfaces.MoveTool.h"
#include "core/contracts/Velmira.Interfaces.PaintBucketTool.h"
#include "core/contracts/Velmira.Interfaces.Palettes.h"
#include "core/contracts/Velmira.Interfaces.PenTablet.h"
#include "core/contracts/Velmira.Interfaces.Preferences.h"
#include "core/contracts/Velmira.Interfaces.ProductUpdater.h"
#include "core/contracts/Velmira.Interfaces.QuickInfo.h"
#include "core/contracts/Velmira.Interfaces.QuickInfoFrame.h"
#include "core/contracts/Velmira.Interfaces.SelectionTool.h"
#include "core/contracts/Velmira.Interfaces.SessionStore.h"
#include "core/contracts/Velmira.Interfaces.ShapeTool.h"
#include "core/contracts/Velmira.Interfaces.StampTool.h"
#include "core/contracts/Velmira.Interfaces.Tools.h"

#include <gtest/gtest.h>

// The ordinals are stored in files; a value moved or inserted breaks existing files.
TEST(StoredOrdinals, KeepTheirPositions) {
  // One row of the table. The enums are unrelated types, so a row keeps plain integers, which lets
  // error codes, session sections and tool modes share one array and one comparison.
  struct TCase {
    // The label carries the enum's name as well as the enumerator's, because some enumerator names
    // repeat: TPenTabletActiveDevice::System is 3 while TPenTabletInterface::System is 2, and
    // "System" alone would not tell which row failed.
    const char* name;
    // The value computed from the header comes first and the literal second. The cast in the first
    // column follows the header when it changes, while the literal does not, and that difference
    // is what the test detects.
    int actual, expected;
  };
  // The rows are samples, often the first value of an enum, one from the middle and a late one.
  // Where enumerators are numbered by position, an inserted value shifts what follows it, so the
  // rows also narrow down the place: with TSessionSection pinned at 0, 5 and 9, a value inserted
  // between Presets and Windows leaves Presets at 5 and pushes Windows to 10. A new enumerator
  // placed after the last existing one changes no row. Values without a row are not compared, so
  // an enumerator whose number matters needs a row of its own.
  const TCase cases[] = {
      {"TErrorCode::Startup", static_cast<int>(TErrorCode::Startup), 0},
      {"TErrorCode::ShutdownSessionRelease", static_cast<int>(TErrorCode::ShutdownSessionRelease), 15},
      {"TErrorCode::StartupEnvironmentInit", static_cast<int>(TErrorCode::StartupEnvironmentInit), 30},
      {"TPreferencesEntry::TempDir", static_cast<int>(TPreferencesEntry::TempDir), 0},
      {"TPreferencesEntry::LanguageFile", static_cast<int>(TPreferencesEntry::LanguageFile), 36},
      {"TPreferencesEntry::PenTablet", static_cast<int>(TPreferencesEntry::PenTablet), 71},
      {"TPreferencesEntry::ReportServiceAddress", static_cast<int>(TPreferencesEntry::ReportServiceAddress), 72},
      {"TSessionSection::MRU", static_cast<int>(TSessionSection::MRU), 0},
      {"TSessionSection::Presets", static_cast<int>(TSessionSection::Presets), 5},
      {"TSessionSection::Windows", static_cast<int>(TSessionSection::Windows), 9},
      {"TBitmapCacheGroup::Deleted", static_cast<int>(TBitmapCacheGroup::Deleted), 0},
      {"TBitmapCacheGroup::Captured", static_cast<int>(TBitmapCacheGroup::Captured), 4},
      {"TBitmapCacheGroup::CustomShape", static_cast<int>(TBitmapCacheGroup::CustomShape), 8},
      {"TProductUpdaterChannel::Release", static_cast<int>(TProductUpdaterChannel::Release), 0},
      {"TProductUpdaterChannel::Beta", static_cast<int>(TProductUpdaterChannel::Beta), 2},
      {"TProductUpdaterChannel::Nightly", static_cast<int>(TProductUpdaterChannel::Nightly), 3},
      {"TPenTabletActiveDevice::AutoDetect", static_cast<int>(TPenTabletActiveDevice::AutoDetect), 0},
      {"TPenTabletActiveDevice::Wintab", static_cast<int>(TPenTabletActiveDevice::Wintab), 1},
      {"TPenTabletActiveDevice::WindowsInk", static_cast<int>(TPenTabletActiveDevice::WindowsInk), 2},
      {"TPenTabletActiveDevice::System", static_cast<int>(TPenTabletActiveDevice::System), 3},
      {"TPenTabletInterface::System", static_cast<int>(TPenTabletInterface::System), 2},
      {"TKeyboardShortcutKind::Menu", static_cast<int>(TKeyboardShortcutKind::Menu), 0},
      {"TKeyboardShortcutKind::Tool", static_cast<int>(TKeyboardShortcutKind::Tool), 1},
      {"TKeyboardShortcutKind::Custom", static_cast<int>(TKeyboardShortcutKind::Custom), 2},
      {"TCommandName::NewDocument", static_cast<int>(TCommandName::NewDocument), 0},
      {"TCommandName::SetImpastoProperties", static_cast<int>(TCommandName::SetImpastoProperties), 42},
      {"TCommandName::CloneDocument", static_cast<int>(TCommandName::CloneDocument), 83},
      {"TPresetFormat::Pixel", static_cast<int>(TPresetFormat::Pixel), 0},
      {"TPresetFormat::Centimeter", static_cast<int>(TPresetFormat::Centimeter), 2},
      {"TPresetFormat::Default", static_cast<int>(TPresetFormat::Default), 4},
      {"TPresetContent::Color", static_cast<int>(TPresetContent::Color), 0},
      {"TPresetContent::Transparency", static_cast<int>(TPresetContent::Transparency), 1},
      {"TPresetFlags::Default", static_cast<int>(TPresetFlags::Default), 0},
      {"TPresetFlags::Custom", static_cast<int>(TPresetFlags::Custom), 1},
      {"TPresetDynamicValue::None", static_cast<int>(TPresetDynamicValue::None), 0},
      {"TPresetDynamicValue::Clipboard", static_cast<int>(TPresetDynamicValue::Clipboard), 1},
      {"TPresetDynamicValue::Desktop", static_cast<int>(TPresetDynamicValue::Desktop), 2},
      {"TPresetMode::RGB8", static_cast<int>(TPresetMode::RGB8), 0},
      {"TPresetMode::RGB16", static_cast<int>(TPresetMode::RGB16), 1},
      {"TToolName::Unknown", static_cast<int>(TToolName::Unknown), 0},
      {"TToolName::Lasso", static_cast<int>(TToolName::Lasso), 10},
      {"TToolName::Stamp", static_cast<int>(TToolName::Stamp), 20},
      {"TBrushToolPaintMode::Freehand", static_cast<int>(TBrushToolPaintMode::Freehand), 0},
      {"TBrushToolPaintMode::Line", static_cast<int>(TBrushToolPaintMode::Line), 1},
      {"TBrushToolMirrorMode::Off", static_cast<int>(TBrushToolMirrorMode::Off), 0},
      {"TBrushToolMirrorMode::Vertical", static_cast<int>(TBrushToolMirrorMode::Vertical), 2},
      {"TBrushToolMirrorMode::DualAxis", static_cast<int>(TBrushToolMirrorMode::DualAxis), 3},
      {"TEraserToolProfile::Soft", static_cast<int>(TEraserToolProfile::Soft), 0},
      {"TEraserToolProfile::Hard", static_cast<int>(TEraserToolProfile::Hard), 1},
      {"TEraserToolProfile::Square", static_cast<int>(TEraserToolProfile::Square), 2},
      {"TStampToolProfile::Soft", static_cast<int>(TStampToolProfile::Soft), 0},
      {"TStampToolProfile::Hard", static_cast<int>(TStampToolProfile::Hard), 1},
      {"TStampToolProfile::Square", static_cast<int>(TStampToolProfile::Square), 2},
      {"TDropperToolMode::One", static_cast<int>(TDropperToolMode::One), 0},
      {"TDropperToolMode::Three", static_cast<int>(TDropperToolMode::Three), 1},
      {"TDropperToolMode::Five", static_cast<int>(TDropperToolMode::Five), 2},
      {"TMoveToolAutoSelect::None", static_cast<int>(TMoveToolAutoSelect::None), 0},
      {"TMoveToolAutoSelect::Layer", static_cast<int>(TMoveToolAutoSelect::Layer), 1},
      {"TMoveToolAutoSelect::Group", static_cast<int>(TMoveToolAutoSelect::Group), 2},
      {"TSelectionToolShape::Rectangle", static_cast<int>(TSelectionToolShape::Rectangle), 0},
      {"TSelectionToolShape::Ellipse", static_cast<int>(TSelectionToolShape::Ellipse), 1},
      {"TSelectionToolStyle::Normal", static_cast<int>(TSelectionToolStyle::Normal), 0},
      {"TSelectionToolStyle::FixedRatio", static_cast<int>(TSelectionToolStyle::FixedRatio), 1},
      {"TSelectionToolStyle::FixedSize", static_cast<int>(TSelectionToolStyle::FixedSize), 2},
      {"TMagicWandToolSampleSize::One", static_cast<int>(TMagicWandToolSampleSize::One), 0},
      {"TMagicWandToolSampleSize::Three", static_cast<int>(TMagicWandToolSampleSize::Three), 1},
      {"TMagicWandToolSampleSize::Five", static_cast<int>(TMagicWandToolSampleSize::Five), 2},
      {"TLassoToolShape::Lasso", static_cast<int>(TLassoToolShape::Lasso), 0},
      {"TLassoToolShape::Polygon", static_cast<int>(TLassoToolShape::Polygon), 1},
      {"TPaintBucketToolContent::ForegroundColor", static_cast<int>(TPaintBucketToolContent::ForegroundColor), 0},
      {"TPaintBucketToolContent::BackgroundColor", static_cast<int>(TPaintBucketToolContent::BackgroundColor), 1},
      {"TPaintBucketToolContent::Gradient", static_cast<int>(TPaintBucketToolContent::Gradient), 2},
      {"TShapeToolShape::Line", static_cast<int>(TShapeToolShape::Line), 0},
      {"TShapeToolShape::Ellipse", static_cast<int>(TShapeToolShape::Ellipse), 3},
      {"TShapeToolShape::Custom", static_cast<int>(TShapeToolShape::Custom), 5},
      {"TLayerTransformToolMode::Free", static_cast<int>(TLayerTransformToolMode::Free), 0},
      {"TLayerTransformToolMode::Scale", static_cast<int>(TLayerTransformToolMode::Scale), 2},
      {"TLayerTransformToolMode::Skew", static_cast<int>(TLayerTransformToolMode::Skew), 3},
      {"TPaletteKind::Default", static_cast<int>(TPaletteKind::Default), 0},
      {"TPaletteKind::Custom", static_cast<int>(TPaletteKind::Custom), 1},
      {"TCustomPaletteAction::None", static_cast<int>(TCustomPaletteAction::None), 0},
      {"TCustomPaletteAction::SelectImagestamp", static_cast<int>(TCustomPaletteAction::SelectImagestamp), 4},
      {"TCustomPaletteAction::ClickMenu", static_cast<int>(TCustomPaletteAction::ClickMenu), 7},
      {"TQuickInfoStyle::AutoHide", static_cast<int>(TQuickInfoStyle::AutoHide), 0},
      {"TQuickInfoStyle::StayOnTop", static_cast<int>(TQuickInfoStyle::StayOnTop), 1},
      {"TQuickInfoPosition::DocumentTopLeft", static_cast<int>(TQuickInfoPosition::DocumentTopLeft), 0},
      {"TQuickInfoPosition::MouseTopLeft", static_cast<int>(TQuickInfoPosition::MouseTopLeft), 4},
      {"TQuickInfoPosition::MouseBottomRight", static_cast<int>(TQuickInfoPosition::MouseBottomRight), 7},
  };
  // The loop goes on after a mismatch, so one run reports the full set of shifted rows. That
  // pattern helps: a single failing row suggests a moved value, a run of failing rows in one enum
  // suggests an insertion before the first of them.
  for (const TCase& c : cases) {
    // The comparison below sees two bare integers, so without the trace a failure would read like
    // "11 against 10" with no hint of the enum. The trace lasts for one pass of the loop and is
    // replaced by the next row's label.
    SCOPED_TRACE(c.name);
    // An enumerator inserted just before TToolName::Lasso would give 11 against 10 here and 21
    // against 20 for Stamp, while Unknown would still match at 0. The remedy for such a failure
    // lies in the enum's order, since changing the literal would leave existing files with the old
    // number.
    EXPECT_EQ(c.actual, c.expected);
  }
}
