#include "ui/docking/OVT.FMX.DocumentAreaGroup.h"

#include "ui/controls/OVT.FMX.DefaultPath.h"
#include "ui/controls/OVT.FMX.PopupMenu.h"
#include "ui/controls/OVT.FMX.Styles.h"
#include "ui/controls/OVT.FMX.TabControl.h"
#include "ui/controls/OVT.FMX.TransparentSpeedButton.h"
#include "ui/controls/Velmira.UserInteraction.BlockOverlay.h"
#include "ui/docking/OVT.FMX.DocumentAreaDelay.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QTabBar>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// Grows with each frame AddFrame accepts and does not fall on removal, so the object names built
// from it do not repeat. A frame added a second time is counted and renamed again.
int32_t GFrameCounter = 0;

// While it lives the tile ignores the tab control's reports of tab changes: they come from the
// tile's own work.
class TSelectGuard {
public:
  // A count rather than a flag, so the end of an inner guard does not let reports through while an
  // outer one still lives. SelectFrame also does nothing while the count is above zero.
  explicit TSelectGuard(int32_t& count) : FCount(count) { ++FCount; }
  ~TSelectGuard() { --FCount; }
  TSelectGuard(const TSelectGuard&) = delete;
  TSelectGuard& operator=(const TSelectGuard&) = delete;

private:
  int32_t& FCount;
};

QVBoxLayout* FillLayout(QWidget* widget) {
  auto* layout = new QVBoxLayout(widget);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  return layout;
}

// The menu button is 18 units less both horizontal margins wide.
int MenuButtonWidth(const QMargins& margins) { return 17 - (margins.right() + margins.left() - 1); }

} // namespace

QString DocumentAreaStyleLookupName(const char* className) {
  // "TOVTDocumentAreaGroup" loses its first four letters and becomes "documentareagroupstyle"; a
  // name without that prefix is only lowered and extended.
  QString name = QString::fromLatin1(className);
  if (name.startsWith(QLatin1String("TOVT")))
    name.remove(0, 4);
  return name.toLower() + QStringLiteral("style");
}

int32_t DocumentAreaFrameCounter() { return GFrameCounter; }

// TOVTDocumentAreaBackground
// ==========================

TOVTDocumentAreaBackground::TOVTDocumentAreaBackground(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("background"));
}

void TOVTDocumentAreaBackground::SetColorIndex(int value) {
  if (value != FColorIndex) {
    FColorIndex = value;
    update();
  }
}

void TOVTDocumentAreaBackground::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), QColor::fromRgba(ThemeColor(FColorIndex)));
}

void TOVTDocumentAreaBackground::mouseDoubleClickEvent(QMouseEvent* event) {
  if (OnDblClick) {
    // An accepted double click stops here; without a handler the base class gets it and it can
    // travel on to the parent widgets.
    event->accept();
    OnDblClick();
    return;
  }
  QWidget::mouseDoubleClickEvent(event);
}

// TOVTDocumentAreaTabItem
// =======================

TOVTDocumentAreaTabItem::TOVTDocumentAreaTabItem(TOVTDocumentAreaGroup* group) : FDocumentGroup(group) {}

// The tab goes with its title: only the frame is let go.
TOVTDocumentAreaTabItem::~TOVTDocumentAreaTabItem() { ReleaseFrame(); }

TOVTDocumentAreaGroup* TOVTDocumentAreaTabItem::DocumentGroup() const { return FDocumentGroup; }

int TOVTDocumentAreaTabItem::Index() const {
  if (!FDocumentGroup)
    return -1;
  const TOVTTabControl& tabs = FDocumentGroup->TabControl();
  // FIndex is only a cached guess, checked against the tab control before use. If the first of
  // three tabs goes, the third still remembers 2; widget(2) is now null, so indexOf finds the new
  // position, 1. A tab the control does not hold gives -1.
  if (tabs.widget(FIndex) != this)
    FIndex = tabs.indexOf(this);
  return FIndex;
}

