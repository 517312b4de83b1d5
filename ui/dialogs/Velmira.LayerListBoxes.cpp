/*
 * Builds the two combo boxes by passing each item of a shared item list through the form's
 * translations, in list order, so a row's index is also the item's index in that list.
 */
#include "ui/dialogs/Velmira.LayerListBoxes.h"

#include "commands/Velmira.LayerListItems.h"

#include <QComboBox>

namespace {

QComboBox* NewListBox(QWidget* parent, const TFormTexts& _, const QStringList& items, const char* name) {
  auto* box = new QComboBox(parent);
  box->setObjectName(QLatin1String(name));
  for (const QString& item : items)
    box->addItem(_(item));
  // As many visible rows as items, so the list opens without scrolling.
  box->setMaxVisibleItems(int(items.size()));
  return box;
}

} // namespace

QComboBox* NewBlendBox(QWidget* parent, const TFormTexts& _) {
  return NewListBox(parent, _, BlendModeItems, "BlendBox");
}

QComboBox* NewLayerColorBox(QWidget* parent, const TFormTexts& _) {
  return NewListBox(parent, _, LayerColorItems, "ColorBox");
}
