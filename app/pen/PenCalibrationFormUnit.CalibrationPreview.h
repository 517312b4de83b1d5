#pragma once
// The picture of a pressure curve in the pen calibration window: a framed square with a
// quarter grid and the curve from raw pressure 0 (left) to 1 (right).

#include "app/pen/Velmira.PenCalibration.Table.h"

#include <QImage>
#include <QSize>

class ICalibrationPreview {
public:
  virtual ~ICalibrationPreview() = default;
  // Sizes the picture in device pixels and keeps the line width (the display scale).
  virtual void Initialize(QSize size, float lineWidth) = 0;
  virtual void Build(const TPenCalibrationTable& table) = 0;
  virtual const QImage& GetBitmap() const = 0;
};

class TCalibrationPreview : public ICalibrationPreview {
public:
  void Initialize(QSize size, float lineWidth) override;
  void Build(const TPenCalibrationTable& table) override;
  const QImage& GetBitmap() const override { return FBuffer; }

private:
  QImage FBuffer;
  float FLineWidth = 1.0f;
};

// A new picture for each window.
void RegisterCalibrationPreviewTypes();
