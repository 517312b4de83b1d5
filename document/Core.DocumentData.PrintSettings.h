#pragma once
// Print settings a document carries with it. Valid says whether it has its own; until then
// the printing dialogs use their defaults.

#include "engine/base/ZTK.ColorTypes.h"
#include "engine/base/ZTK.EnumSet.h"
#include "engine/base/ZTK.Types.h"

#include <cstdint>

enum class TDocumentDataPrintSettingsOption : uint8_t {
  Center,
  Scale,
  SelectionOnly,
  CutMarks,
  Caption,
  Negative,
  FitToPaper
};
using TDocumentDataPrintSettingsOptions = TZTKEnumSet<TDocumentDataPrintSettingsOption>;

class TDocumentDataPrintSettings {
public:
  // Valid, centred and fitted to the paper, at 100 % over white.
  void SetDefaults();
  // Copies all five settings; nothing for none.
  void Assign(const TDocumentDataPrintSettings* src);

  bool Valid() const { return FValid; }
  void SetValid(bool value) { FValid = value; }
  TPoint Position() const { return FPosition; }
  void SetPosition(TPoint value) { FPosition = value; }
  // Percent.
  int32_t Scale() const { return FScale; }
  void SetScale(int32_t value) { FScale = value; }
  TDocumentDataPrintSettingsOptions Options() const { return FOptions; }
  void SetOptions(TDocumentDataPrintSettingsOptions value) { FOptions = value; }
  TColorRGB8 Background() const { return FBackground; }
  void SetBackground(TColorRGB8 value) { FBackground = value; }

private:
  bool FValid = false;
  TPoint FPosition;
  int32_t FScale = 100;
  TDocumentDataPrintSettingsOptions FOptions;
  TColorRGB8 FBackground{255, 255, 255};
};
