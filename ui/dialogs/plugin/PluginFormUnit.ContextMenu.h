#pragma once
// A plug-in's popup menu as the context menu of one of its controls.

#include "plugins/dialogs/Velmira.PluginHost.DlgMgrBlock.Controls.h"

#include <QWidget>

// On the main thread: a right click over `widget` opens `menu` there, replacing any earlier
// one. Raises when the menu is gone.
void SetPluginContextMenu(QWidget& widget, const std::shared_ptr<IPluginPopupMenu>& menu);
