#pragma once
// A drop-down pop-up: a frameless, translucent Qt::Popup that closes when it loses activation,
// with an optional grip in its lower right corner that resizes it, never below MinSize.

#include "ui/controls/OVT.FMX.StyledControl.h"

#include <QFrame>

class TOVTDragGrip;

// The size a grip drag gives: the original size plus the mouse's travel, at least minimum.
QSize PopupDragSize(const QSizeF& original, const QPointF& start, const QPointF& now, const QSize& minimum);

class TOVTPopup : public TOVTStyled<QFrame> {
  Q_OBJECT

public:
  explicit TOVTPopup(QWidget* parent = nullptr);

  bool SizeGrip() const;
  void SetSizeGrip(bool visible);
  QSize MinSize() const { return FMinSize; }
  void SetMinSize(const QSize& size) { FMinSize = size; }
  TOVTDragGrip* Grip() const { return FSizeGrip; }
  // Opens the pop-up with its top-left corner at the screen point.
  void Popup(const QPoint& globalPos);

protected:
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  TOVTDragGrip* FSizeGrip;
  QSize FMinSize{0, 0};
  bool FResizeBusy = false;
  QSizeF FResizeOriginal;
  QPointF FResizeStart;
};
