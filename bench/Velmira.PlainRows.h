#pragma once
// The plain-Qt peer of the option-frame benchmarks: rows of stock widgets in the counts a frame has.

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

namespace PlainRowsBench {

// One row of plain widgets: so many labels, push buttons, checkable tool buttons, line edits
// (for the value edits), combo boxes and check boxes, with a menu of so many items.
struct TPlainRow {
  int Labels, Buttons, ToolButtons, Edits, Boxes, Checks, MenuItems;
};

inline void BuildPlainRow(QWidget* owner, const TPlainRow& counts) {
  auto* row = new QWidget(owner);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  for (int i = 0; i < counts.Labels; ++i)
    layout->addWidget(new QLabel(QStringLiteral("Label:"), row));
  for (int i = 0; i < counts.Buttons; ++i)
    layout->addWidget(new QPushButton(QStringLiteral("Button"), row));
  for (int i = 0; i < counts.ToolButtons; ++i) {
    auto* button = new QToolButton(row);
    button->setCheckable(true);
    layout->addWidget(button);
  }
  for (int i = 0; i < counts.Edits; ++i)
    layout->addWidget(new QLineEdit(row));
  for (int i = 0; i < counts.Boxes; ++i) {
    auto* box = new QComboBox(row);
    box->addItems({QStringLiteral("One"), QStringLiteral("Two"), QStringLiteral("Three")});
    layout->addWidget(box);
  }
  for (int i = 0; i < counts.Checks; ++i)
    layout->addWidget(new QCheckBox(QStringLiteral("Check"), row));
  for (int i = 0; i < 5; ++i) {
    auto* separator = new QFrame(row);
    separator->setFrameShape(QFrame::VLine);
    layout->addWidget(separator);
  }
  layout->addStretch();
  auto* menu = new QMenu(row);
  for (int i = 0; i < counts.MenuItems; ++i)
    menu->addAction(QStringLiteral("Item"));
}

} // namespace PlainRowsBench