void TOVTDocumentAreaTabItem::SetFrame(TOVTDocumentCustomFrame* value) {
  if (value == FFrame)
    return;
  if (!value) {
    ReleaseFrame();
  } else {
    // The group must learn of the change while FFrame still names the old frame, because that
    // frame's index entry is removed by it.
    if (FDocumentGroup)
      FDocumentGroup->TabFrameChanged(this, FFrame, value);
    FFrame = value;
  }
  UpdateTitle();
}

void TOVTDocumentAreaTabItem::ReleaseFrame() {
  // Taking the frame out of the content keeps it alive when the content is destroyed, since Qt
  // deletes children with their parent. A tile that is being released leaves the frame's parent as
  // it is.
  if (FFrame && FFrame->parentWidget() && !(FDocumentGroup && FDocumentGroup->Releasing()))
    FFrame->setParent(nullptr);
  if (FDocumentGroup)
    FDocumentGroup->TabFrameChanged(this, FFrame, nullptr);
  FFrame = nullptr;
}

void TOVTDocumentAreaTabItem::UpdateTitle() {
  // PostponeTitle does more than answer: inside a batch it also notes that titles are stale, and
  // EndUpdate then rewrites them all.
  if (!FDocumentGroup || FDocumentGroup->PostponeTitle())
    return;
  TOVTTabControl& tabs = FDocumentGroup->TabControl();
  const int index = Index();
  if (index >= 0)
    tabs.setTabText(index, FFrame ? FFrame->Title() : FrameworkTranslate(QStringLiteral("---")));
}

void TOVTDocumentAreaTabItem::CloseAsync() {
  if (!FDocumentGroup || !FFrame)
    return;
  // The frame is selected at once and closed only after the delay, so a close query appears over
  // the document it concerns.
  if (FDocumentGroup->SelectedFrame() != FFrame)
    FDocumentGroup->SelectFrame(FFrame);
  const QPointer<TOVTDocumentAreaTabItem> self(this);
  ScheduleDocumentAreaCall(DocumentAreaCloseDelay, this, [self] {
    // The state is checked again because the frame may have left the tab during the wait.
    // RemoveFrame still asks the close query, so the tab can survive this call; if it does not,
    // the removal deletes this very item, and nothing may use it afterwards.
    if (self && self->FDocumentGroup && self->FFrame)
      self->FDocumentGroup->RemoveFrame(self->FFrame);
  });
}

// TOVTDocumentAreaGroup
// =====================

