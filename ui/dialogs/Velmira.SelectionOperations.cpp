/*
 * Creates four exclusive radio buttons and turns the checked one into an add mode by its position
 * in Buttons. The table in AddSelectionOperations must therefore keep the order of the
 * TZTKSelectionAddMode values. The returned struct holds plain pointers; the widgets belong to the
 * parent.
 */
#include "ui/dialogs/Velmira.SelectionOperations.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

TZTKSelectionAddMode TSelectionOperations::Mode() const {
  // With Subtract checked the loop stops at i = 2 and answers TZTKSelectionAddMode(2).
  for (std::size_t i = 0; i < Buttons.size(); ++i)
    if (Buttons[i]->isChecked())
      return TZTKSelectionAddMode(i);
  return TZTKSelectionAddMode::Normal;
}

void TSelectionOperations::SetCombining(bool enabled) {
  for (std::size_t i = 1; i < Buttons.size(); ++i)
    Buttons[i]->setEnabled(enabled);
  // Checking button 0 unchecks the others through their group; otherwise a disabled button could
  // stay checked and Mode would still answer it.
  if (!enabled)
    Buttons[0]->setChecked(true);
}

TSelectionOperations AddSelectionOperations(QWidget& parent, const TFormTexts& _) {
  TSelectionOperations operations;
  operations.Group = new QGroupBox(_("Operation"), &parent);
  auto* column = new QVBoxLayout(operations.Group);
  auto* group = new QButtonGroup(operations.Group);
  const std::array<std::pair<const char*, const char*>, 4> buttons{
      {{"NewSelectionBtn", "New Selection"},
       {"AddSelectionBtn", "Add to Selection"},
       {"SubtractSelectionBtn", "Subtract from Selection"},
       {"IntersectSelectionBtn", "Intersect with Selection"}}};
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    auto* button = new QRadioButton(_(buttons[i].second), operations.Group);
    button->setObjectName(QLatin1String(buttons[i].first));
    group->addButton(button);
    column->addWidget(button);
    operations.Buttons[i] = button;
  }
  operations.Buttons[0]->setChecked(true);
  return operations;
}
