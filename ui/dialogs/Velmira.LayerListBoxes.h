#pragma once
// The blend-mode list (18 rows shown at once) and the layer colour list (11 rows) of the layer
// dialogs, with translated captions.

#include "ui/dialogs/models/Velmira.FormTexts.h"

class QComboBox;
class QWidget;

QComboBox* NewBlendBox(QWidget* parent, const TFormTexts& _);
QComboBox* NewLayerColorBox(QWidget* parent, const TFormTexts& _);
