#pragma once
// A colour swatch in a white frame (border theme colour 29) that can show a selection frame
// (theme colour 15). Clicks and double clicks are reported.

#include "ui/controls/OVT.FMX.NotifyEvent.h"
#include "ui/controls/OVT.FMX.StyledControl.h"

#include <QRgb>
#include <QWidget>

class TOVTColorPanel : public TOVTStyled<QWidget> {
  Q_OBJECT

public:
  explicit TOVTColorPanel(QWidget* parent = nullptr);

  QRgb Value() const { return FValue; }
  void SetValue(QRgb value);
  bool Selected() const { return FSelected; }
  void SetSelected(bool value);
  // The swatch's margin inside the frame: 1 with a single border, 2 otherwise.
  bool SingleBorder() const { return FSingleBorder; }
  void SetSingleBorder(bool value);
  int SwatchMargin() const { return FSingleBorder ? 1 : 2; }

  TOVTNotifyEvent OnClick;
  TOVTNotifyEvent OnDblClick;

protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
  QRgb FValue = 0xFF000000;
  bool FSelected = false;
  bool FSingleBorder = true;
};

// Reports a left click released over widget through event.
void FireClickIfInside(QWidget* widget, QMouseEvent* mouse, const TOVTNotifyEvent& event);
