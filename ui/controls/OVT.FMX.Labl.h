#pragma once
// The framework's label: AutoWidth, an opaque background on request, and scrubbing, where
// dragging across the label changes the value of a linked numeric control (1 per pixel, 10
// with Shift held; the control applies its own range).

#include "ui/controls/OVT.FMX.AutoWidth.h"

#include <QLabel>
#include <QPointer>

// A numeric control a label can scrub. Track bars (QAbstractSlider) are supported as they are.
class IOVTScrubTarget {
public:
  virtual ~IOVTScrubTarget();
  virtual double ScrubValue() const = 0;
  // Writes value as the control stores it (an integer control rounds).
  virtual void SetScrubValue(double value) = 0;
};

// Module settings: scrubbing on for every label, and the cursor over a label that can scrub.
void SetScrubEnabled(bool enabled);
bool ScrubEnabled();
void SetScrubCursor(const QCursor& cursor);
QCursor ScrubCursor();

class TOVTLabel : public TOVTAutoWidth<QLabel> {
  Q_OBJECT

public:
  explicit TOVTLabel(QWidget* parent = nullptr);
  explicit TOVTLabel(const QString& text, QWidget* parent = nullptr);

  // With Transparent off the label fills itself with theme colour 4 (window background).
  bool Transparent() const { return FTransparent; }
  void SetTransparent(bool value);
  // A QAbstractSlider or an IOVTScrubTarget; any other control is ignored and the link kept.
  QWidget* ScrubControl() const { return FScrubControl; }
  void SetScrubControl(QWidget* control);
  bool CanScrub() const;

protected:
  int CaptionWidth() const override;
  void paintEvent(QPaintEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

private:
  bool FTransparent = true;
  QPointer<QWidget> FScrubControl;
  QPointF FScrubData; // x: where the drag began; y: the control's value then
  bool FScrubbing = false;
};
