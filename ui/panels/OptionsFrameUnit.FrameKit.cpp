/*
 * Builds the rows of the option frames and guards the way from their controls to the tools.
 * TOptionsRow appends controls to a layout with zero spacing, so gaps exist only where a method
 * adds them, and the order of calls is the order on screen. The controls become children of the
 * owner widget, which deletes them. RunFrameAction and WriteFrameSetting share the frame's update
 * counter: they refuse to start while it is above 0 and raise it while they run.
 */
#include "ui/panels/OptionsFrameUnit.FrameKit.h"

#include "core/Core.Translation.Hash.h"
#include "core/contracts/Velmira.Interfaces.Command.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "ui/controls/OVT.FMX.Button.h"
#include "ui/controls/OVT.FMX.CheckBox.h"
#include "ui/controls/OVT.FMX.ComboTrackBar.h"
#include "ui/controls/OVT.FMX.Labl.h"
#include "ui/controls/OVT.FMX.PopupMenu.h"
#include "ui/controls/OVT.FMX.Styles.h"
#include "ui/controls/OVT.FMX.ToolbarSeparator.h"
#include "ui/controls/OVT.FMX.TransparentSpeedButton.h"
#include "ui/palettes/Velmira.Palettes.Frame.h"

#include <QButtonGroup>
#include <QCursor>
#include <QHBoxLayout>
#include <QMenu>
#include <QPainter>

// The new layout installs itself on owner, which must not have a layout yet; Qt would not replace
// the old one.
TOptionsRow::TOptionsRow(QWidget* owner) : FOwner(owner), FLayout(new QHBoxLayout(owner)) {
  FLayout->setContentsMargins(0, 0, 0, 0);
  FLayout->setSpacing(0);
}

TOptionsRow::TOptionsRow(QWidget* owner, QHBoxLayout* layout) : FOwner(owner), FLayout(layout) {
  FLayout->setContentsMargins(0, 0, 0, 0);
  FLayout->setSpacing(0);
}

TOVTLabel* TOptionsRow::AddLabel(const QString& name, const QString& text) {
  auto* label = new TOVTLabel(text, FOwner);
  label->setObjectName(name);
  FLayout->addWidget(label, 0, Qt::AlignVCenter);
  FLayout->addSpacing(LabelMargin);
  return label;
}

TOVTButton* TOptionsRow::AddButton(const QString& name, const QString& text, int width) {
  auto* button = new TOVTButton(text, FOwner);
  button->setObjectName(name);
  button->setFixedWidth(width);
  // Without focus, a click leaves the keyboard where it was.
  button->setFocusPolicy(Qt::NoFocus);
  FLayout->addWidget(button, 0, Qt::AlignVCenter);
  FLayout->addSpacing(LabelMargin);
  return button;
}

TOVTToolbarSeparator* TOptionsRow::AddSeparator(const QString& name) {
  auto* separator = new TOVTToolbarSeparator(FOwner);
  separator->setObjectName(name);
  separator->setFixedSize(1, 24);
  // This adds to the gap of the control before it: after a label there are 4 + 6 = 10 pixels on
  // the left, and 6 on the right.
  FLayout->addSpacing(SeparatorMargin);
  FLayout->addWidget(separator, 0, Qt::AlignVCenter);
  FLayout->addSpacing(SeparatorMargin);
  return separator;
}

TOVTCheckBox* TOptionsRow::AddCheckBox(const QString& name, const QString& text) {
  auto* box = new TOVTCheckBox(text, FOwner);
  box->setObjectName(name);
  box->setFocusPolicy(Qt::NoFocus);
  FLayout->addWidget(box, 0, Qt::AlignVCenter);
  FLayout->addSpacing(LabelMargin);
  return box;
}

TOVTComboTrackBar* TOptionsRow::AddEdit(const QString& name, int minimum, int maximum, int width) {
  auto* edit = new TOVTComboTrackBar(FOwner);
  edit->setObjectName(name);
  edit->SetValueType(TOVTComboTrackBar::TValueType::Integer);
  edit->SetRange(minimum, maximum);
  edit->setFixedSize(width, 22);
  FLayout->addWidget(edit, 0, Qt::AlignVCenter);
  FLayout->addSpacing(LabelMargin);
  return edit;
}

