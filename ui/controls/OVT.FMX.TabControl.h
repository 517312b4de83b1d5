#pragma once
// The tab control of docked palettes and open documents. The selected TOVTTabItem's title is
// bold (while HighlightSelected is on); the strip behind the tabs is painted by the control
// itself in theme colours 20 (fill) and 1 (top and right border), so the empty part right of
// the last tab has its own colour; the control's frame (theme colour 1 on theme colour 4) can
// leave out sides. Tabs may have a close cross at their right side: the bar paints the crosses
// itself and lays one close button over the cross under the mouse, so that a strip of many
// tabs has no widget per tab to move whenever the tabs scroll.

#include "ui/controls/OVT.FMX.StyledControl.h"

#include <QHash>
#include <QLineF>
#include <QTabBar>
#include <QTabWidget>

#include <cstdint>
#include <vector>

class TOVTTransparentSpeedButton;

enum class TOVTSide : uint8_t { Top = 1, Left = 2, Bottom = 4, Right = 8 };
using TOVTSides = uint8_t; // a set of TOVTSide bits
constexpr TOVTSides AllSides = 15;

// Whether the tabs fill the control's width.
enum class TOVTTabFullSize : uint8_t { False = 0, True = 1, PlatformDefault = 2 };

struct TOVTTabStrip {
  QRectF Strip;
  QLineF TopEdge;
  QLineF RightEdge;
};

// The strip is painted only with the tabs on top, tabs shown and FullSize not True.
bool ShouldPaintTabStrip(QTabWidget::TabPosition position, TOVTTabFullSize fullSize, bool tabsShown);
// The strip for a control of width × height whose tab bar is barHeight high: 2 more than the
// bar, at most the control's height.
TOVTTabStrip TabStripGeometry(double width, double height, double barHeight);

class TOVTTabBar : public QTabBar {
  Q_OBJECT

public:
  // The close button's size; a tab with one keeps this much room at its right side.
  static constexpr QSize CloseButtonSize{16, 16};

  explicit TOVTTabBar(QWidget* parent = nullptr);

  bool HasCloseButton(int index) const;
  // Gives the tab a close cross, or takes it away, and measures the tabs again.
  void SetHasCloseButton(int index, bool value);
  // Where the tab's close button lies in the bar; empty for a tab without one.
  QRect CloseButtonRect(int index) const;
  // The bar's one close button, made on first use: a transparent speed button named
  // "closebutton" that draws the Close icon, hidden until laid over a cross.
  TOVTTransparentSpeedButton* CloseButtonControl();
  // The close button, laid over the tab's cross and shown; null for a tab without one.
  TOVTTransparentSpeedButton* ShowCloseButton(int index);
  // The tab the close button lies over; -1 while it is hidden.
  int CloseButtonIndex() const;

signals:
  // A click on the close button of the tab at index.
  void CloseButtonClicked(int index);

protected:
  QSize tabSizeHint(int index) const override;
  void initStyleOption(QStyleOptionTab* option, int tabIndex) const override;
  void tabInserted(int index) override;
  void tabRemoved(int index) override;
  void tabLayoutChange() override;
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  // Widths of a title in the bar's font, measured once: measuring shapes the text.
  struct TTitleWidths {
    int Plain = -1;
    int Bold = -1;
    // With mnemonics, as a title is fitted into its tab.
    int Shown = -1;
  };
  TTitleWidths& TitleWidths(const QString& title) const;

  bool IsBold(int index) const;
  // Shows the close button over the cross at pos, or hides it when pos is on none.
  void FollowMouse(const QPoint& pos);
  void HideCloseButton();

  // Which tabs have a close cross, by tab index.
  std::vector<bool> FClosable;
  mutable QHash<QString, TTitleWidths> FTitleWidths;
  TOVTTransparentSpeedButton* FCloseButton = nullptr;
  int FCloseIndex = -1;
};

class TOVTTabControl : public TOVTStyled<QTabWidget> {
  Q_OBJECT

public:
  explicit TOVTTabControl(QWidget* parent = nullptr);

  TOVTSides Sides() const { return FSides; }
  void SetSides(TOVTSides value);
  bool HighlightSelected() const { return FHighlightSelected; }
  // The titles follow at the next change of the tabs or the selected tab.
  void SetHighlightSelected(bool value);
  TOVTTabFullSize FullSize() const { return FFullSize; }
  void SetFullSize(TOVTTabFullSize value);

  // Gives the tab a close cross at its right side. Answers the bar's close button (hidden
  // until the mouse reaches a cross), which the tab bar owns; its clicks arrive as
  // CloseButtonClicked with the tab's index.
  TOVTTransparentSpeedButton* AddCloseButton(int index);
  // The close button laid over the tab's cross; null for a tab without one.
  TOVTTransparentSpeedButton* CloseButton(int index) const;

  void UpdateTabFonts();

signals:
  void CloseButtonClicked(int index);

protected:
  void tabInserted(int index) override;
  void tabRemoved(int index) override;
  void paintEvent(QPaintEvent* event) override;

private:
  TOVTTabBar* FTabBar = nullptr;
  TOVTSides FSides = AllSides;
  bool FHighlightSelected = true;
  TOVTTabFullSize FFullSize = TOVTTabFullSize::PlatformDefault;
};
