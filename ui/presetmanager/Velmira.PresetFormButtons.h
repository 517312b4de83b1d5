#pragma once
// OK over Cancel at the top right of a preset window, 88 x 22 each, OK the default button.

#include "ui/dialogs/models/Velmira.FormTexts.h"

#include <QDialog>

class QPushButton;

struct TPresetFormButtons {
  QPushButton* Ok = nullptr;
  QPushButton* Cancel = nullptr;
};

// OK at (x, y) named okName, Cancel 27 pixels below it named "CancelBtn".
TPresetFormButtons PlacePresetFormButtons(QDialog& form, const TFormTexts& _, int x, int y, const QString& okName);
