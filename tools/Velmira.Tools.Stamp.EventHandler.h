#pragma once
// What a left-button drag of the stamp does, chosen at the press: Shift resizes the stamp,
// Alt sets the clone source, anything else paints from the source (nothing without a valid
// one). All of it on the main thread.

#include "tools/Velmira.Tools.Painting.Crosshair.h"
#include "tools/Velmira.Tools.Painting.PlainEventHandler.h"
#include "tools/Velmira.Tools.Stamp.Settings.h"
#include "tools/Velmira.Tools.Stamp.Source.h"

#include <memory>

enum class TStampToolEventHandlerMode : uint8_t { None, Paint, Resize, CloneSrc };

// The crosshair on the source document: always on, the circle of the stamp's size.
class TStampToolCrosshair : public TPaintingToolCrosshair {
public:
  // settings is not owned and must outlive the crosshair.
  TStampToolCrosshair(std::shared_ptr<IDocuments> documents, TPaintCore& paintCore, const TStampToolSettings& settings)
      : TPaintingToolCrosshair(std::move(documents), paintCore), FSettings(settings) {}

protected:
  bool IsCrosshairEnabled() override { return true; }
  int32_t GetCrosshairSize() override { return FSettings.GetSize(); }

private:
  const TStampToolSettings& FSettings;
};

// The parts of the stamp its handlers use beside the shared ones.
struct TStampToolParts {
  TStampToolSettings& Settings;
  TStampToolSource& Source;
  TStampToolCrosshair& Crosshair;
};

class TStampToolEventHandlerPaint : public TPaintingToolPlainPaintHandler {
public:
  TStampToolEventHandlerPaint(TPaintingToolPlainTool& tool, const TBrushToolEventOverlayFactory& overlays,
                              const TStampToolParts& parts)
      : TPaintingToolPlainPaintHandler(tool, overlays, TCustomCursor::StampToolPaint), FParts(parts) {}

  // Without a valid source the drag paints nothing and ends with the invalid-source message.
  void MouseDown(int32_t documentID, const TToolMouseEventData& data) override;
  void MouseMove(int32_t documentID, const TToolMouseEventData& data) override;
  void MouseUp(int32_t documentID, const TToolMouseEventData& data) override;

private:
  TStampToolParts FParts;
  bool FIsCloneSourceValid = false;
};

class TStampToolEventHandlerResize : public TPaintingToolPlainResizeHandler {
public:
  TStampToolEventHandlerResize(TPaintingToolPlainTool& tool, const TBrushToolEventOverlayFactory& overlays,
                               TStampToolSettings& settings)
      : TPaintingToolPlainResizeHandler(tool, overlays), FSettings(settings) {}

protected:
  uint16_t GetSize() const override { return FSettings.GetSize(); }
  void SetSize(uint16_t value) override { FSettings.SetSize(value); }
  std::unique_ptr<TMessageBase> SettingsChangedMessage() const override;

private:
  TStampToolSettings& FSettings;
};

// Alt-click: the pressed position becomes the source; dragging does not move it.
class TStampToolEventHandlerCloneSrc : public TPaintingToolPlainEventHandlerBase {
public:
  TStampToolEventHandlerCloneSrc(TPaintingToolPlainTool& tool, const TBrushToolEventOverlayFactory& overlays,
                                 TStampToolSource& source)
      : TPaintingToolPlainEventHandlerBase(tool, overlays), FSource(source) {}

  bool CanHandle(int32_t, const TToolMouseEventData& data) override {
    return data.Shift.Contains(TShiftStateFlag::Alt);
  }
  void MouseDown(int32_t documentID, const TToolMouseEventData& data) override;
  void MouseMove(int32_t, const TToolMouseEventData&) override {}
  void MouseUp(int32_t documentID, const TToolMouseEventData&) override { FTool.EnableMarchingAnts(documentID); }
  // With Alt held: the source cursor, and the outline hides; otherwise the cursor stays.
  void MouseCursor(int32_t documentID, const TToolMouseEventData& data, TCustomCursor& cursor) override;

private:
  TStampToolSource& FSource;
};

class TStampToolEventHandler : public TPaintingToolPlainDispatcher<TStampToolEventHandlerMode, 4> {
public:
  TStampToolEventHandler(TPaintingToolPlainTool& tool, const TBrushToolEventOverlayFactory& overlays,
                         const TStampToolParts& parts);

  // Shift resizes (also with Alt), Alt sets the source, anything else paints.
  void MouseDown(int32_t documentID, const TToolMouseEventData& data) override {
    Press(documentID, data, {TStampToolEventHandlerMode::Resize, TStampToolEventHandlerMode::CloneSrc});
  }
  void MouseCursor(int32_t documentID, const TToolMouseEventData& data, TCustomCursor& cursor) override;
};