TOVTDocumentAreaGroup::TOVTDocumentAreaGroup(QWidget* parent) : TOVTStyled(parent) {
  setObjectName(DefaultStyleLookupName());
  FBackground = new TOVTDocumentAreaBackground(this);
  FillLayout(this)->addWidget(FBackground);
  // The handler is set for the tile's whole life, so a double click on a tile with documents is
  // swallowed here and not reported.
  FBackground->OnDblClick = [this] {
    if (FrameCount() == 0 && OnDblClick)
      OnDblClick();
  };

  FTabBar = new QWidget(FBackground);
  FTabBar->setObjectName(QStringLiteral("tabbar"));
  auto* bar = new QHBoxLayout(FTabBar);
  bar->setContentsMargins(0, 0, 0, 0);
  bar->setSpacing(0);
  FTabControl = new TOVTTabControl(FTabBar);
  FTabControl->setObjectName(QStringLiteral("tabcontrol"));
  FTabControl->setDocumentMode(true);
  FTabControl->SetSides(TOVTSides(TOVTSide::Top) | TOVTSides(TOVTSide::Left));
  FTabControl->SetHighlightSelected(false);
  // The tabs' pages only stand for the frames, which the content shows.
  FTabControl->HidePages();
  // The filter catches what currentChanged cannot tell: middle clicks, and clicks on the tab that
  // is already current.
  FTabControl->tabBar()->installEventFilter(this);
  connect(FTabControl, &QTabWidget::currentChanged, this, &TOVTDocumentAreaGroup::TabChanged);
  connect(FTabControl, &TOVTTabControl::CloseButtonClicked, this, [this](int index) {
    if (TOVTDocumentAreaTabItem* item = TabItem(index))
      item->CloseAsync();
  });
  bar->addWidget(FTabControl, 1);

  FMenuButton = new TOVTTransparentSpeedButton(FTabBar);
  FMenuButton->setObjectName(QStringLiteral("menubutton"));
  // With margins of 2 on both sides the width is 17 - (2 + 2 - 1) = 14.
  FMenuButton->setFixedWidth(MenuButtonWidth(FMenuButton->contentsMargins()));
  auto* icon = new TOVTDefaultPath(FMenuButton);
  icon->SetSource(TOVTPathSource::DropDown);
  icon->setAttribute(Qt::WA_TransparentForMouseEvents);
  auto* iconLayout = FillLayout(FMenuButton);
  iconLayout->setContentsMargins(3, 3, 3, 3);
  iconLayout->addWidget(icon);
  connect(FMenuButton, &QAbstractButton::pressed, this, &TOVTDocumentAreaGroup::ShowFrameMenu);
  bar->addWidget(FMenuButton);
  FTabBar->hide();

  FContent = new QWidget(FBackground);
  FContent->setObjectName(QStringLiteral("content"));
  // With the layout disabled, the content's resize events caught by this filter are what keeps the
  // shown frame fitted.
  FContent->installEventFilter(this);
  // The content's layout stays switched off and holds nothing (FitContent sizes the frame).
  // It is there because without one, every frame shown or hidden in the content would post the
  // content a request to lay itself out.
  FillLayout(FContent)->setEnabled(false);
  auto* column = FillLayout(FBackground);
  column->addWidget(FTabBar);
  column->addWidget(FContent, 1);

  FDefaultFrameMenu = new TOVTPopupMenu(this);
  UpdateTabBar();
}

TOVTDocumentAreaGroup::~TOVTDocumentAreaGroup() {
  // The frames outlive the tile: their tabs let go of them before the content goes.
  const TSelectGuard quiet(FOnSelectCount);
  // Deleting a page also removes its tab and shifts the later ones down, so the loop runs from the
  // last to the first.
  for (int32_t i = FrameCount() - 1; i >= 0; --i)
    delete TabItem(i);
}

QString TOVTDocumentAreaGroup::DefaultStyleLookupName() {
  return DocumentAreaStyleLookupName(TOVTDocumentAreaGroup::staticMetaObject.className());
}

TOVTDocumentAreaTabItem* TOVTDocumentAreaGroup::TabItem(int32_t index) const {
  // An index outside the tabs, such as the -1 of a click beside them, gives null, because the cast
  // passes null through.
  return qobject_cast<TOVTDocumentAreaTabItem*>(FTabControl->widget(index));
}

TOVTDocumentAreaTabItem* TOVTDocumentAreaGroup::ItemOf(TOVTDocumentCustomFrame* frame) const {
  // TabFrameChanged does not file a null frame, so looking one up finds nothing. RemoveFrame and
  // SelectFrame rely on this to refuse null.
  const auto found = FItems.constFind(frame);
  // An entry may outlive its frame: only a tab that still holds the frame counts.
  return found != FItems.cend() && *found && (*found)->Frame() == frame ? found->data() : nullptr;
}

void TOVTDocumentAreaGroup::TabFrameChanged(TOVTDocumentAreaTabItem* item, TOVTDocumentCustomFrame* previous,
                                            TOVTDocumentCustomFrame* current) {
  // The entry goes only if it still names this tab; if the frame has been filed under another tab
  // since, the old tab's late release must not erase that newer entry.
  if (const auto found = FItems.find(previous); found != FItems.end() && *found == item)
    FItems.erase(found);
  if (current)
    FItems.insert(current, item);
}

