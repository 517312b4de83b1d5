#pragma once
// What a left-button drag of the brush tool does, chosen at the press: Shift resizes the
// brush, a press on a mirror axis moves it, anything else paints. All of it on the main thread.

#include "core/contracts/Velmira.Interfaces.Tools.h"
#include "tools/Velmira.Tools.Brush.Base.h"
#include "tools/Velmira.Tools.Brush.Points.h"
#include "tools/Velmira.Tools.Painting.EventHandler.h"

#include <array>
#include <functional>
#include <memory>

enum class TBrushToolEventHandlerMode : uint8_t { None, Paint, Resize, MirrorAxis };

class TBrushToolEventHandlerBase : public TPaintingToolEventHandlerBase {
public:
  TBrushToolEventHandlerBase(TBrushToolBase& brushTool, const TBrushToolEventOverlayFactory& overlays)
      : TPaintingToolEventHandlerBase(brushTool.Documents(), overlays), FBrushTool(brushTool) {}

protected:
  TBrushToolBase& FBrushTool;
};

class TBrushToolEventHandlerPaint : public TBrushToolEventHandlerBase {
public:
  using TBrushToolEventHandlerBase::TBrushToolEventHandlerBase;
  bool CanHandle(int32_t, const TToolMouseEventData&) override { return true; }
  void MouseDown(int32_t documentID, const TToolMouseEventData& data) override;
  void MouseMove(int32_t documentID, const TToolMouseEventData& data) override;
  void MouseUp(int32_t documentID, const TToolMouseEventData& data) override;
  void MouseCursor(int32_t documentID, const TToolMouseEventData& data, TCustomCursor& cursor) override;

  TBrushToolPointMode GetPointMode() const;
  // Whether the brush needs no clone source, or has a valid one for the document.
  bool IsCloneSourceValid(int32_t documentID) const;

private:
  bool FIsCloneSourceValid = false;
  TPoint FLineStartPos;
};

class TBrushToolEventHandlerResize : public TBrushToolEventHandlerBase {
public:
  using TBrushToolEventHandlerBase::TBrushToolEventHandlerBase;
  bool CanHandle(int32_t, const TToolMouseEventData& data) override {
    return data.Shift.Contains(TShiftStateFlag::Shift);
  }
  void MouseDown(int32_t documentID, const TToolMouseEventData& data) override;
  void MouseMove(int32_t documentID, const TToolMouseEventData& data) override;
  void MouseUp(int32_t documentID, const TToolMouseEventData& data) override;
  void MouseCursor(int32_t, const TToolMouseEventData&, TCustomCursor& cursor) override {
    cursor = TCustomCursor::CrossHair;
  }

  // Clamped to 1..999; stored in the variant only when it changes the size.
  void SetBrushSize(int32_t value);
  // The size the quick info shows: twice the radius, clamped to 1..999.
  QString GetResizeText() const;

private:
  int32_t GetViewportBrushSize() const;
  int32_t GetResizeDistance(const TToolMouseEventData& data, bool inDocument) const;
  TRect GetResizeEllipse(const TToolMouseEventData& data) const;
  void DrawEllipse(const TToolMouseEventData& data);

  TPoint FResizeStartPos;
  int32_t FDistance = 0;
};

class TBrushToolEventHandlerMirrorAxis : public TBrushToolEventHandlerBase {
public:
  // How far from an axis, in document pixels, a press grabs it.
  static constexpr int32_t GrabDistance = 10;

  using TBrushToolEventHandlerBase::TBrushToolEventHandlerBase;
  bool CanHandle(int32_t documentID, const TToolMouseEventData& data) override;
  void MouseDown(int32_t documentID, const TToolMouseEventData& data) override;
  void MouseMove(int32_t documentID, const TToolMouseEventData& data) override;
  void MouseUp(int32_t documentID, const TToolMouseEventData& data) override;
  void MouseCursor(int32_t documentID, const TToolMouseEventData& data, TCustomCursor& cursor) override;

  // The axis a press at the data's document position grabs; the centre comes first.
  TBrushToolMirrorMode HitTestMirrorAxis(int32_t documentID, const TToolMouseEventData& data) const;
  // The document's mirror centre; with initialize, a document without mirror settings gets
  // its middle first.
  static TPoint GetMirrorCenter(TDocumentData& document, bool initialize);
  // Clamped into the document.
  static void SetMirrorCenter(TDocumentData& document, TPoint point);

private:
  TBrushToolMirrorMode FDragMode = TBrushToolMirrorMode::Off;
};

// Chooses one handler per drag and passes the drag's events to it.
class TBrushToolEventHandler : public TBrushToolEventHandlerBase {
public:
  TBrushToolEventHandler(TBrushToolBase& brushTool, const TBrushToolEventOverlayFactory& overlays);

  // True for a document that is not open; otherwise only over a visible active pixel layer.
  bool CanHandle(int32_t documentID, const TToolMouseEventData& data) override;
  void MouseDown(int32_t documentID, const TToolMouseEventData& data) override;
  void MouseMove(int32_t documentID, const TToolMouseEventData& data) override;
  void MouseUp(int32_t documentID, const TToolMouseEventData& data) override;
  void MouseCursor(int32_t documentID, const TToolMouseEventData& data, TCustomCursor& cursor) override;

  TBrushToolEventHandlerMode ActiveMode() const { return FActiveMode; }
  TBrushToolEventHandlerBase& Handler(TBrushToolEventHandlerMode mode) const {
    return *FHandlers[std::size_t(mode)];
  }

private:
  TBrushToolEventHandlerMode ChooseHandler(int32_t documentID, const TToolMouseEventData& data);

  TBrushToolEventHandlerMode FActiveMode = TBrushToolEventHandlerMode::None;
  std::array<std::unique_ptr<TBrushToolEventHandlerBase>, 4> FHandlers;
};
