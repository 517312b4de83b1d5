#pragma once
// The brush palette as the roads drive it: found among the program's widgets, an entry of its
// list clicked and a number typed into one of its edits as a person would.

#include "tests/e2e/Velmira.E2E.Kit.h"
#include "ui/controls/OVT.FMX.ListBox.h"
#include "ui/controls/OVT.FMX.TrackBarEdit.h"
#include "ui/panels/BrushFrameUnit.h"

#include <QApplication>

#include <utility>
#include <vector>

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

// The painted runs of one row of the layer, left to right, as [first, last] columns: the dabs
// of a line painted with a wide spacing.
inline std::vector<std::pair<int32_t, int32_t>> PaintedRuns(const TPaintedLayer& layer, int32_t y) {
  std::vector<std::pair<int32_t, int32_t>> runs;
  for (int32_t x = 0; x < layer.Width; ++x) {
    if (layer.White({x, y}))
      continue;
    if (!runs.empty() && runs.back().second == x - 1)
      runs.back().second = x;
    else
      runs.push_back({x, x});
  }
  return runs;
}

// A line dragged across the middle of the only document's view, from an eighth to seven eighths
// of its width, done once the document holds one more event; row is the document row it runs
// on. Both are the caller's and outlive the road.
inline TRoadStep PaintLineAcross(int32_t& eventsBefore, int32_t& row) {
  return {"the line",
          [&eventsBefore, &row] {
            TDocumentFrame* frame = OnlyFrame();
            eventsBefore = frame->Data()->Events().Count();
            QWidget& viewer = frame->DocumentViewer();
            const QPoint a(viewer.width() / 8, viewer.height() / 2), b(viewer.width() * 7 / 8, viewer.height() / 2);
            row = frame->Convert({a.x(), a.y()}, TDocumentConvertOption::ViewportToDocument).Y;
            DragAcross(viewer, a, b, 40);
          },
          [&eventsBefore] {
            TDocumentFrame* frame = OnlyFrame();
            return frame && frame->Data()->Events().Count() == eventsBefore + 1 && Unlocked();
          }};
}
