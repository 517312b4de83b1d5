#pragma once
// A square showing one hue in the HSL model, saturation from left to right and lightness from
// bottom to top, with a round indicator. Dragging sets the colour; hovering reports the colour
// under the pointer as a preview, 0 (no preview) when the pointer leaves. The mouse acts up to
// 5 pixels beyond the edges, and a drag beyond them clamps.

#include "ui/controls/OVT.FMX.NotifyEvent.h"
#include "ui/controls/OVT.FMX.StyledControl.h"

#include <QImage>
#include <QRgb>
#include <QWidget>

#include <functional>

// Whether at lies within the control's bounds grown by 5 (strictly).
bool ColorQuadContains(QPointF at, QSizeF size);

class TOVTColorQuad : public TOVTStyled<QWidget> {
  Q_OBJECT

public:
  using TPreviewEvent = std::function<void(QWidget* sender, QRgb color)>;

  explicit TOVTColorQuad(QWidget* parent = nullptr);

  // The quad's components are HSL; the wheel's, HSV (Lum holds the value).
  float Hue() const { return FHue; }
  float Sat() const { return FSat; }
  float Lum() const { return FLum; }
  // Each clamped to 0..1; OnChange fires unless the button is held.
  void SetHue(float value);
  void SetSat(float value);
  void SetLum(float value);
  QRgb Color() const { return ColorFromComponents(FHue, FSat, FLum); }
  // A colour whose components equal the current ones changes nothing.
  virtual void SetColor(QRgb color);

  TOVTNotifyEvent OnChange;
  TPreviewEvent OnColorPreview;

protected:
  virtual QRgb ColorFromComponents(float h, float s, float l) const;
  virtual QImage BuildColorBitmap();
  virtual void DrawIndicators(QPainter& painter);
  virtual void DoMouseDown(QPointF at);
  virtual void DoMouseMove(QPointF at);
  virtual void DoMouseUp(QPointF at);

  bool IsPressed() const { return FPressed; }
  // Stores the three values clamped, drops the image, fires OnChange and repaints; a change
  // made from OnChange is ignored.
  void SetComponents(float h, float l, float s);
  // Reports the colour of (h, l, s), clamped, when it differs from the current one.
  void PreviewComponents(float h, float l, float s);
  void ClearPreview();
  void DropImage() { FColorBitmap = QImage(); }

  // Presses and hovers in the parent's pixels around the control, and the drags the presses
  // start, reach it through this filter on the parent.
  bool eventFilter(QObject* watched, QEvent* event) override;
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;

private:
  QImage FColorBitmap;
  float FHue = 0, FSat = 0, FLum = 0;
  bool FPendingChanges = false;
  bool FDoSetColor = false;
  bool FPressed = false;
  bool FForwarding = false;
  bool FHoveringMargin = false;

  void WatchParent();

  void SetComponent(float& component, float value, bool dropImage);
  // Saturation and lightness at a point, kept where the control has no extent.
  float SatAt(QPointF at) const;
  float LumAt(QPointF at) const;
};
