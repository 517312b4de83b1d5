/*
 * Puts a colour track bar into the base edit and keeps a copy of its colour in step.
 */
#include "ui/controls/OVT.FMX.ColorTrackBarEdit.h"

TOVTColorTrackBarEdit::TOVTColorTrackBarEdit(QWidget* parent)
    : TOVTTrackBarEdit(parent), FColorTrack(new TOVTColorTrackBar(this)) {
  FColorTrack->SetColor(FColor);
  FColorTrack->SetChannel(FChannel);
  SetMaxValue(255);
  ReplaceTrackBar(FColorTrack);
}

void TOVTColorTrackBarEdit::SetColor(QRgb value) {
  FColor = value;
  FColorTrack->SetColor(value);
}

void TOVTColorTrackBarEdit::SetChannel(TOVTColorTrackBarChannel value) {
  FChannel = value;
  FColorTrack->SetChannel(value);
}

void TOVTColorTrackBarEdit::TrackBarChanged(int value) {
  // Copied before the base class handles the change, so that Color() is already current for
  // whatever it calls.
  FColor = FColorTrack->Color();
  TOVTTrackBarEdit::TrackBarChanged(value);
}