int32_t TOVTDocumentAreaGroup::FrameCount() const { return FTabControl->count(); }

TOVTDocumentCustomFrame* TOVTDocumentAreaGroup::GetFrame(int32_t index) const {
  if (index < 0 || index >= FrameCount())
    return nullptr;
  return TabItem(index)->Frame();
}

int32_t TOVTDocumentAreaGroup::IndexOfFrame(TOVTDocumentCustomFrame* frame) const {
  TOVTDocumentAreaTabItem* item = ItemOf(frame);
  return item ? item->Index() : -1;
}

TOVTDocumentCustomFrame* TOVTDocumentAreaGroup::SelectedFrame() const {
  if (!FActiveTabs)
    return nullptr;
  // During a batch the tab control still has its old current tab, so the pending one answers for
  // it. An inactive tile reports no selected frame at all.
  return FPendingTab ? FPendingTab->Frame() : GetFrame(FTabControl->currentIndex());
}

bool TOVTDocumentAreaGroup::PostponeTitle() {
  if (FUpdateCount == 0)
    return false;
  FTitlesStale = true;
  return true;
}

void TOVTDocumentAreaGroup::EndUpdate() {
  // Batches nest and only the outermost end does the work; a surplus call at zero is ignored. The
  // count is already zero below, so the updates are carried out rather than postponed again.
  if (FUpdateCount == 0 || --FUpdateCount > 0)
    return;
  if (std::exchange(FTitlesStale, false))
    UpdateTabs();
  // Making a tab current measures the whole strip: once for the batch.
  if (const QPointer<TOVTDocumentAreaTabItem> pending = std::exchange(FPendingTab, nullptr)) {
    // SelectFrame already raised the events for this choice during the batch; without the guard,
    // making the tab current would run the selection a second time.
    const TSelectGuard quiet(FOnSelectCount);
    FTabControl->setCurrentIndex(pending->Index());
  }
  // The frame may have been destroyed or taken off the tile since it was chosen, so both are
  // checked before it is shown.
  if (const QPointer<TOVTDocumentCustomFrame> shown = std::exchange(FPendingContent, nullptr); shown && ItemOf(shown))
    ShowInContent(shown);
  if (FTabBarStale)
    UpdateTabBar();
}

void TOVTDocumentAreaGroup::UpdateTabBar() {
  // Measuring the strip lays out every tab: once per batch is enough.
  if (FUpdateCount > 0) {
    FTabBarStale = true;
    return;
  }
  FTabBarStale = false;
  FTabBar->setVisible(FrameCount() > 0);
  // The strip under the tabs is two units taller than the tabs themselves.
  if (FrameCount() > 0)
    FTabBar->setFixedHeight(FTabControl->tabBar()->sizeHint().height() + 2);
  // The button copies the strip's height and therefore comes after it is set: a size hint of 24
  // makes the strip and the button 26 high.
  FMenuButton->setFixedHeight(std::max(FTabBar->height(), 1));
}

// Adding and removing
// ===================

bool TOVTDocumentAreaGroup::AddFrame(TOVTDocumentCustomFrame* frame) {
  if (!frame || ItemOf(frame))
    return false;
  ++GFrameCounter;
  frame->setObjectName(QStringLiteral("%1_Frame%2").arg(QString::fromLatin1(frame->metaObject()->className())).arg(GFrameCounter));
  {
    // The first tab added to an empty control becomes current at once, before the item holds its
    // frame. The guard hides that report, and its scope must close before SelectFrame below, which
    // would otherwise return without selecting.
    const TSelectGuard quiet(FOnSelectCount);
    auto* item = new TOVTDocumentAreaTabItem(this);
    FTabControl->SetTabClosable(FTabControl->addTab(item, QString()));
    item->SetFrame(frame);
  }
  if (OnAddFrame)
    OnAddFrame(this, frame);
  FBackground->SetColorIndex(DocumentAreaFilledColor);
  UpdateTabBar();
  SelectFrame(frame);
  return true;
}

