/*
 * Wraps a Qt combo box for plug-ins: steps that touch the selection go through Change, which is
 * given the step and a reading of the current index, while plain reads go through OnWidget. The
 * widget is built on the main thread. Indices are checked inside the widget work, against the
 * count of that moment.
 */
#include "ui/dialogs/plugin/PluginFormUnit.Combobox.h"

namespace {

constexpr int PluginComboboxWidth = 145;
constexpr int PluginComboboxVisibleRows = 10;

// Accepts first up to count - 1. SetItemIndex passes first = -1, so with 3 items -1 (no
// selection), 0, 1 and 2 pass and 3 raises; GetItem passes 0.
void RequireComboIndex(int32_t index, int32_t first, int32_t count) {
  if (index < first || index >= count)
    throw EVelmiraError(QStringLiteral("The list has no item %1 (it holds %2)").arg(index).arg(count));
}

}  // namespace

TPluginCombobox::TPluginCombobox() {
  TMainThread::Synchronize([this] {
    auto* combo = new TOVTComboBox();
    combo->setMaxVisibleItems(PluginComboboxVisibleRows);
    combo->resize(PluginComboboxWidth, combo->sizeHint().height());
    const std::shared_ptr<TPluginValueState> state = FState;
    QObject::connect(combo, &QComboBox::currentIndexChanged, combo, [state] { PluginValueChanged(*state); });
    FWidget = combo;
  });
}

void TPluginCombobox::SetItemIndex(int32_t index) {
  Change(
      [&](TOVTComboBox& combo) {
        RequireComboIndex(index, -1, combo.count());
        combo.setCurrentIndex(index);
      },
      [](TOVTComboBox& combo) { return combo.currentIndex(); });
}

int32_t TPluginCombobox::GetItemIndex() {
  int32_t index = -1;
  OnWidget([&](TOVTComboBox& combo) { index = combo.currentIndex(); });
  return index;
}

void TPluginCombobox::AddItem(const QString& text) {
  // Qt selects the first item that goes into an empty list; the plug-in's list keeps whatever
  // selection it had.
  Change(
      [&](TOVTComboBox& combo) {
        const int selected = combo.currentIndex();
        combo.addItem(text);
        // For an empty list selected is -1, so this undoes Qt's step to item 0.
        combo.setCurrentIndex(selected);
      },
      [](TOVTComboBox& combo) { return combo.currentIndex(); });
}

QString TPluginCombobox::GetItem(int32_t index) {
  QString text;
  OnWidget([&](TOVTComboBox& combo) {
    RequireComboIndex(index, 0, combo.count());
    text = combo.itemText(index);
  });
  return text;
}

int32_t TPluginCombobox::GetItemCount() {
  int32_t count = 0;
  OnWidget([&](TOVTComboBox& combo) { count = combo.count(); });
  return count;
}
