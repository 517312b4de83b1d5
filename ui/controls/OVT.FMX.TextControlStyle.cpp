#include "ui/controls/OVT.FMX.TextControlStyle.h"

#include "ui/controls/OVT.FMX.Framework.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>

namespace {

// Qt builds a fresh menu for every right click; the filter builds it the same way, gives it to
// the hook once, and shows it in place of Qt's.
class TEditContextMenuFilter : public QObject {
public:
  using QObject::QObject;

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::ContextMenu || !watched->isWidgetType() || !HasCreatePopupMenuHook()) {
      return false;
    }
    auto* widget = static_cast<QWidget*>(watched);
    QMenu* menu = CreateEditContextMenu(widget);
    if (menu == nullptr) {
      return false;
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    if (!GuardFrameworkCall("TOVTStyledEdit", [&] { InvokeCreatePopupMenuHook(menu); })) {
      delete menu;
      return false;
    }
    menu->popup(static_cast<QContextMenuEvent*>(event)->globalPos());
    return true;
  }
};

QPointer<TEditContextMenuFilter>& InstalledFilter() {
  static QPointer<TEditContextMenuFilter> filter;
  return filter;
}

// The viewport of a text edit receives the event; the menu belongs to the edit around it.
template <class TEdit>
TEdit* EditOrViewportOwner(QWidget* widget) {
  if (auto* edit = qobject_cast<TEdit*>(widget)) {
    return edit;
  }
  auto* owner = widget->parentWidget() ? qobject_cast<TEdit*>(widget->parentWidget()) : nullptr;
  return owner != nullptr && owner->viewport() == widget ? owner : nullptr;
}

} // namespace

void InstallTextControlStyles() {
  if (!InstalledFilter().isNull() || QCoreApplication::instance() == nullptr) {
    return;
  }
  InstalledFilter() = new TEditContextMenuFilter(QCoreApplication::instance());
  QCoreApplication::instance()->installEventFilter(InstalledFilter());
}

void RemoveTextControlStyles() { delete InstalledFilter().data(); }

QMenu* CreateEditContextMenu(QWidget* edit) {
  if (auto* line = qobject_cast<QLineEdit*>(edit)) {
    return line->createStandardContextMenu();
  }
  if (auto* text = EditOrViewportOwner<QTextEdit>(edit)) {
    return text->createStandardContextMenu();
  }
  if (auto* plain = EditOrViewportOwner<QPlainTextEdit>(edit)) {
    return plain->createStandardContextMenu();
  }
  return nullptr;
}
