#pragma once
// A memo of a plug-in's dialog: a plain-text area, 185 x 89, with its scroll bars shown and
// without word wrap at first, filled line by line. Widget work runs on the main thread, the
// caller waiting.

#include "plugins/dialogs/Velmira.PluginHost.DlgMgrBlock.Controls.h"
#include "ui/dialogs/plugin/PluginFormUnit.WidgetControl.h"

#include <QPlainTextEdit>

class TPluginMemo final : public TPluginWidgetControl<IPluginMemo, QPlainTextEdit> {
public:
  TPluginMemo();

  void SetReadonly(bool value) override;
  void SetWordwrap(bool value) override;
  void AddLine(const QString& text) override;
  void ClearLines() override;
  void CopyToClipboard() override;
  void SelectAllLines() override;
  void SetPopupMenu(const std::shared_ptr<IPluginPopupMenu>& menu) override;
  QString GetAllLines() override;
};