bool TOVTDocumentAreaGroup::RemoveFrame(TOVTDocumentCustomFrame* frame) {
  if (!ItemOf(frame))
    return false;
  // CloseQuery may destroy the frame, so a weak pointer tells afterwards whether it can still be
  // touched.
  const QPointer<TOVTDocumentCustomFrame> alive(frame);
  if (!frame->CloseQuery())
    return false;
  // A close query that asks the user runs the event loop: the tab may have gone meanwhile.
  TOVTDocumentAreaTabItem* item = alive ? ItemOf(frame) : nullptr;
  if (!item)
    return false;
  if (frame->OnClose)
    frame->OnClose(this);
  // Read before the item is deleted, because the choice of the next frame depends on the old
  // position.
  const int32_t index = item->Index();
  {
    const TSelectGuard quiet(FOnSelectCount);
    // The item's destructor only lets go of the frame, which stays alive for the OnRemoveFrame
    // handler and is deleted further down if it asks for that.
    delete item;
  }
  UpdateTabBar();
  if (FrameCount() == 0)
    FBackground->SetColorIndex(DocumentAreaEmptyColor);
  if (OnRemoveFrame)
    OnRemoveFrame(this, frame);
  // A removed frame that lives on must not be taken for the previous selection and deactivated by
  // the next SelectFrame.
  FCachedSelected = nullptr;
  if (frame->FreeOnRemove())
    delete frame;
  if (FReleasing)
    return true;
  if (FrameCount() == 0) {
    // The container may release this tile in answer: nothing may touch it afterwards.
    if (OnSelectedFrameChange)
      OnSelectedFrameChange(this, nullptr, nullptr);
    return true;
  }
  // The right neighbour has moved into the old index and is chosen; after the last tab it is the
  // left one. Removing index 2 of three leaves two, so min(2, 1) selects 1.
  SelectFrame(GetFrame(std::min(index, FrameCount() - 1)));
  return true;
}

void TOVTDocumentAreaGroup::RemoveFrames() {
  // The loop works on a weak copy of the list, since close queries and handlers can change the
  // tabs or destroy frames meanwhile.
  std::vector<QPointer<TOVTDocumentCustomFrame>> frames;
  for (int32_t i = 0; i < FrameCount(); ++i)
    frames.emplace_back(GetFrame(i));
  // The tile itself may be released once its last frame goes, so it is checked before every
  // further step. The first frame that is not removed ends the loop, leaving it and those before
  // it open.
  const QPointer<TOVTDocumentAreaGroup> self(this);
  for (auto frame = frames.rbegin(); frame != frames.rend() && self; ++frame)
    if (*frame && !RemoveFrame(*frame))
      break;
}

// Empties the tile without close queries, remove events or deleting a frame; the tabs merely let
// go.
void TOVTDocumentAreaGroup::DetachFrames() {
  {
    const TSelectGuard quiet(FOnSelectCount);
    // With the first tab current, taking the others away from the last never moves the current
    // tab, which would measure the whole strip each time.
    if (FrameCount() > 0)
      FTabControl->setCurrentIndex(0);
    for (int32_t i = FrameCount() - 1; i >= 0; --i)
      delete TabItem(i);
  }
  FTabBar->hide();
  FBackground->SetColorIndex(DocumentAreaEmptyColor);
  FCachedSelected = nullptr;
}

// Selecting
// =========

