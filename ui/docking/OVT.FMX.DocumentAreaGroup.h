#pragma once
// One tile of the document area: a tab strip with a menu button that lists the tile's
// documents, over a content area that shows the selected document frame. The tile reports what
// happens to its frames through its events, towards the tiles container; it never frees a
// frame that is not set to be freed on removal.

#include "ui/controls/OVT.FMX.PopupMenu.h"
#include "ui/controls/OVT.FMX.StyledControl.h"
#include "ui/controls/OVT.FMX.TabItem.h"
#include "ui/docking/OVT.FMX.DocumentFrame.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <functional>

class QVBoxLayout;
class TOVTDocumentAreaGroup;
class TOVTTabControl;
class TOVTTransparentSpeedButton;

enum class TOVTDocumentAreaArrangement : uint8_t { OneTile, TwoTilesVert, TwoTilesHorz, FourTiles };

using TOVTDocumentAreaOnFrameEvent = std::function<void(QObject* sender, TOVTDocumentCustomFrame* frame)>;
using TOVTDocumentAreaOnFrameEventEx =
    std::function<void(QObject* sender, TOVTDocumentCustomFrame* previous, TOVTDocumentCustomFrame* current)>;
using TOVTDocumentAreaNotifyEvent = std::function<void()>;

// Theme colours of a tile, and of the area, with and without documents.
inline constexpr int DocumentAreaFilledColor = 4;
inline constexpr int DocumentAreaEmptyColor = 30;

// The style element a document area class uses: its class name without "TOVT", in lower case,
// followed by "style" ("documentareagroupstyle" for TOVTDocumentAreaGroup).
QString DocumentAreaStyleLookupName(const char* className);
// How many frames were added to any tile since the program started; every addition names its
// frame after it. Never decreases.
int32_t DocumentAreaFrameCounter();

// The "background" element of the area and of each tile: filled with one theme colour; a double
// click on it is reported.
class TOVTDocumentAreaBackground : public QWidget {
  Q_OBJECT

public:
  explicit TOVTDocumentAreaBackground(QWidget* parent);
  int ColorIndex() const { return FColorIndex; }
  void SetColorIndex(int value);

  TOVTDocumentAreaNotifyEvent OnDblClick;

protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
  int FColorIndex = DocumentAreaEmptyColor;
};

// The page of a tile's tab control that stands for one frame. It never owns the frame; when it
// goes, or lets go of the frame, the frame is taken out of the tile.
class TOVTDocumentAreaTabItem : public TOVTTabItem {
  Q_OBJECT

public:
  explicit TOVTDocumentAreaTabItem(TOVTDocumentAreaGroup* group);
  ~TOVTDocumentAreaTabItem() override;

  TOVTDocumentCustomFrame* Frame() const { return FFrame; }
  // Taking another frame, or none, first gives the old one no parent; the title follows.
  void SetFrame(TOVTDocumentCustomFrame* value);
  TOVTDocumentAreaGroup* DocumentGroup() const;
  // The tab's index in its tile's tab control; -1 outside one.
  int Index() const;
  // The frame's title, or the translated "---" without a frame.
  void UpdateTitle();
  // Selects the frame, then removes it from its tile a moment later, when the tab still has
  // its tile and frame by then.
  void CloseAsync();

private:
  // Drops the frame, taking it out of the tile unless the area goes.
  void ReleaseFrame();

  QPointer<TOVTDocumentCustomFrame> FFrame;
  QPointer<TOVTDocumentAreaGroup> FDocumentGroup;
  // Where the tab was found last, looked at first when it is asked for again.
  mutable int FIndex = -1;
};

class TOVTDocumentAreaGroup : public TOVTStyled<QWidget> {
  Q_OBJECT

public:
  explicit TOVTDocumentAreaGroup(QWidget* parent = nullptr);
  ~TOVTDocumentAreaGroup() override;

  static QString DefaultStyleLookupName();

  // Adds a tab for the frame, names the frame after the counter and selects it. False when the
  // tile holds the frame already.
  bool AddFrame(TOVTDocumentCustomFrame* frame);
  // Asks the frame's close query, removes its tab and frees it when it is so set, then selects
  // the tab in its place. When the last tab goes the tile reports a change to no frame at all,
  // upon which its container may release it: nothing touches the tile after that report. False
  // when the tile lacks the frame or the close query refuses.
  bool RemoveFrame(TOVTDocumentCustomFrame* frame);
  // Removes the frames from the last tab to the first and stops at the first refusal.
  void RemoveFrames();
  // Takes every frame out of the tile, with no events, no close query and nothing freed.
  void DetachFrames();
  // Makes the frame the tile's shown and active one: the frame the area showed as active before
  // is deactivated (and taken out when it is this tile's), the frame is shown and activated.
  // True when the tile holds the frame, also when a selection already running skipped the work.
  bool SelectFrame(TOVTDocumentCustomFrame* frame);
  // The tab before or after the selected one, no wrap-around; nothing while the tabs are locked.
  void SelectPreviousFrame();
  void SelectNextFrame();
  // By tab index; null outside.
  TOVTDocumentCustomFrame* GetFrame(int32_t index) const;
  int32_t IndexOfFrame(TOVTDocumentCustomFrame* frame) const;
  bool HoldsFrame(TOVTDocumentCustomFrame* frame) const { return ItemOf(frame) != nullptr; }
  int32_t FrameCount() const;
  void UpdateTab(TOVTDocumentCustomFrame* frame);
  void UpdateTabs();

