#pragma once
// The drag handlers that the painting tools with a fixed brush share: painting, where each
// pointer event becomes a point of the stroke, and resizing (Shift-drag), where a circle
// centred on a start point follows the pointer and its diameter becomes the new size. All of
// it on the main thread.

#include "tools/Velmira.Tools.Painting.PlainTool.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>

class TPaintingToolPlainEventHandlerBase : public TPaintingToolEventHandlerBase {
public:
  TPaintingToolPlainEventHandlerBase(TPaintingToolPlainTool& tool, const TBrushToolEventOverlayFactory& overlays)
      : TPaintingToolEventHandlerBase(tool.Documents(), overlays), FTool(tool) {}

protected:
  TPaintingToolPlainTool& FTool;
};

class TPaintingToolPlainPaintHandler : public TPaintingToolPlainEventHandlerBase {
public:
  // toolCursor: the cursor the Default cursor preference shows.
  TPaintingToolPlainPaintHandler(TPaintingToolPlainTool& tool, const TBrushToolEventOverlayFactory& overlays,
                                 TCustomCursor toolCursor)
      : TPaintingToolPlainEventHandlerBase(tool, overlays), FToolCursor(toolCursor) {}

  bool CanHandle(int32_t, const TToolMouseEventData&) override { return true; }
  // Opens the stroke with its first point, and a second there unless IgnoreFirst is on.
  void MouseDown(int32_t documentID, const TToolMouseEventData& data) override;
  void MouseMove(int32_t documentID, const TToolMouseEventData& data) override;
  // Ends the stroke and marks the document modified.
  void MouseUp(int32_t documentID, const TToolMouseEventData& data) override;
  void MouseCursor(int32_t, const TToolMouseEventData&, TCustomCursor& cursor) override {
    cursor = PaintCursor(FTool.ToolPreferences().Cursor(), FToolCursor);
  }

private:
  TCustomCursor FToolCursor;
};

class TPaintingToolPlainResizeHandler : public TPaintingToolPlainEventHandlerBase {
public:
  using TPaintingToolPlainEventHandlerBase::TPaintingToolPlainEventHandlerBase;
  bool CanHandle(int32_t, const TToolMouseEventData& data) override {
    return data.Shift.Contains(TShiftStateFlag::Shift);
  }
  void MouseDown(int32_t documentID, const TToolMouseEventData& data) override;
  void MouseMove(int32_t documentID, const TToolMouseEventData& data) override;
  // A changed size is stored, announced and shown by the outline.
  void MouseUp(int32_t documentID, const TToolMouseEventData& data) override;
  void MouseCursor(int32_t, const TToolMouseEventData&, TCustomCursor& cursor) override {
    cursor = TCustomCursor::CrossHair;
  }

protected:
  virtual uint16_t GetSize() const = 0;
  virtual void SetSize(uint16_t value) = 0;
  // The message that tells the option panel the settings changed.
  virtual std::unique_ptr<TMessageBase> SettingsChangedMessage() const = 0;

private:
  float Scale() const { return FOverlay ? FOverlay->Scale() : 0.0f; }
  void DrawEllipse(const TToolMouseEventData& data);

  TPoint FResizeStartPos;
  int32_t FDistance = 0;
};

// Chooses one handler per drag and passes the drag's events to it. TMode lists None, Paint
// and the tool's other modes; N is their count.
template <class TMode, std::size_t N>
class TPaintingToolPlainDispatcher : public TPaintingToolPlainEventHandlerBase {
public:
  using TPaintingToolPlainEventHandlerBase::TPaintingToolPlainEventHandlerBase;

  // True for a document that is not open; otherwise only over a visible active pixel layer.
  bool CanHandle(int32_t documentID, const TToolMouseEventData&) override { return CanPaint(documentID); }
  void MouseMove(int32_t documentID, const TToolMouseEventData& data) override {
    if (FActiveMode != TMode::None)
      Handler(FActiveMode).MouseMove(documentID, data);
  }
  void MouseUp(int32_t documentID, const TToolMouseEventData& data) override {
    if (FActiveMode != TMode::None)
      Handler(FActiveMode).MouseUp(documentID, data);
    FActiveMode = TMode::None;
  }

  TMode ActiveMode() const { return FActiveMode; }
  TPaintingToolEventHandlerBase& Handler(TMode mode) const { return *FHandlers[std::size_t(mode)]; }

protected:
  // The first of modes whose handler accepts the press, else Paint, becomes active and is pressed.
  void Press(int32_t documentID, const TToolMouseEventData& data, std::initializer_list<TMode> modes) {
    FActiveMode = TMode::Paint;
    for (const TMode mode : modes) {
      if (Handler(mode).CanHandle(documentID, data)) {
        FActiveMode = mode;
        break;
      }
    }
    Handler(FActiveMode).MouseDown(documentID, data);
  }

  TMode FActiveMode = TMode::None;
  std::array<std::unique_ptr<TPaintingToolEventHandlerBase>, N> FHandlers;
};
