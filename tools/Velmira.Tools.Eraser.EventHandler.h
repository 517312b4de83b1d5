#pragma once
// What a left-button drag of the eraser does, chosen at the press: Shift resizes the eraser,
// anything else erases. All of it on the main thread.

#include "tools/Velmira.Tools.Eraser.Settings.h"
#include "tools/Velmira.Tools.Painting.PlainEventHandler.h"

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

class TEraserToolEventHandler : public TPaintingToolPlainDispatcher<TEraserToolEventHandlerMode, 3> {
public:
  TEraserToolEventHandler(TPaintingToolPlainTool& tool, const TBrushToolEventOverlayFactory& overlays,
                          TEraserToolSettings& settings);

  // Shift resizes, anything else erases.
  void MouseDown(int32_t documentID, const TToolMouseEventData& data) override {
    Press(documentID, data, {TEraserToolEventHandlerMode::Resize});
  }
  void MouseCursor(int32_t documentID, const TToolMouseEventData& data, TCustomCursor& cursor) override;
};
