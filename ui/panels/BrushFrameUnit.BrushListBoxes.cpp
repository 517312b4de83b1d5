/*
 * Prepares the texts, row width and optional images of a list in one step and puts them into a box
 * in another. The prepared items can be adjusted in between, for example to replace the box's rows
 * instead of adding to them.
 */
#include "ui/panels/BrushFrameUnit.BrushListBoxes.h"

#include "ui/controls/OVT.FMX.ComboBox.h"
#include "ui/controls/OVT.FMX.ExpressionComboBox.h"

#include <QAbstractItemView>
#include <QSignalBlocker>

TBrushListItems BrushListItems(const ILocalization& localization, std::span<const char* const> names, int itemWidth,
                               IPaletteImages* images, TPaletteImages list) {
  TBrushListItems items;
  for (const char* name : names)
    items.Texts.append(localization.TranslateText(QString::fromLatin1(name)));
  items.ItemWidth = itemWidth;
  if (images)
    items.Images = std::make_shared<const TOVTImageList>(images->Get(list));
  return items;
}

void FillBrushListBox(TOVTExpressionComboBox& box, const TBrushListItems& items) {
  box.ItemWidth = items.ItemWidth;
  // Without new images the box keeps those it has.
  if (items.Images)
    box.Images = items.Images;
  box.SetItems(items.Replace ? items.Texts : box.Items() + items.Texts);
}

void FillBrushListBox(TOVTComboBox& box, const TBrushListItems& items) {
  const QSignalBlocker quiet(box);
  // A combo box selects its first row by itself when it was empty, so the index is saved here and
  // set again at the end. After a replace it is -1, no selection.
  const int selected = items.Replace ? -1 : box.currentIndex();
  if (items.Replace)
    box.clear();
  box.view()->setMinimumWidth(items.ItemWidth);
  for (const QString& text : items.Texts) {
    // The image follows the row in the box, not the place in Texts: with three rows already there,
    // the first new text takes image 3.
    const int row = box.count();
    box.addItem(items.Images ? items.Images->Icon(row) : QIcon(), text);
  }
  box.setCurrentIndex(selected);
}
