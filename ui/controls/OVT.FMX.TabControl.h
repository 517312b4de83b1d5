#pragma once
// The tab control of docked palettes and open documents. The selected TOVTTabItem's title is
// bold (while HighlightSelected is on); the strip behind the tabs is painted by the control
// itself in theme colours 20 (fill) and 1 (top and right border), so the empty part right of
// the last tab has its own colour; the control's frame (theme colour 1 on theme colour 4) can
// leave out sides.

#include "ui/controls/OVT.FMX.StyledControl.h"

#include <QLineF>
#include <QTabBar>
#include <QTabWidget>

#include <cstdint>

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
  using QTabBar::QTabBar;

protected:
  QSize tabSizeHint(int index) const override;
  void paintEvent(QPaintEvent* event) override;

private:
  bool IsBold(int index) const;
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

  // Gives the tab a close button: a transparent speed button named "closebutton" that draws
  // the Close icon, at the tab's right side. Answers the button, which the tab bar owns.
  TOVTTransparentSpeedButton* AddCloseButton(int index);
  TOVTTransparentSpeedButton* CloseButton(int index) const;

  void UpdateTabFonts();

protected:
  void tabInserted(int index) override;
  void tabRemoved(int index) override;
  void paintEvent(QPaintEvent* event) override;

private:
  TOVTSides FSides = AllSides;
  bool FHighlightSelected = true;
  TOVTTabFullSize FFullSize = TOVTTabFullSize::PlatformDefault;
};
