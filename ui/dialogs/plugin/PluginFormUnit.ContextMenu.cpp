/*
 * Shows a popup menu at the point of a right click, holding it weakly so that a menu deleted in
 * the meantime simply does not open.
 */
#include "ui/dialogs/plugin/PluginFormUnit.ContextMenu.h"

#include "core/base/Core.Exception.h"

#include <QMenu>
#include <QPointer>

void SetPluginContextMenu(QWidget& widget, const std::shared_ptr<IPluginPopupMenu>& menu) {
  QPointer<QMenu> popup = menu ? qobject_cast<QMenu*>(menu->AsObject()) : nullptr;
  if (!popup)
    throw EVelmiraError(QStringLiteral("The popup menu is gone"));
  widget.setContextMenuPolicy(Qt::CustomContextMenu);
  // Without this each further call would add a menu to the same click.
  QObject::disconnect(&widget, &QWidget::customContextMenuRequested, nullptr, nullptr);
  QWidget* at = &widget;
  QObject::connect(&widget, &QWidget::customContextMenuRequested, &widget, [at, popup](const QPoint& point) {
    if (popup)
      popup->popup(at->mapToGlobal(point));
  });
}
