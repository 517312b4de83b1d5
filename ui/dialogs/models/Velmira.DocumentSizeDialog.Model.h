#pragma once
// What the size dialogs (document size, canvas size, content-aware scale) share, without
// widgets: the current size and the new one in whole pixels, shown in a unit at a resolution,
// optionally kept in the current proportions with a scale in percent, and the size texts.

#include "core/Velmira.MeasurementUnit.h"
#include "ui/dialogs/models/Velmira.FormTexts.h"

#include <QString>

#include <cstdint>

class TDocumentSizeModel {
public:
  // The scale edit's range, in percent.
  static constexpr double MinScale = 1.0;
  static constexpr double MaxScale = 9999.0;

  // width x height at dpi is the current size; labelUnit is the DefaultUnit preference's, in
  // which the current-size labels stay whatever unit the edits show.
  TDocumentSizeModel(TFormTexts texts, int32_t width, int32_t height, int32_t dpi, int32_t bytesPerPixel,
                     TMeasurementUnit labelUnit);

  int32_t CurrentWidth() const { return FCurrentWidth; }
  int32_t CurrentHeight() const { return FCurrentHeight; }
  int32_t NewWidth() const { return FNewWidth; }
  int32_t NewHeight() const { return FNewHeight; }
  // The resolution lengths are shown at.
  int32_t Dpi() const { return FDpi; }
  TMeasurementUnit Unit() const { return FUnit; }
  bool Constrained() const { return FConstrained; }
  double Scale() const { return FScale; }

  bool SameSize() const { return FNewWidth == FCurrentWidth && FNewHeight == FCurrentHeight; }
  double NewWidthShown() const;
  double NewHeightShown() const;
  // The current size in the labels' unit: "1000 pixels", "3.33 inches".
  QString WidthLabel() const;
  QString HeightLabel() const;
  // "Current Size: %s" and "New Size: %s" with the bytes of the pixels.
  QString CurrentSizeText() const;
  QString NewSizeText() const;

  void SetUnit(TMeasurementUnit unit) { FUnit = unit; }
  // A new width; while constrained the height follows the current proportions.
  void SetNewWidthShown(double value);
  void SetNewHeightShown(double value);
  // The new size becomes the current one scaled by value percent.
  void SetScale(double value);
  // Checking it brings the new height back to the current proportions.
  void SetConstrained(bool constrained);

protected:
  void SetDpiShown(int32_t dpi) { FDpi = dpi; }
  const TFormTexts& Texts() const { return _; }

private:
  void ScaleBy(double factor);
  void UpdateScale();

  TFormTexts _;
  int32_t FCurrentWidth;
  int32_t FCurrentHeight;
  int32_t FDocumentDpi;
  int32_t FBytesPerPixel;
  TMeasurementUnit FLabelUnit;
  int32_t FDpi;
  TMeasurementUnit FUnit;
  int32_t FNewWidth;
  int32_t FNewHeight;
  bool FConstrained = false;
  double FScale = 100.0;
};
