#pragma once
// The "OK" and "Cancel" row at the foot of a command dialog: OK is the default button and
// accepts, Cancel (and Escape) rejects.

#include "ui/dialogs/models/Velmira.FormTexts.h"

class QBoxLayout;
class QDialog;
class QPushButton;

struct TDialogButtons {
  QPushButton* Ok = nullptr;
  QPushButton* Cancel = nullptr;
};

TDialogButtons AddDialogButtons(QDialog& dialog, QBoxLayout& layout, const TFormTexts& _);