bool TOVTDocumentAreaGroup::SelectFrame(TOVTDocumentCustomFrame* frame) {
  TOVTDocumentAreaTabItem* item = ItemOf(frame);
  if (!item)
    return false;
  // A call made from one of the handlers below, or by the tab control's own report, ends here with
  // true but selects nothing.
  if (FOnSelectCount > 0)
    return true;
  const TSelectGuard running(FOnSelectCount);
  // The active frame may belong to another tile. It is deactivated in either case, but only one of
  // this tile's own frames is taken out of its parent; another tile goes on showing its own.
  TOVTDocumentCustomFrame* previous = OnGetActiveFrame ? OnGetActiveFrame() : FCachedSelected.data();
  if (previous) {
    previous->Deactivated();
    if (ItemOf(previous) && previous->parentWidget())
      previous->setParent(nullptr);
  }
  if (FUpdateCount > 0) {
    // Only the batch's last choice is made current and moved into the content.
    FPendingTab = item;
    // If a batch adds three frames, each one is activated and reported in turn, but only the third
    // is ever moved into the content.
    FPendingContent = frame;
  } else {
    FTabControl->setCurrentIndex(item->Index());
    ShowInContent(frame);
  }
  FCachedSelected = frame;
  frame->Activated();
  if (OnSelectFrame)
    OnSelectFrame(this, frame);
  if (OnSelectedFrameChange)
    OnSelectedFrameChange(this, previous, frame);
  return true;
}

void TOVTDocumentAreaGroup::ShowInContent(TOVTDocumentCustomFrame* frame) {
  // A frame that lost the selection inside this tile leaves the content rather than staying
  // under the shown one, so that the content's layout holds the shown frame alone.
  for (auto* other : FContent->findChildren<TOVTDocumentCustomFrame*>(Qt::FindDirectChildrenOnly))
    if (other != frame)
      other->setParent(nullptr);
  if (frame->parentWidget() != FContent)
    frame->setParent(FContent);
  // A frame shown here before mostly has the size already; setting it anyway would send it a
  // move and a resize when it shows.
  if (frame->geometry() != FContent->rect())
    frame->setGeometry(FContent->rect());
  // setParent hides a widget, so a frame just moved in needs showing again.
  frame->show();
}

void TOVTDocumentAreaGroup::FitContent() {
  for (auto* frame : FContent->findChildren<TOVTDocumentCustomFrame*>(Qt::FindDirectChildrenOnly))
    frame->setGeometry(FContent->rect());
}

void TOVTDocumentAreaGroup::TabChanged(int index) {
  // The index is -1 when the last tab has gone, which is no selection.
  if (FOnSelectCount == 0 && index >= 0)
    SelectFrame(GetFrame(index));
}

void TOVTDocumentAreaGroup::SelectPreviousFrame() {
  // Changing the current tab is enough: currentChanged leads through TabChanged to SelectFrame.
  // The first tab is the end, with no wrapping round, and a locked strip does not move.
  if (FrameCount() > 1 && !FTabBarLock && FTabControl->currentIndex() > 0)
    FTabControl->setCurrentIndex(FTabControl->currentIndex() - 1);
}

void TOVTDocumentAreaGroup::SelectNextFrame() {
  // With three frames the last index is 2, and 2 < 2 fails, so the selection stays there.
  if (FrameCount() > 1 && !FTabBarLock && FTabControl->currentIndex() < FrameCount() - 1)
    FTabControl->setCurrentIndex(FTabControl->currentIndex() + 1);
}

void TOVTDocumentAreaGroup::UpdateTab(TOVTDocumentCustomFrame* frame) {
  if (TOVTDocumentAreaTabItem* item = ItemOf(frame))
    item->UpdateTitle();
}

void TOVTDocumentAreaGroup::UpdateTabs() {
  for (int32_t i = 0; i < FrameCount(); ++i)
    TabItem(i)->UpdateTitle();
}

void TOVTDocumentAreaGroup::SetActiveTabs(bool value) {
  // This changes what SelectedFrame answers and how the tabs look, but selects no frame and raises
  // no event.
  FActiveTabs = value;
  FTabControl->SetHighlightSelected(value);
  FTabControl->UpdateTabFonts();
}

// Locking, menu and mouse
// =======================

