#pragma once
// The shape tool: a left-button drag draws a line, rectangle, rounded rectangle, ellipse,
// regular polygon or the active custom shape in the foreground colour into the active pixel
// layer or a new layer, as one undo entry and one recorded event. The settings are kept in the
// session and edited by the option panel through IShapeTool.

#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.ShapeTool.h"
#include "tools/Velmira.Tools.Shape.Base.h"
#include "tools/Velmira.Tools.Shape.EventHandler.h"

#include <memory>

class TShapeTool : public TShapeToolBase,
                   public IToolReset,
                   public IToolMouseEvents,
                   public IShapeTool,
                   public IToolSession {
public:
  using Inject = TInject<IDocuments, IMessenger, IPreferences, ILocalization, IUserInteraction, IQuickInfo, IColors,
                         ICustomShapeLibrary, ICommandFactory, ICheck, IProgress>;
  TShapeTool(std::shared_ptr<IDocuments> documents, std::shared_ptr<IMessenger> messenger,
             std::shared_ptr<IPreferences> preferences, std::shared_ptr<ILocalization> localization,
             std::shared_ptr<IUserInteraction> userInteraction, std::shared_ptr<IQuickInfo> quickInfo,
             std::shared_ptr<IColors> colors, std::shared_ptr<ICustomShapeLibrary> customShapes,
             std::shared_ptr<ICommandFactory> commandFactory, std::shared_ptr<ICheck> check,
             std::shared_ptr<IProgress> progress);
  ~TShapeTool() override;

  TToolName Name() const override { return TToolName::Shape; }
  // The settings, then the event handler.
  void Initialize() override;

  // False when reading or writing raised.
  bool LoadSession(const TSessionValues& values) override;
  bool SaveSession(TSessionValues& values) override;
  // A filled, anti-aliased line at 100 %, width 1, radius 10, 3 corners, in the active layer;
  // then the reset message.
  void Reset() override;

  bool GetNewLayer() const override { return FSettings.FNewLayer; }
  void SetNewLayer(bool value) override { FSettings.FNewLayer = value; }
  TShapeToolShape GetShape() const override { return FSettings.FShape; }
  void SetShape(TShapeToolShape value) override { FSettings.FShape = value; }
  uint8_t GetOpacity() const override { return FSettings.FOpacity; }
  void SetOpacity(uint8_t value) override { FSettings.FOpacity = value; }
  bool GetAntiAlias() const override { return FSettings.FAntiAlias; }
  void SetAntiAlias(bool value) override { FSettings.FAntiAlias = value; }
  bool GetFill() const override { return FSettings.FFill; }
  void SetFill(bool value) override { FSettings.FFill = value; }
  uint8_t GetLineWidth() const override { return FSettings.FWidth; }
  void SetLineWidth(uint8_t value) override { FSettings.FWidth = value; }
  uint8_t GetCornerRadius() const override { return FSettings.FRadius; }
  void SetCornerRadius(uint8_t value) override { FSettings.FRadius = value; }
  uint8_t GetPolygonPoints() const override { return FSettings.FPoints; }
  void SetPolygonPoints(uint8_t value) override { FSettings.FPoints = value; }

  void MouseEnter(int32_t) override {}
  void MouseLeave(int32_t) override {}
  void MouseDown(int32_t documentID, const TToolMouseEventData& data) override;
  void MouseMove(int32_t documentID, const TToolMouseEventData& data) override;
  void MouseUp(int32_t documentID, const TToolMouseEventData& data) override;
  void MouseCursor(int32_t documentID, const TToolMouseEventData& data, TCustomCursor& cursor) override;

  // Null before Initialize.
  TShapeToolEventHandler* EventHandler() const { return FEventHandler.get(); }

private:
  std::unique_ptr<TShapeToolEventHandler> FEventHandler;
};

// Registers the tool for ITool under "TShapeTool" and for IShapeTool, one instance, its
// recorded item and its executor.
void RegisterShapeToolTypes();
