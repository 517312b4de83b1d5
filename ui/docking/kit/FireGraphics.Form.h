#pragma once
// The form base of the kit's windows: a tool window that can be frameless and still resizes
// from its edges and moves by its title zone, under the kit's own control.

#include <QRect>
#include <QWidget>

class TFireCustomForm : public QWidget {
  Q_OBJECT

public:
  // Hit-test zones: 0 none, 1 left, 2 top-left, 3 top, 4 top-right, 5 right, 6 bottom-right,
  // 7 bottom, 8 bottom-left, 9 title bar.
  static constexpr int BorderPixels = 4;

  TFireCustomForm(QWidget* owner, bool frameless);

  double ScaleFactor() const;
  bool NativeFrameless() const { return FNativeFrameless; }
  void SetNativeFrameless(bool value);
  // Padding inside a frameless window on every side.
  int FrameThickness() const { return FFrameThickness; }
  void SetFrameThickness(int value);
  // Top-left in screen coordinates, size in device pixels.
  QRect ScreenGeometry() const;
  void SetScreenGeometry(const QRect& value);

  // The zone of a screen point, in ScreenGeometry's terms.
  virtual int NonClientHitTest(QPoint point) const;

  // Moves form with the pointer from pos (screen coordinates) until the button is released.
  static void StartDrag(QWidget* form, QPointF pos);

protected:
  void mousePressEvent(QMouseEvent* event) override;

  int FTitleBarHeight = 0;

private:
  bool FNativeFrameless;
  int FFrameThickness = 0;
};
