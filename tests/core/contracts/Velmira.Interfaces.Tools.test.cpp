#include "core/contracts/Velmira.Interfaces.Tools.h"

#include "core/contracts/Velmira.Interfaces.CustomCursor.h"

#include <gtest/gtest.h>

namespace {

// A viewer that maps control to document pixels by halving, and notes the rounding asked for.
struct THalvingViewer {
  TPoint ControlToBitmap(TPoint p, TRectRounding rounding) {
    Rounding = rounding;
    return {p.X / 2, p.Y / 2};
  }
  // Starts at a value other than the expected Inside, so the check can pass only when Create
  // really hands Inside to the viewer.
  TRectRounding Rounding = TRectRounding::Closest;
};

}  // namespace

TEST(ToolContracts, OrdinalsAndSetBitsAreThoseOfTheRecords) {
  const struct {
    const char* Name;
    int Actual, Expected;
  } cases[] = {
      {"TToolResult::SizeUnsupported", int(TToolResult::SizeUnsupported), 3},
      {"TToolError::SizeUnsupported", int(TToolError::SizeUnsupported), 2},
      {"TToolCursor::Pixel", int(TToolCursor::Pixel), 1},
      {"TToolMouseEventSource::Tablet", int(TToolMouseEventSource::Tablet), 1},
      {"TMouseButton::Middle", int(TMouseButton::Middle), 2},
      {"TShiftStateFlag::Pen", int(TShiftStateFlag::Pen), 8},
      {"TShiftStateFlag::Horizontal", int(TShiftStateFlag::Horizontal), 10},
      {"TToolOption::SupportsMove", int(TToolOption::SupportsMove), 7},
      {"TCustomCursor::DropperTool", int(TCustomCursor::DropperTool), 13},
      {"TCustomCursor::EraserTool", int(TCustomCursor::EraserTool), 60},
      {"TCustomCursor::ToolPixel", int(TCustomCursor::ToolPixel), 64},
      {"CustomCursorCount", CustomCursorCount, 65},
      {"TToolEventsID::Stamp", int(TToolEventsID::Stamp), 16},
  };
  for (const auto& c : cases)
    EXPECT_EQ(c.Actual, c.Expected) << c.Name;
}

TEST(ToolContracts, MouseDataTakesTheDocumentPointFromTheViewer) {
  THalvingViewer viewer;
  const TToolMouseEventData down = TToolMouseEventData::Create(viewer, TToolMouseEventSource::Tablet, TMouseButton::Right,
                                                               {TShiftStateFlag::Pen}, 40, 22);
  EXPECT_EQ(down.ViewportPos, (TPoint{40, 22}));
  // The control point (40, 22) is halved to (20, 11), while ViewportPos above keeps the original.
  EXPECT_EQ(down.DocumentPos, (TPoint{20, 11}));
  EXPECT_EQ(viewer.Rounding, TRectRounding::Inside);
  EXPECT_EQ(down.Button, TMouseButton::Right);
  EXPECT_EQ(down.Source, TToolMouseEventSource::Tablet);
  EXPECT_EQ(down.Key, 0);
  // CreateForMove takes no button argument; the data it builds reports Left.
  EXPECT_EQ(TToolMouseEventData::CreateForMove(viewer, TToolMouseEventSource::Mouse, {}, 4, 4).Button,
            TMouseButton::Left);

  const TToolMouseEventData keyed =
      TToolMouseEventData::WithKeyboardData(down, TToolKeyboardEventData::Create(0x4B, u'k', {TShiftStateFlag::Ctrl}));
  EXPECT_EQ(keyed.Key, 0x4B);
  EXPECT_EQ(keyed.KeyChar, u'k');
  // WithKeyboardData takes over the key and its character but keeps the mouse event's shift state:
  // Pen stays and the keyboard's Ctrl is not merged in.
  EXPECT_EQ(keyed.Shift, TShiftState{TShiftStateFlag::Pen});
  TToolKeyboardEventData held = TToolKeyboardEventData::Create(0x4B, u'k', {});
  held.Clear();
  EXPECT_EQ(held, TToolKeyboardEventData());
}
