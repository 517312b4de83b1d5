#pragma once
// A strip of recently used presets: a prompt followed by square preview items in one row, left
// to right, clipped at the strip's end. The strip has no list of its own: it shows exactly the
// items its owner reports, in the owner's order. Items live until the next build or clear, so
// a restyle keeps them and their previews.

#include "ui/controls/OVT.FMX.PresetView.h"
#include "ui/controls/OVT.FMX.StyledControl.h"

#include <QWidget>

#include <functional>
#include <vector>

class QLabel;
class TOVTPresetHistory;

class TOVTPresetHistoryItem : public QWidget, public TOVTPresetViewItem {
  Q_OBJECT

public:
  TOVTPresetHistoryItem(const TGUID& id, TOVTPresetHistory* history);

protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

private:
  TOVTPresetHistory* FHistory;
  bool FPressed = false;
};

class TOVTPresetHistory : public TOVTStyled<QWidget> {
  Q_OBJECT

public:
  using TGetItemsCountEvent = std::function<int()>;
  using TCreateItemEvent = std::function<void(int index, TGUID& id)>;
  // Answers the small preview (a null image for none); size may be set to the display size.
  using TGetItemPreviewEvent = std::function<QImage(TOVTPresetHistoryItem& item, QSize& size)>;
  using TItemClickEvent = std::function<void(TOVTPresetHistoryItem& item)>;

  explicit TOVTPresetHistory(QWidget* parent = nullptr);
  ~TOVTPresetHistory() override;

  const QString& Prompt() const { return FPrompt; }
  void SetPrompt(const QString& value);
  int ItemSize() const { return FItemSize; }
  // A new size asks for every preview again.
  void SetItemSize(int value);

  int Count() const { return static_cast<int>(FItems.size()); }
  TOVTPresetHistoryItem* Item(int index) const;
  QLabel* PromptLabel() const { return FPromptText; }

  void BuildItems();
  void ClearItems();
  void UpdateItems();

  TGetItemsCountEvent OnGetItemsCount;
  TCreateItemEvent OnCreateItem;
  TGetItemPreviewEvent OnGetItemPreview;
  TItemClickEvent OnItemClick;

  QSize sizeHint() const override { return {150, 30}; }

protected:
  void applyStyle() override;
  void resizeEvent(QResizeEvent* event) override;

private:
  friend class TOVTPresetHistoryItem;

  QString FPrompt;
  int FItemSize = 30;
  QLabel* FPromptText;
  std::vector<TOVTPresetHistoryItem*> FItems;

  void ArrangeItems();
  void UpdatePrompt();
  void ItemClicked(TOVTPresetHistoryItem& item);
};
