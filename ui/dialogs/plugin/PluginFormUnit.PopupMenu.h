#pragma once
// A context menu of a plug-in's dialog: items with their own click handlers, "-" separators,
// and a handler called each time it pops up. Widget work runs on the main thread, the caller
// waiting.

#include "plugins/dialogs/Velmira.PluginHost.DlgMgrBlock.Controls.h"

#include <QMenu>
#include <QPointer>

class TPluginPopupMenu : public IPluginPopupMenu {
public:
  TPluginPopupMenu();
  ~TPluginPopupMenu() override;

  QObject* AsObject() override;
  void Release() override;
  int32_t AddEntry(const QString& text, TPluginClickHandler handler) override;
  int32_t AddSeparator() override;
  int32_t GetCount() override;
  bool GetEnabled(int32_t index) override;
  void SetEnabled(int32_t index, bool value) override;
  bool GetVisible(int32_t index) override;
  void SetVisible(int32_t index, bool value) override;
  void SetPopupHandler(TPluginClickHandler handler) override;

  QMenu* Menu() const { return FMenu.data(); }

private:
  struct TState {
    TPluginClickHandler PopupHandler;
  };
  template <class TWork>
  void OnMenu(TWork&& work);
  // Raises for an index outside the items.
  static QAction& Item(QMenu& menu, int32_t index);

  QPointer<QMenu> FMenu;
  std::shared_ptr<TState> FState = std::make_shared<TState>();
};
