#pragma once
// The gallery of a plug-in's dialog, 250 x 150: a list widget whose item k shows picture k of
// the dialog's picture list, as icons in a grid (Icon) or as a plain list (the other styles).
// An entry that changes the selection calls the changed handler on the caller's thread.

#include "ui/dialogs/plugin/PluginFormUnit.ImageList.h"
#include "ui/dialogs/plugin/PluginFormUnit.ValueControl.h"

#include <QListWidget>

#include <memory>

class TPluginListView final : public TPluginValueControl<IPluginListView, QListWidget> {
public:
  // pictures is the dialog's shared list; it outlives the list view on the main thread.
  explicit TPluginListView(std::shared_ptr<TPluginImageList> pictures);
  void SetItemSize(QSize size) override;
  int32_t GetItemIndex() override;
  void SetItemIndex(int32_t index) override;
  void AddItem(const QString& name) override;
  int32_t GetItemCount() override;
  void AddIcon(const QByteArray& data) override;
  void AddIconFile(const QString& fileName) override;
  void SetStyle(TPluginListViewStyle style) override;
  TPluginListViewStyle GetStyle() override;
  void ClearItems() override;
  void SetCursor(TPluginCursor cursor) override;
  void SetColumns(int32_t columns) override;
  // The cell every item takes.
  QSize ItemSize();

private:
  void AddPicture(const QImage& picture);
  // Applies the style and the cell size to the widget.
  static void Arrange(QListWidget& list, TPluginListViewStyle style, QSize cell, int32_t columns);

  std::shared_ptr<TPluginImageList> FPictures;
  TPluginListViewStyle FStyle = TPluginListViewStyle::Icon;
  QSize FItemSize{64, 64};
  int32_t FColumns = 0;
};
