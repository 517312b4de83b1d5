#pragma once
// The list of the history palette: one row per undo step of the active document, in the
// owner's order. Rows after the selected step are greyed and italic; they stay enabled, since a
// click on one of them redoes up to it.

#include "ui/controls/OVT.FMX.ListBox.h"

#include <QListWidgetItem>

#include <cstdint>
#include <functional>

struct TOVTHistoryViewItemID {
  int32_t Document = -1;
  int32_t HistoryItem = -1;

  // Each number widened with its sign.
  static TOVTHistoryViewItemID FromInt16(int16_t document, int16_t historyItem) { return {document, historyItem}; }
  friend bool operator==(const TOVTHistoryViewItemID&, const TOVTHistoryViewItemID&) = default;
};

class TOVTHistoryViewItem : public QListWidgetItem {
public:
  explicit TOVTHistoryViewItem(const TOVTHistoryViewItemID& id) : FID(id) {}

  const TOVTHistoryViewItemID& ID() const { return FID; }
  // A step after the selected one.
  bool IsGreyed() const { return FGreyed; }
  void SetGreyed(bool value);

private:
  TOVTHistoryViewItemID FID;
  bool FGreyed = false;
};

// The edge of a row's square icon: the row's height less the icon's side margins.
int HistoryViewIconSize(int rowHeight, int leftMargin, int rightMargin);

class TOVTHistoryView : public TOVTListBox {
  Q_OBJECT

public:
  using TGetItemsCountEvent = std::function<int()>;
  using TCreateItemEvent = std::function<void(int index, TOVTHistoryViewItemID& id)>;
  using TUpdateItemEvent = std::function<void(TOVTHistoryViewItem& item)>;

  explicit TOVTHistoryView(QWidget* parent = nullptr);

  QRgb Fill() const { return FFill; }
  int Count() const { return count(); }
  TOVTHistoryViewItem* Item(int index) const { return static_cast<TOVTHistoryViewItem*>(item(index)); }

  void BuildItems();
  void RebuildItems();
  void ClearItems();
  void UpdateItems();
  void UpdateItem(TOVTHistoryViewItem* item);
  void UpdateItem(const TOVTHistoryViewItemID& id);
  TOVTHistoryViewItem* GetItem(const TOVTHistoryViewItemID& id) const;
  TOVTHistoryViewItem* GetSelectedItem() const;
  TOVTHistoryViewItemID GetSelectedID() const;
  void SelectItem(TOVTHistoryViewItem* item);
  void SelectItem(const TOVTHistoryViewItemID& id) { SelectItem(GetItem(id)); }

  TGetItemsCountEvent OnGetItemsCount;
  TCreateItemEvent OnCreateItem;
  TUpdateItemEvent OnUpdateItem;

private:
  QRgb FFill = 0x20000000;

  void GreyStepsAfterSelection();
};
