#pragma once
// The dropper: a left click makes the colour under the pointer (one pixel or the average of a
// 3 x 3 or 5 x 5 square, of the active layer or of all visible layers) the active colour and
// adds it to the colour history; hovering announces the colour under the pointer, so that the
// option panel can show it. Kept in the session as "Dropper.Mode" and "Dropper.AllLayer".

#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.Colors.h"
#include "core/contracts/Velmira.Interfaces.ColorsHistory.h"
#include "core/contracts/Velmira.Interfaces.DropperTool.h"
#include "tools/Velmira.Tools.Base.h"

#include <memory>

class TDropperTool : public TBaseTool,
                     public IDropperTool,
                     public IToolReset,
                     public IToolMouseEvents,
                     public IToolEvents,
                     public IToolSession {
public:
  using Inject = TInject<IDocuments, IMessenger, IPreferences, IColors, IColorsHistory>;
  TDropperTool(std::shared_ptr<IDocuments> documents, std::shared_ptr<IMessenger> messenger,
               std::shared_ptr<IPreferences> preferences, std::shared_ptr<IColors> colors,
               std::shared_ptr<IColorsHistory> colorsHistory);

  TToolName Name() const override { return TToolName::Dropper; }
  void Initialize() override;

  TDropperToolMode GetMode() const override { return FMode; }
  void SetMode(TDropperToolMode value) override { FMode = value; }
  bool GetAllLayer() const override { return FAllLayer; }
  void SetAllLayer(bool value) override { FAllLayer = value; }

  // One pixel of the active layer, then the base reset.
  void Reset() override;

  void Activated() override { SendDropColor({}, false); }
  void Deactivated() override { SendDropColor({}, false); }

  void MouseEnter(int32_t) override {}
  void MouseLeave(int32_t) override { SendDropColor({}, false); }
  void MouseDown(int32_t documentID, const TToolMouseEventData& data) override;
  void MouseMove(int32_t documentID, const TToolMouseEventData& data) override;
  void MouseUp(int32_t documentID, const TToolMouseEventData& data) override;
  void MouseCursor(int32_t, const TToolMouseEventData&, TCustomCursor& cursor) override {
    cursor = DefaultCursor() ? TCustomCursor::DropperTool : TCustomCursor::ToolPixel;
  }

  // False on a failure.
  bool LoadSession(const TSessionValues& values) override;
  bool SaveSession(TSessionValues& values) override;

  // The colour for the event by the mode; (0, 0, 0, 0) and false where none is picked.
  bool PickColor(int32_t documentID, const TToolMouseEventData& data, TColorRGBA16& color) const;
  // Makes color (narrowed to 8 bits) the active colour and adds it to the history.
  void ApplyColor(TColorRGBA16 color);

private:
  void SendDropColor(TColorRGBA16 color, bool valid);

  TDropperToolMode FMode = TDropperToolMode::One;
  bool FAllLayer = false;
  std::shared_ptr<IColors> FColors;
  std::shared_ptr<IColorsHistory> FColorsHistory;
};

// Registers the dropper for ITool under "TDropperTool" and for IDropperTool, one instance.
void RegisterDropperToolTypes();