void TOVTDocumentAreaGroup::SetTabsLocked(bool value) {
  if (value == FTabsLocked)
    return;
  FTabsLocked = value;
  if (value) {
    // The overlay is a child of the strip, so it covers the tabs and the menu button but leaves
    // the content usable.
    auto* lock = new TBlockOverlayControl(FTabBar);
    lock->setObjectName(QStringLiteral("tabbarlock"));
    lock->show();
    lock->raise();
    FTabBarLock = lock;
    return;
  }
  const QPointer<QWidget> lock = FTabBarLock;
  // Cleared before the delayed deletion, so stepping between frames works again at once.
  FTabBarLock = nullptr;
  if (!lock)
    return;
  lock->hide();
  // The call keeps its own pointer to this overlay, so locking again within the delay creates a
  // new one that the old call does not delete.
  ScheduleDocumentAreaCall(DocumentAreaUnlockDelay, this, [lock] { delete lock.data(); });
}

TOVTPopupMenu& TOVTDocumentAreaGroup::DefaultFrameMenu() {
  // The menu is rebuilt each time it is asked for, so its titles and check mark match the tabs at
  // that moment.
  FDefaultFrameMenu->clear();
  TOVTDocumentCustomFrame* selected = SelectedFrame();
  for (int32_t i = 0; i < FrameCount(); ++i) {
    QAction* action = FDefaultFrameMenu->addAction(FTabControl->tabText(i));
    action->setObjectName(QStringLiteral("DefaultFrameMenu%1").arg(i));
    action->setData(i);
    action->setCheckable(true);
    // The action remembers the frame, not its index, so a tab that moves or a frame that is
    // destroyed while the menu is open cannot lead to the wrong document.
    const QPointer<TOVTDocumentCustomFrame> frame(GetFrame(i));
    action->setChecked(frame && frame == selected);
    connect(action, &QAction::triggered, this, [this, frame] {
      if (frame && frame != SelectedFrame())
        SelectFrame(frame);
    });
  }
  return *FDefaultFrameMenu;
}

void TOVTDocumentAreaGroup::ShowFrameMenu() {
  const QPoint at = FMenuButton->mapToGlobal(QPoint(0, FMenuButton->height()));
  if (FFrameMenu) {
    // The shared menu learns which tile it serves.
    FFrameMenu->setProperty("PopupComponent", QVariant::fromValue<QObject*>(this));
    FFrameMenu->Popup(at);
    return;
  }
  DefaultFrameMenu().Popup(at);
}

bool TOVTDocumentAreaGroup::eventFilter(QObject* watched, QEvent* event) {
  if (watched == FContent && event->type() == QEvent::Resize) {
    // The content already has its new size when the resize event arrives, so its rectangle can be
    // used here.
    FitContent();
    return TOVTStyled::eventFilter(watched, event);
  }
  const bool release = event->type() == QEvent::MouseButtonRelease;
  if (watched == FTabControl->tabBar() && (release || event->type() == QEvent::MouseButtonPress)) {
    const auto* mouse = static_cast<const QMouseEvent*>(event);
    const int index = FTabControl->tabBar()->tabAt(mouse->position().toPoint());
    // A middle click closes on release, while the left click further down acts on press. That
    // press needs handling here because clicking the current tab changes no index and so raises no
    // currentChanged.
    if (release && mouse->button() == Qt::MiddleButton) {
      if (TOVTDocumentAreaTabItem* item = TabItem(index))
        item->CloseAsync();
    } else if (!release && mouse->button() == Qt::LeftButton && !FActiveTabs && index >= 0 &&
               index == FTabControl->currentIndex()) {
      // An inactive tile shows its selected tab as a plain one; clicking it activates the tile.
      SelectFrame(GetFrame(index));
    }
  }
  // Mouse events are only observed; the tab bar still gets them unless the base filter stops them.
  return TOVTStyled::eventFilter(watched, event);
}
