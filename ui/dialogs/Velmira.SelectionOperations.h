#pragma once
// The "Operation" group of the selection dialogs: how a loaded or saved selection combines
// with the one it meets. New Selection, Add, Subtract and Intersect stand for the selection
// add modes Normal, Add, Subtract and Cut.

#include "engine/ZTK.Selection.h"
#include "ui/dialogs/models/Velmira.FormTexts.h"

#include <array>

class QGroupBox;
class QRadioButton;
class QWidget;

struct TSelectionOperations {
  QGroupBox* Group = nullptr;
  // In the order of the add modes.
  std::array<QRadioButton*, 4> Buttons{};

  // Normal when no button is checked.
  TZTKSelectionAddMode Mode() const;
  // Enables Add, Subtract and Intersect; disabling them checks New Selection.
  void SetCombining(bool enabled);
};

// The group with "New Selection" checked.
TSelectionOperations AddSelectionOperations(QWidget& parent, const TFormTexts& _);
