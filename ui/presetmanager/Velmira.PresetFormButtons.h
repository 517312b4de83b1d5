#pragma once
// OK over Cancel at the top right of a preset window, 88 x 22 each, OK the default button, and
// the labels the preset windows place by hand.

#include "ui/dialogs/models/Velmira.FormTexts.h"

#include <QDialog>

class QLabel;
class QPushButton;

struct TPresetFormButtons {
  QPushButton* Ok = nullptr;
  QPushButton* Cancel = nullptr;
};

// OK at (x, y) named okName, Cancel 27 pixels below it named "CancelBtn".
TPresetFormButtons PlacePresetFormButtons(QDialog& form, const TFormTexts& _, int x, int y, const QString& okName);

// A label of its text's width at (x, y).
QLabel* PlacePresetLabel(QWidget* parent, const QString& text, const QString& name, int x, int y);
