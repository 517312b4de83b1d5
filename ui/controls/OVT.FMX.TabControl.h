#pragma once
// The tab control of docked palettes and open documents. The selected TOVTTabItem's title is
// bold (while HighlightSelected is on); the strip behind the tabs is painted by the control
// itself in theme colours 20 (fill) and 1 (top and right border), so the empty part right of
// the last tab has its own colour; the control's frame (theme colour 1 on theme colour 4) can
// leave out sides.

#include "ui/controls/OVT.FMX.StyledControl.h"

#include <QHash>
#include <QLineF>
#include <QPointer>
#include <QStyleOptionTab>
#include <QTabBar>
#include <QTabWidget>

#include <cstdint>

class TOVTDefaultPath;
class TOVTTabItem;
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

// The tabs of a TOVTTabControl. A closable tab keeps the room a 16 × 16 close button gets
// at its right side and shows a painted cross there; one shared close button appears over
// the cross under the mouse. Tabs thus carry no widgets of their own, which Qt would place
// anew, measuring every title, whenever the strip scrolls or a tab changes.
class TOVTTabBar : public QTabBar {
  Q_OBJECT

public:
  explicit TOVTTabBar(QWidget* parent = nullptr);

  void SetTabClosable(int index, bool closable);
  bool TabClosable(int index) const;
  // Where the tab's cross lies (where the style puts a 16 × 16 button on the tab's right
  // side); empty for a tab without one.
  QRect CrossRect(int index) const;
  // Places the shared close button over the tab's cross, shows it and answers it; null for a
  // tab without a cross.
  TOVTTransparentSpeedButton* ShowCloseButton(int index);
  TOVTTransparentSpeedButton* SharedCloseButton() const { return FCloseButton; }

signals:
  void CloseButtonClicked(int index);

protected:
  QSize tabSizeHint(int index) const override;
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void tabLayoutChange() override;
  void changeEvent(QEvent* event) override;

private:
  // The tab's page, when it is a TOVTTabItem: its title may be bold.
  const TOVTTabItem* TabItem(int index) const;
  bool IsBold(int index) const;
  // How much wider the title is in bold, kept per title until the font or style changes.
  int BoldExtraWidth(const QString& text) const;
  // The tab's style option, with the room of the cross on a closable tab.
  QStyleOptionTab TabOption(int index) const;
  QRect CrossRectOf(const QStyleOptionTab& option) const;
  // Shows the shared button over the cross under pos, or hides it.
  void FollowMouse(const QPoint& pos);
  void HideCloseButton();

  TOVTTransparentSpeedButton* FCloseButton;
  TOVTDefaultPath* FCross;
  int FCloseIndex = -1;
  mutable QHash<QString, int> FBoldExtraWidths;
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

  TOVTTabBar* Bar() const;
  // Gives the tab a close cross at its right side; a click on it reports CloseButtonClicked.
  // Cheapest before the tab gets its title.
  void SetTabClosable(int index);
  // The close button of the tab: the tab bar's shared button (a transparent speed button
  // named "closebutton" that draws the Close icon), placed over the tab's cross and shown;
  // null for a tab without one.
  TOVTTransparentSpeedButton* CloseButton(int index) const;

  void UpdateTabFonts();
  // Hides the pages for good, for a control whose pages only stand for content shown
  // elsewhere: a change of tab then lays nothing out again, and the pages are left out of
  // the window around the control.
  void HidePages();

signals:
  void CloseButtonClicked(int index);

protected:
  void tabInserted(int index) override;
  void tabRemoved(int index) override;
  void paintEvent(QPaintEvent* event) override;

private:
  // What a change of tab does to the titles, as UpdateTabFonts would: only the title made
  // bold before and the new tab's can change, so the other tabs are left alone.
  void UpdateCurrentTabFont();

  // The one title UpdateTabFonts or a change of tab made bold.
  QPointer<TOVTTabItem> FBoldItem;
  TOVTSides FSides = AllSides;
  bool FHighlightSelected = true;
  TOVTTabFullSize FFullSize = TOVTTabFullSize::PlatformDefault;
};
