#pragma once
// What a left-button drag of the eraser does, chosen at the press: Shift resizes the eraser,
// anything else erases. All of it on the main thread.

#include "tools/Velmira.Tools.Eraser.Settings.h"
#include "tools/Velmira.Tools.Painting.PlainEventHandler.h"

#include <array>
#include <memory>

enum class TEraserToolEventHandlerMode : uint8_t { None, Paint, Resize };

class TEraserToolEventHandlerResize : public TPaintingToolPlainResizeHandler {
public:
  // settings is not owned and must outlive the handler.
  TEraserToolEventHandlerResize(TPaintingToolPlainTool& tool, const TBrushToolEventOverlayFactory& overlays,
                                TEraserToolSettings& settings)
      : TPaintingToolPlainResizeHandler(tool, overlays), FSettings(settings) {}

protected:
  uint16_t GetSize() const override { return FSettings.GetSize(); }
  void SetSize(uint16_t value) override { FSettings.SetSize(value); }
  std::unique_ptr<TMessageBase> SettingsChangedMessage() const override;

private:
  TEraserToolSettings& FSettings;
};

// Chooses one handler per drag and passes the drag's events to it.
class TEraserToolEventHandler : public TPaintingToolPlainEventHandlerBase {
public:
  TEraserToolEventHandler(TPaintingToolPlainTool& tool, const TBrushToolEventOverlayFactory& overlays,
                          TEraserToolSettings& settings);

  // True for a document that is not open; otherwise only over a visible active pixel layer.
  bool CanHandle(int32_t documentID, const TToolMouseEventData&) override { return CanPaint(documentID); }
  void MouseDown(int32_t documentID, const TToolMouseEventData& data) override;
  void MouseMove(int32_t documentID, const TToolMouseEventData& data) override;
  void MouseUp(int32_t documentID, const TToolMouseEventData& data) override;
  void MouseCursor(int32_t documentID, const TToolMouseEventData& data, TCustomCursor& cursor) override;

  TEraserToolEventHandlerMode ActiveMode() const { return FActiveMode; }
  TPaintingToolEventHandlerBase& Handler(TEraserToolEventHandlerMode mode) const {
    return *FHandlers[std::size_t(mode)];
  }

private:
  TEraserToolEventHandlerMode FActiveMode = TEraserToolEventHandlerMode::None;
  std::array<std::unique_ptr<TPaintingToolEventHandlerBase>, 3> FHandlers;
};
