#pragma once
// What the "Document Size" dialog shows and hands on, without widgets: a new pixel size and
// resolution, with or without resampling.

#include "core/bitmap/Core.Bitmap.Scale.Filter.h"
#include "core/contracts/Velmira.Interfaces.Command.h"
#include "ui/dialogs/models/Velmira.DocumentSizeDialog.Model.h"

class TScaleDocumentModel : public TDocumentSizeModel {
public:
  // Constrained and resampling at first; quality is the ResampleQuality preference's.
  TScaleDocumentModel(TFormTexts texts, int32_t width, int32_t height, int32_t dpi, int32_t bytesPerPixel,
                      TMeasurementUnit labelUnit, TBitmapScaleQuality quality);

  int32_t DocumentDpi() const { return FDocumentDpi; }
  bool Resample() const { return FResample; }
  // The index of the quality item: nearest neighbour, linear, linear smoother, linear sharper.
  int32_t QualityIndex() const { return FQualityIndex; }
  // "%d dpi" of the document.
  QString DpiLabel() const;
  // The size edits, their units, constraining and quality follow resampling; the scale also
  // needs constraining.
  bool SizeEnabled() const { return FResample; }
  bool ScaleEnabled() const { return FResample && Constrained(); }

  // Rounded to whole pixels per inch, within the edit's range; the pixel size stays.
  void SetDpi(double value);
  void SetResample(bool resample) { FResample = resample; }
  void SetQualityIndex(int32_t index);

  // Whether confirming changes anything: a new size when resampling, else a new resolution.
  bool Changes() const;
  TCommandParameterPtr Parameter() const;

  // The item of a ResampleQuality preference: Linear, Spline and Lanczos have theirs, the
  // other qualities take nearest neighbour's.
  static int32_t QualityIndexOf(TBitmapScaleQuality quality);

private:
  int32_t FDocumentDpi;
  bool FResample = true;
  int32_t FQualityIndex;
};
