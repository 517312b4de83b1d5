/*
 * Gives the options dialog inherited from the layers palette its own name and title.
 */
#include "ui/palettes/SelectionsFrameOptionsUnit.h"

TSelectionsFrameOptionsForm::TSelectionsFrameOptionsForm(QWidget* parent) : TLayersFrameOptionsForm(parent) {
  setObjectName(QStringLiteral("SelectionsFrameOptionsForm"));
  setWindowTitle(tr("Selections Palette Options"));
}
