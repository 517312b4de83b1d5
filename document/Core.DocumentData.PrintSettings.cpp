/*
 * Resets or copies a document's print settings as one set: both methods write all five fields, so
 * a field added later belongs in both.
 */
#include "document/Core.DocumentData.PrintSettings.h"

void TDocumentDataPrintSettings::SetDefaults() {
  FValid = true;
  FPosition = {0, 0};
  FScale = 100;
  FOptions = {TDocumentDataPrintSettingsOption::Center, TDocumentDataPrintSettingsOption::FitToPaper};
  FBackground = {255, 255, 255};
}

void TDocumentDataPrintSettings::Assign(const TDocumentDataPrintSettings* src) {
  if (src == nullptr) return;
  FValid = src->FValid;
  FPosition = src->FPosition;
  FScale = src->FScale;
  FOptions = src->FOptions;
  FBackground = src->FBackground;
}
