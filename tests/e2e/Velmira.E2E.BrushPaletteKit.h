#pragma once
// The brush palette as the roads drive it: found among the program's widgets, an entry of its
// list clicked and a number typed into one of its edits as a person would.

#include "tests/e2e/Velmira.E2E.Kit.h"
#include "ui/controls/OVT.FMX.ListBox.h"
#include "ui/controls/OVT.FMX.TrackBarEdit.h"
#include "ui/panels/BrushFrameUnit.h"

#include <QApplication>

inline TBrushFrame* BrushPalette() {
  for (QWidget* widget : QApplication::allWidgets())
    if (auto* frame = qobject_cast<TBrushFrame*>(widget))
      return frame;
  return nullptr;
}

// The palette's edit of that name; none before the palette exists.
inline TOVTTrackBarEdit* BrushPaletteEdit(const char* name) {
  TBrushFrame* frame = BrushPalette();
  return frame ? frame->findChild<TOVTTrackBarEdit*>(QString::fromLatin1(name)) : nullptr;
}

// Posts a click on the entry at index of the palette's list.
inline void ClickBrushPaletteEntry(int index) {
  TOVTListBox* list = BrushPalette()->NavigationListBox();
  const QRect item = list->visualItemRect(list->item(index));
  QTimer::singleShot(0, list, [list, item] { QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center()); });
}

// Posts the typing of value into the edit, confirmed with Return.
inline void TypeIntoBrushPaletteEdit(TOVTTrackBarEdit* edit, int value) {
  QLineEdit* box = edit->Edit();
  QTimer::singleShot(0, box, [box, value] {
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, QString::number(value));
    QTest::keyClick(box, Qt::Key_Return);
  });
}
