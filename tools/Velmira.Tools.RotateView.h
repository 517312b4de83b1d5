#pragma once
// The rotate-view tool: a left drag turns the document's view (never the document) around the
// document's centre as it was on the screen at the press, by as many whole degrees as the
// pointer turns around it, showing the angle in the quick-info box; the option panel sets an
// angle. It announces the active document's view angle whenever it may have changed.

#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "core/contracts/Velmira.Interfaces.QuickInfo.h"
#include "core/contracts/Velmira.Interfaces.ViewTools.h"
#include "tools/Velmira.Tools.Base.h"

#include <memory>

class TRotateViewTool : public TBaseTool,
                        public IRotateViewTool,
                        public IToolDocumentEvents,
                        public IToolViewerEvents,
                        public IToolMouseEvents,
                        public IToolEvents {
public:
  using Inject = TInject<IDocuments, IMessenger, IPreferences, IQuickInfo, ILocalization>;
  TRotateViewTool(std::shared_ptr<IDocuments> documents, std::shared_ptr<IMessenger> messenger,
                  std::shared_ptr<IPreferences> preferences, std::shared_ptr<IQuickInfo> quickInfo,
                  std::shared_ptr<ILocalization> localization);

  TToolName Name() const override { return TToolName::RotateView; }
  void Initialize() override;

  void RotateTo(int32_t angle) override;
  // Back to 0 degrees; unlike the other tools' resets it sends no reset message.
  void Reset() override { RotateTo(0); }

  // "Angle: 270 °" for the active document, "---" without one.
  QString GetText() const;

  void Activated() override { SendAngleChanged(GetActiveDocumentIDOf()); }
  void Deactivated() override {}

  void ViewerResized(int32_t) override {}
  void ViewerScrolled(int32_t) override {}
  void ViewerScaled(int32_t) override {}
  void ViewerRotated(int32_t documentID) override { SendAngleChanged(documentID); }

  void DocumentClose(int32_t, bool&) override {}
  void DocumentChanged(int32_t, int32_t newDocumentID) override { SendAngleChanged(newDocumentID); }
  void DocumentUpdated(int32_t) override {}

  void MouseEnter(int32_t) override {}
  void MouseLeave(int32_t) override {}
  void MouseDown(int32_t documentID, const TToolMouseEventData& data) override;
  void MouseMove(int32_t documentID, const TToolMouseEventData& data) override;
  void MouseUp(int32_t documentID, const TToolMouseEventData& data) override;
  void MouseCursor(int32_t, const TToolMouseEventData&, TCustomCursor& cursor) override {
    cursor = TCustomCursor::RotateViewTool;
  }

private:
  int32_t GetActiveDocumentIDOf() const;
  void SendAngleChanged(int32_t documentID);
  TPoint GetViewportCenter(int32_t documentID) const;
  // The pointer's direction from the centre in whole degrees; the last one on an axis.
  int32_t GetMouseAngle(const TToolMouseEventData& data) const;
  void SetViewAngle(int32_t documentID, int32_t angle);
  void RotateViewBy(int32_t documentID, int32_t delta);
  void ShowQuickInfo(TQuickInfoStyle style);

  TPoint FCenter;
  int32_t FLastAngle = 0;
  std::shared_ptr<IQuickInfo> FQuickInfo;
  std::shared_ptr<ILocalization> FLocalization;
};

// Registers the rotate-view tool for ITool under "TRotateViewTool" and for IRotateViewTool,
// one instance.
void RegisterRotateViewToolTypes();
