#pragma once
// The gradient editor's picture: the gradient strip framed at (6, 6), 340 x 24, with a stop
// symbol at each segment end and a midpoint symbol inside each segment below it, drawn into an
// image the widget shows. It answers which handle a point hits and the colour under a point.

#include "document/gradient/Core.Gradient.h"
#include "engine/base/ZTK.Types.h"
#include "presets/Velmira.PreviewSurface.h"

#include <QImage>
#include <QPointF>
#include <QWidget>

#include <functional>
#include <vector>

class TGradientEditorPreview : public QWidget {
public:
  using TMouseEvent = std::function<void(const QPointF& position)>;

  explicit TGradientEditorPreview(QWidget* parent = nullptr);

  // Sizes the picture.
  void Initialize(const QSize& size);
  // Draws the gradient with its handles, the active one highlighted, and refills the handles'
  // hit rectangles.
  void Build(const TGradientData& gradient, int32_t activeHandle);
  // A widget position in picture pixels.
  QPointF ImageToBitmap(const QPointF& position) const;
  TRect GetGradientArea() const;
  const QImage& GetBitmap() const { return FBuffer; }
  const std::vector<TRect>& GetSegments() const { return FSegments; }
  // The picture's colour at the rounded position inside the gradient area; opaque black
  // elsewhere.
  uint32_t GetColorAt(const QPointF& position) const;

  TMouseEvent OnPress;
  TMouseEvent OnMove;
  TMouseEvent OnRelease;

protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

private:
  void DrawStrip(const TGradientData& gradient, const QRect& area);

  QImage FBuffer;
  std::vector<TRect> FSegments;
  // The last strip drawn and the gradient it shows.
  TGradientData FStripGradient;
  TPreviewSurface FStrip;
};
