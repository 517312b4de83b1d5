#include "ui/panels/OptionsFrameUnit.FrameKit.h"

#include "core/Core.Translation.Hash.h"
#include "core/contracts/Velmira.Interfaces.Command.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "ui/controls/OVT.FMX.Button.h"
#include "ui/controls/OVT.FMX.Labl.h"
#include "ui/controls/OVT.FMX.PopupMenu.h"
#include "ui/controls/OVT.FMX.ToolbarSeparator.h"
#include "ui/palettes/Velmira.Palettes.Frame.h"

#include <QCursor>
#include <QHBoxLayout>
#include <QMenu>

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
  button->setFocusPolicy(Qt::NoFocus);
  FLayout->addWidget(button, 0, Qt::AlignVCenter);
  FLayout->addSpacing(LabelMargin);
  return button;
}

TOVTToolbarSeparator* TOptionsRow::AddSeparator(const QString& name) {
  auto* separator = new TOVTToolbarSeparator(FOwner);
  separator->setObjectName(name);
  separator->setFixedSize(1, 24);
  FLayout->addSpacing(SeparatorMargin);
  FLayout->addWidget(separator, 0, Qt::AlignVCenter);
  FLayout->addSpacing(SeparatorMargin);
  return separator;
}

void TOptionsRow::AddWidget(QWidget* widget) { FLayout->addWidget(widget, 0, Qt::AlignVCenter); }

void TOptionsRow::Finish() { FLayout->addStretch(1); }

QString FrameText(const ILocalization* localization, const QString& frameClass, const QString& text) {
  return localization ? localization->Translate(text, SuperFastHash(frameClass)) : text;
}

QAction* AddFrameMenuItem(QMenu* menu, const QString& name, const QString& text) {
  QAction* action = text == QStringLiteral("-") ? menu->addSeparator() : menu->addAction(text);
  action->setObjectName(name);
  return action;
}

void PopupFrameMenu(QMenu* menu) {
  if (auto* popup = qobject_cast<TOVTPopupMenu*>(menu))
    popup->Popup(QCursor::pos());
  else if (menu)
    menu->popup(QCursor::pos());
}

bool RunFrameAction(ICommandFactory* factory, int32_t& count, const std::function<void()>& call) {
  if (count != 0 || factory == nullptr)
    return false;
  return factory->Execute(false, [&count, call] {
    TUpdateGuard guard(count);
    call();
  });
}

bool WriteFrameSetting(int32_t& count, const std::function<void()>& write) {
  if (count != 0)
    return false;
  TUpdateGuard guard(count);
  write();
  return true;
}