// No gap follows, unlike with the other controls, so the buttons of a group stand edge to edge.
TOVTTransparentSpeedButton* TOptionsRow::AddSpeedButton(const QString& name, const TOVTImageList& images, int image) {
  auto* button = new TOVTTransparentSpeedButton(FOwner);
  button->setObjectName(name);
  button->setCheckable(true);
  button->setFixedSize(24, 24);
  button->setFocusPolicy(Qt::NoFocus);
  TPaletteFrame::SetButtonImage(*button, images, image);
  FLayout->addWidget(button, 0, Qt::AlignVCenter);
  return button;
}

// The ids count up from 0 in list order, so three names answer to 0, 1 and 2. The frame owns the
// button group and is the context of the connection, so clicked is no longer called once the frame
// is gone. idClicked comes from clicks, not from setChecked, so Show does not trigger it.
TSpeedButtonGroup::TSpeedButtonGroup(QWidget* frame, TOptionsRow& row, const TOVTImageList& images,
                                     std::initializer_list<std::pair<const char*, int>> namesAndImages,
                                     std::function<void(int index)> clicked)
    : FGroup(new QButtonGroup(frame)) {
  FGroup->setExclusive(true);
  int index = 0;
  for (const auto& [name, image] : namesAndImages)
    FGroup->addButton(row.AddSpeedButton(QString::fromLatin1(name), images, image), index++);
  QObject::connect(FGroup, &QButtonGroup::idClicked, frame, std::move(clicked));
}

void TSpeedButtonGroup::Show(int index) {
  // An exclusive group refuses to release its pressed button, so the rule is lifted for the loop;
  // otherwise Show(-1) could not leave all buttons up.
  FGroup->setExclusive(false);
  for (QAbstractButton* button : FGroup->buttons())
    button->setChecked(FGroup->id(button) == index);
  FGroup->setExclusive(true);
}

// The cast holds because the constructor adds nothing but speed buttons; an index without a button
// gives null.
TOVTTransparentSpeedButton* TSpeedButtonGroup::Button(int index) const {
  return static_cast<TOVTTransparentSpeedButton*>(FGroup->button(index));
}

int TSpeedButtonGroup::Count() const { return int(FGroup->buttons().size()); }

TThemedBackground::TThemedBackground(QWidget* parent) : QWidget(parent) { InitStyle(); }

void TThemedBackground::InitStyle() {
  FOutline = ThemeColor(1);
  FFill = ThemeColor(0);
  update();
}

void TThemedBackground::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(QColor::fromRgba(FOutline));
  painter.setBrush(QColor::fromRgba(FFill));
  // A one-pixel outline is drawn one pixel past the rectangle's width and height, so a widget 50
  // wide needs 49 here to keep its right edge visible.
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void TOptionsRow::AddWidget(QWidget* widget) { FLayout->addWidget(widget, 0, Qt::AlignVCenter); }

void TOptionsRow::Finish() { FLayout->addStretch(1); }

QString FrameText(const ILocalization* localization, const QString& frameClass, const QString& text) {
  // The hash of the class name goes along with the text, so a changed frameClass changes what is
  // looked up.
  return localization ? localization->Translate(text, SuperFastHash(frameClass)) : text;
}

QAction* AddFrameMenuItem(QMenu* menu, const QString& name, const QString& text) {
  QAction* action = text == QStringLiteral("-") ? menu->addSeparator() : menu->addAction(text);
  action->setObjectName(name);
  return action;
}

void PopupFrameMenu(QMenu* menu) {
  // The cast of a null menu gives null too, so both branches are passed over and nothing opens.
  if (auto* popup = qobject_cast<TOVTPopupMenu*>(menu))
    popup->Popup(QCursor::pos());
  else if (menu)
    menu->popup(QCursor::pos());
}

bool RunFrameAction(ICommandFactory* factory, int32_t& count, const std::function<void()>& call) {
  if (count != 0 || factory == nullptr)
    return false;
  // The count is raised inside the callback, so a refused action leaves it untouched. It is
  // captured by reference and must outlive the run, while call is copied.
  return factory->Execute(false, [&count, call] {
    TUpdateGuard guard(count);
    call();
  });
}

bool WriteFrameSetting(int32_t& count, const std::function<void()>& write) {
  if (count != 0)
    return false;
  // The count goes from 0 to 1 for the write and back afterwards; a control that changes meanwhile
  // finds 1, and its own write returns false.
  TUpdateGuard guard(count);
  write();
  return true;
}