  // The frame of the selected tab; null while the tile is not the active one.
  TOVTDocumentCustomFrame* SelectedFrame() const;
  // The frame the content shows, also while the tile is not the active one.
  TOVTDocumentCustomFrame* CachedSelected() const { return FCachedSelected; }
  // The menu the menu button opens instead of the list of documents; none by default.
  TOVTPopupMenu* FrameMenu() const { return FFrameMenu; }
  void SetFrameMenu(TOVTPopupMenu* value) { FFrameMenu = value; }
  bool TabsLocked() const { return FTabsLocked; }
  // Locking lays a control over the tab strip that takes the mouse; unlocking hides it at once
  // and frees it a moment later.
  void SetTabsLocked(bool value);
  bool ActiveTabs() const { return FActiveTabs; }
  // Only the active tile highlights its selected tab.
  void SetActiveTabs(bool value);

  // Between these, as while the container deals frames out, the tab titles are set, the tab
  // strip measured and shown, the selected tab made current and its frame moved into the
  // content, once at the end rather than after every added tab. Events still fire as they
  // happen. They nest.
  void BeginUpdate() { ++FUpdateCount; }
  void EndUpdate();
  // True while updating: a tab's title is then set at the end. Every tab with a close button
  // is measured again on each change, so titles set one by one would cost the square of the
  // tab count.
  bool PostponeTitle();

  // The area goes: from now on removals ask and free as usual but neither select the next tab
  // nor take frames out, since the window around them may be half destroyed.
  void BeginRelease() { FReleasing = true; }
  bool Releasing() const { return FReleasing; }
  // Opens the frame menu, or the list of the tile's documents, under the menu button.
  void ShowFrameMenu();
  // The list of the tile's documents, made again from the tabs.
  TOVTPopupMenu& DefaultFrameMenu();
  TOVTDocumentAreaTabItem* TabItem(int32_t index) const;
  TOVTTabControl& TabControl() const { return *FTabControl; }
  TOVTDocumentAreaBackground& Background() const { return *FBackground; }
  QWidget& TabBar() const { return *FTabBar; }
  QWidget& Content() const { return *FContent; }
  TOVTTransparentSpeedButton& MenuButton() const { return *FMenuButton; }
  // The control that blocks the tab strip; null while the tabs are not locked.
  QWidget* TabBarLock() const { return FTabBarLock; }

  TOVTDocumentAreaOnFrameEventEx OnSelectedFrameChange;
  TOVTDocumentAreaOnFrameEvent OnSelectFrame;
  TOVTDocumentAreaOnFrameEvent OnRemoveFrame;
  TOVTDocumentAreaOnFrameEvent OnAddFrame;
  // The frame shown by the area's active tile, which a selection deactivates; without a handler
  // the tile's own.
  std::function<TOVTDocumentCustomFrame*()> OnGetActiveFrame;
  // A double click on the background while the tile has no tabs.
  TOVTDocumentAreaNotifyEvent OnDblClick;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  friend class TOVTDocumentAreaTabItem;

  TOVTDocumentAreaTabItem* ItemOf(TOVTDocumentCustomFrame* frame) const;
  // A tab took another frame, or let go of its frame.
  void TabFrameChanged(TOVTDocumentAreaTabItem* item, TOVTDocumentCustomFrame* previous,
                       TOVTDocumentCustomFrame* current);
  void TabChanged(int index);
  // Puts the frame alone into the content, filling it; any other frame there is taken out.
  void ShowInContent(TOVTDocumentCustomFrame* frame);
  // Sizes the shown frame to the content. The content's layout is switched off: a working one
  // would queue a show of the frame on every selection.
  void FitContent();
  void UpdateTabBar();

  TOVTDocumentAreaBackground* FBackground = nullptr;
  QWidget* FTabBar = nullptr;
  TOVTTabControl* FTabControl = nullptr;
  TOVTTransparentSpeedButton* FMenuButton = nullptr;
  QWidget* FContent = nullptr;
  QPointer<TOVTPopupMenu> FFrameMenu;
  TOVTPopupMenu* FDefaultFrameMenu = nullptr;
  QPointer<QWidget> FTabBarLock;
  QPointer<TOVTDocumentCustomFrame> FCachedSelected;
  // The tab of each frame, kept by the tabs themselves: a selection finds its frame's tab
  // without going through every tab.
  QHash<const TOVTDocumentCustomFrame*, QPointer<TOVTDocumentAreaTabItem>> FItems;
  // The tab a selection chose while updating, and its frame; they become current and shown at
  // the end.
  QPointer<TOVTDocumentAreaTabItem> FPendingTab;
  QPointer<TOVTDocumentCustomFrame> FPendingContent;
  int32_t FOnSelectCount = 0;
  int32_t FUpdateCount = 0;
  bool FTabBarStale = false;
  bool FTitlesStale = false;
  bool FTabsLocked = false;
  bool FActiveTabs = true;
  bool FReleasing = false;
};
