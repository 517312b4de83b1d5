#pragma once
// The middle of the host window: a panel that holds one control (the document area) and gives
// up its room, and its minimum size, while the manager hides the central panel.

#include "ui/docking/kit/FireDockingBase.h"

#include <QPointer>
#include <QRectF>
#include <QWidget>

class TFireDockCentralControl : public TFireDockPanelBase {
  Q_OBJECT

public:
  explicit TFireDockCentralControl(TFireDockPanelManagerBase* manager);

  QWidget* GetContent() const { return FContent; }
  // The old content loses its parent (it is not freed); the new one fills the panel.
  void SetContent(QWidget* content);

  TFireDockPanelBase* Clone(TFireDockPanelMap* panelMap) override;
  void Assign(const TFireDockPanelBase* source, TFireDockPanelMap* panelMap) override;
  void SetGeometry(const QRectF& rect) override;
  // Empty while the manager hides the central panel.
  bool IsEmpty() const override;
  // The manager's minimum client size while the central panel is shown.
  void GetMinMaxData(TFireDockMinMaxSize& minMax) const override;

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  QPointer<QWidget> FContent;
};
