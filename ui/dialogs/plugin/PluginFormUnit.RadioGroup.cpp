/*
 * Keeps radio buttons as direct children of a group box, so an item's index is its place among
 * those children. A QButtonGroup, also a child of the box, makes them exclusive. A user's click
 * reaches the plug-in through the buttons' toggled signals, whereas SetItemIndex silences these
 * and calls the handler itself on the caller's thread. Adding an item or resizing lays the options
 * out again.
 */
#include "ui/dialogs/plugin/PluginFormUnit.RadioGroup.h"

#include "ui/dialogs/plugin/PluginFormUnit.ContextMenu.h"

#include <QButtonGroup>

#include <cmath>

TPluginRadioGroup::TPluginRadioGroup() {
  TMainThread::Synchronize([this] {
    auto* box = new QGroupBox();
    box->resize(185, 105);
    // A group rather than auto-exclusive siblings: a lone option's click must not uncheck it.
    new QButtonGroup(box);
    FWidget = box;
  });
}

std::vector<QRadioButton*> TPluginRadioGroup::Options() const {
  std::vector<QRadioButton*> options;
  if (QGroupBox* box = FWidget.data())
    for (QRadioButton* option : box->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
      options.push_back(option);
  return options;
}

// Spreads the options evenly below the title. At 185 x 105 with three options the step is (105 -
// 26) / 3 = 26.33, so they stand at 18, 44 and 71, each 169 wide. The early return avoids dividing
// by zero options.
void TPluginRadioGroup::Layout(QGroupBox& box) {
  const QList<QRadioButton*> options = box.findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
  if (options.isEmpty())
    return;
  const double step = double(box.height() - 26) / double(options.size());
  // The position runs in single precision between options, as the frame's layout always has.
  float y = 18;
  for (QRadioButton* option : options) {
    option->setGeometry(8, int(std::nearbyint(y)), box.width() - 16, option->height());
    y = float(double(y) + step);
  }
}

void TPluginRadioGroup::SetCaption(const QString& text) {
  OnWidget([&](QGroupBox& box) { box.setTitle(text); });
}

QString TPluginRadioGroup::GetCaption() {
  QString text;
  OnWidget([&](QGroupBox& box) { text = box.title(); });
  return text;
}

void TPluginRadioGroup::SetSize(QSize size) {
  OnWidget([&](QGroupBox& box) {
    box.resize(size);
    Layout(box);
  });
}

void TPluginRadioGroup::SetItemIndex(int32_t index) {
  // The change is made with the options' signals blocked; the handler then runs here, on the
  // caller's thread, once per option whose state changed.
  int changed = 0;
  TPluginClickHandler handler;
  OnWidget([&](QGroupBox& box) {
    const QList<QRadioButton*> options = box.findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
    if (index < 0 || index >= options.size())
      throw EVelmiraError(QStringLiteral("Item index %1 is out of range (%2 items)").arg(index).arg(options.size()));
    std::vector<bool> before;
    for (QRadioButton* option : options) {
      before.push_back(option->isChecked());
      option->blockSignals(true);
    }
    options[index]->setChecked(true);
    for (qsizetype i = 0; i < options.size(); ++i) {
      options[i]->blockSignals(false);
      // Moving from option 0 to option 2 changes two states, so the handler runs twice, as it does
      // when the user clicks. Choosing the current option again changes none and calls nothing.
      changed += options[i]->isChecked() != before[std::size_t(i)];
    }
    handler = FState->ClickHandler;
  });
  for (int i = 0; handler && i < changed; ++i)
    InvokePluginHandler("Failed to invoke click event handler", handler);
}

// Without options the result is 0, the same as for a checked first option.
int32_t TPluginRadioGroup::GetItemIndex() {
  int32_t index = 0;
  OnWidget([&](QGroupBox& box) {
    const QList<QRadioButton*> options = box.findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
    for (qsizetype i = 0; i < options.size(); ++i)
      if (options[i]->isChecked()) {
        index = int32_t(i);
        return;
      }
  });
  return index;
}

void TPluginRadioGroup::AddItem(const QString& text) {
  OnWidget([&](QGroupBox& box) {
    const bool first = box.findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly).isEmpty();
    auto* option = new QRadioButton(text);
    option->adjustSize();
    // Checked before its event is bound, so that adding the first option calls nothing.
    option->setChecked(first);
    // The button shares the state and reads the handler when toggled, so SetClickHandler also
    // reaches options added earlier.
    const std::shared_ptr<TState> state = FState;
    QObject::connect(option, &QRadioButton::toggled, option, [state] {
      if (const TPluginClickHandler handler = state->ClickHandler)
        InvokePluginHandler("Failed to invoke click event handler", handler);
    });
    // The option must be a child of the box before Layout runs, as Layout finds options by
    // parentage.
    option->setParent(&box);
    box.findChild<QButtonGroup*>(QString(), Qt::FindDirectChildrenOnly)->addButton(option);
    option->show();
    Layout(box);
  });
}

void TPluginRadioGroup::SetClickHandler(TPluginClickHandler handler) {
  OnWidget([&](QGroupBox&) { FState->ClickHandler = std::move(handler); });
}

void TPluginRadioGroup::SetPopupMenu(const std::shared_ptr<IPluginPopupMenu>& menu) {
  if (!menu)
    return;
  OnWidget([&](QGroupBox& box) { SetPluginContextMenu(box, menu); });
}
