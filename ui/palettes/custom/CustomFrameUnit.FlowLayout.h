#pragma once
// A layout that places its items left to right at their size hints and starts a new line when
// the next item would cross the right margin; every line is justified left. Its height follows
// its width, so a palette grows lines as it narrows.

#include <QLayout>
#include <QList>

#include <utility>
#include <vector>

class TCustomFlowLayout : public QLayout {
public:
  explicit TCustomFlowLayout(QWidget* parent = nullptr, int margin = 4, int hSpacing = 4, int vSpacing = 4);
  ~TCustomFlowLayout() override;

  void addItem(QLayoutItem* item) override;
  int count() const override;
  QLayoutItem* itemAt(int index) const override;
  QLayoutItem* takeAt(int index) override;
  Qt::Orientations expandingDirections() const override;
  bool hasHeightForWidth() const override;
  int heightForWidth(int width) const override;
  QSize minimumSize() const override;
  QSize sizeHint() const override;
  void setGeometry(const QRect& rect) override;
  // Forgets the items' size hints, which Qt calls whenever an item changes.
  void invalidate() override;

  int HorizontalSpacing() const { return FHSpacing; }
  int VerticalSpacing() const { return FVSpacing; }

private:
  // Lays the items out in rect (only measuring when apply is false); the height used.
  int DoLayout(const QRect& rect, bool apply) const;

  // The shown items' size hints (hidden ones are left out), kept until invalidate: a palette
  // lays its buttons out on every resize, and asking each widget again costs more than placing it.
  const std::vector<std::pair<QLayoutItem*, QSize>>& Hints() const;

  QList<QLayoutItem*> FItems;
  mutable std::vector<std::pair<QLayoutItem*, QSize>> FHints;
  mutable bool FHintsValid = false;
  int FHSpacing;
  int FVSpacing;
};
