/*
 * Keeps frames in panels, panels in docks and docks in adapters, and fits the area's height to
 * what is open. Panel changes made through the area go to a dock and are followed by a height
 * update. Docks bracket panel changes with BeginUpdate and EndUpdate, so that one layout pass
 * follows. A floating dock that loses its last panel leaves the adapter list at once but goes to
 * the release timer, because its own methods are still running.
 */
#include "ui/controls/OVT.FMX.PropertyBarArea.h"

#include "ui/controls/OVT.FMX.PixelPainter.h"
#include "ui/controls/OVT.FMX.PropertyBarDrag.h"
#include "ui/controls/OVT.FMX.PropertyBarLayout.h"
#include "ui/controls/OVT.FMX.PropertyBarReleaseTimer.h"
#include "ui/controls/OVT.FMX.Styles.h"

#include "core/Core.TypesRegistry.h"
#include "engine/base/ZTK.Rounding.h"

#include <QPainter>

#include <algorithm>

namespace {

// Width and height are rounded on their own and not taken from rounded edges, so a rectangle's
// pixel size doesn't depend on where it stands.
QRect RoundedRect(const QRectF& rect) {
  return {RoundToInt32(rect.x()), RoundToInt32(rect.y()), RoundToInt32(rect.width()), RoundToInt32(rect.height())};
}

const int DockHeight = RoundToInt32(PropertyBarDockHeight);

} // namespace

// ---- Panel

TOVTPropertyBarPanel::TOVTPropertyBarPanel() : FGrip(new TOVTPropertyBarGrip(this)) {
  resize(0, 0);
  FGrip->setGeometry(0, 0, 0, 0);
}

TOVTPropertyBarPanel::~TOVTPropertyBarPanel() {
  // The frame is the palette registry's: it must outlive the panel.
  if (FFrame != nullptr && FFrame->parentWidget() == this) {
    FFrame->setParent(nullptr);
  }
}

void TOVTPropertyBarPanel::SetFrame(TOVTDockFrame* frame) {
  if (frame == nullptr) {
    if (FFrame != nullptr) {
      FFrame->setParent(nullptr);
      FFrame = nullptr;
    }
    FGrip->setGeometry(0, 0, 0, 0);
    FSize = QSizeF(0, 0);
    resize(0, 0);
    return;
  }
  if (frame->Style() != TOVTDockFrameStyle::PropertyBar || frame == FFrame) {
    return;
  }
  // Qt frees a widget's children with it, so the previous frame leaves before it could be
  // freed with the panel.
  if (FFrame != nullptr && FFrame->parentWidget() == this) {
    FFrame->setParent(nullptr);
  }
  FFrame = frame;
  const TOVTPropertyBarPanelGeometry geometry = PropertyBarPanelGeometry(frame->MinSize().x(), frame->height());
  frame->setParent(this);
  FGrip->setGeometry(RoundedRect(geometry.Grip));
  frame->setGeometry(RoundedRect(geometry.Frame));
  // QWidget::setParent hides the widget, so the frame has to be shown again.
  frame->show();
  FSize = geometry.Panel;
  resize(RoundToInt32(FSize.width()), RoundToInt32(FSize.height()));
}

// Goes through the area and not straight to the dock, because opening the first panel of the top
// dock must also raise the area's height from 0.
void TOVTPropertyBarPanel::ShowPanel() {
  if (FDock != nullptr) {
    FDock->Area()->ShowPanel(this);
  }
}

void TOVTPropertyBarPanel::ClosePanel() {
  if (FDock != nullptr) {
    FDock->Area()->ClosePanel(this);
  }
}

void TOVTPropertyBarPanel::SetClosed(bool closed) {
  FClosed = closed;
  // A panel without a parent would become a window of its own if shown.
  if (parentWidget() != nullptr) {
    setVisible(!closed);
  }
}

void TOVTPropertyBarPanel::PlaceAt(int x, int y) {
  setGeometry(x, y, RoundToInt32(FSize.width()), RoundToInt32(FSize.height()));
}

// ---- Highlight

TOVTPropertyBarHighlight::TOVTPropertyBarHighlight(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TOVTPropertyBarHighlight::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // The colour itself is opaque (alpha 0xFF); the painter's 0.5 is what lets the background show
  // through.
  painter.setOpacity(Opacity);
  painter.fillRect(rect(), QColor::fromRgba(Color));
}

// ---- Dock

TOVTPropertyBarDock::TOVTPropertyBarDock(TOVTCustomPropertyBarArea* area) : FArea(area) {
  resize(width(), DockHeight);
  hide();
}

TOVTPropertyBarDock::~TOVTPropertyBarDock() {
  // Set first: from here on UpdateLayout and EndUpdate do no layout and call no handler.
  FDestroying = true;
  // The highlight may be a child of another widget, as with the top dock, so Qt would not free it
  // along with this one.
  delete FHighlight;
  // The list is emptied before the panels go, so nothing can reach a deleted panel through
  // Panels(). Each panel's destructor then lets go of its frame.
  const std::vector<TOVTPropertyBarPanel*> panels = std::exchange(FPanels, {});
  for (TOVTPropertyBarPanel* panel : panels) {
    delete panel;
  }
}

void TOVTPropertyBarDock::SetLocation(QPoint value) {
  // An equal value is dropped without a notification, which ends the loop if a handler writes the
  // same position back.
  if (value != FLocation) {
    FLocation = value;
    if (FOnLocationChanged) {
      FOnLocationChanged(this);
    }
  }
}

int TOVTPropertyBarDock::OpenPanelCount() const {
  return static_cast<int>(std::count_if(FPanels.begin(), FPanels.end(), [](auto* p) { return !p->IsClosed(); }));
}

// Only the call that brings the count to 0 runs a layout: after two BeginUpdate calls, the first
// EndUpdate goes from 2 to 1 and does nothing more. A surplus call at 0 is ignored.
void TOVTPropertyBarDock::EndUpdate() {
  if (FUpdating > 0 && --FUpdating == 0 && !FDestroying) {
    UpdateLayout();
  }
}

bool TOVTPropertyBarDock::Contains(TOVTPropertyBarPanel* panel) const {
  return std::find(FPanels.begin(), FPanels.end(), panel) != FPanels.end();
}

void TOVTPropertyBarDock::UpdateLayout() {
  if (FUpdating > 0 || FDestroying) {
    return;
  }
  FOpen = OpenPanelCount() > 0;
  if (parentWidget() != nullptr) {
    setVisible(FOpen);
  }
  if (FOpen) {
    std::vector<double> widths;
    std::vector<bool> closed;
    // Both lists get one entry per panel, closed ones included, so that positions[i] belongs to
    // FPanels[i].
    for (const TOVTPropertyBarPanel* panel : FPanels) {
      widths.push_back(panel->LogicalSize().width());
      closed.push_back(panel->IsClosed());
    }
    const std::vector<std::optional<int>> positions = PropertyBarPanelPositions(widths, closed);
    for (size_t i = 0; i < FPanels.size(); ++i) {
      if (positions[i]) {
        FPanels[i]->PlaceAt(*positions[i], PropertyBarPanelTop);
      }
    }
  }
  if (FHighlight != nullptr) {
    FHighlight->raise();
  }
  if (FOnUpdateLayout) {
    FOnUpdateLayout(this);
  }
}

TOVTPropertyBarPanel* TOVTPropertyBarDock::AddPanel(TOVTPropertyBarPanel* panel, bool closed) {
  return InsertPanel(panel, closed);
}

TOVTPropertyBarPanel* TOVTPropertyBarDock::InsertPanel(TOVTPropertyBarPanel* panel, bool closed) {
  // A panel already in this dock comes back unchanged, and the closed argument is not applied to
  // it. A panel from another dock must first be taken out there, because each dock deletes the
  // panels it lists.
  if (panel == nullptr || Contains(panel)) {
    return panel;
  }
  BeginUpdate();
  FPanels.push_back(panel);
  panel->SetDock(this);
  // The parent has to be in place before SetClosed, which leaves a parentless panel's visibility
  // alone.
  panel->setParent(this);
  panel->SetClosed(closed);
  EndUpdate();
  return panel;
}

TOVTPropertyBarPanel* TOVTPropertyBarDock::RemovePanel(TOVTPropertyBarPanel* panel) {
  TOVTPropertyBarPanel* result = nullptr;
  if (panel != nullptr && Contains(panel)) {
    BeginUpdate();
    // Detaching the widget keeps the dock from freeing it as a Qt child; from here the caller has
    // it.
    panel->setParent(nullptr);
    panel->SetDock(nullptr);
    FPanels.erase(std::find(FPanels.begin(), FPanels.end(), panel));
    EndUpdate();
    result = panel;
  }
  // Also reached when the panel was not found. For the top dock the release does nothing; a
  // floating dock goes to the timer and must live until its callers have returned.
  if (FPanels.empty()) {
    FArea->ReleaseDock(this);
  }
  return result;
}

TOVTDockFrame* TOVTPropertyBarDock::DeletePanel(TOVTPropertyBarPanel* panel) {
  TOVTPropertyBarPanel* removed = RemovePanel(panel);
  if (removed == nullptr) {
    return nullptr;
  }
  // Read before the delete: the panel's destructor only detaches the frame, so the pointer stays
  // good afterwards.
  TOVTDockFrame* frame = removed->Frame();
  delete removed;
  return frame;
}

std::vector<TOVTDockFrame*> TOVTPropertyBarDock::DeletePanels() {
  BeginUpdate();
  std::vector<TOVTDockFrame*> frames(FPanels.size());
  // Backwards, since DeletePanel erases from FPanels: with three panels, i runs 2, 1, 0 and each
  // index still fits, while the result keeps the panel order.
  for (size_t i = FPanels.size(); i-- > 0;) {
    frames[i] = FPanels[i]->Frame();
    DeletePanel(FPanels[i]);
  }
  EndUpdate();
  return frames;
}

std::vector<TOVTPropertyBarPanel*> TOVTPropertyBarDock::RemovePanels() {
  BeginUpdate();
  // A copy, because RemovePanel erases from FPanels while the loop runs; it is also the result, in
  // panel order.
  const std::vector<TOVTPropertyBarPanel*> panels = FPanels;
  for (size_t i = panels.size(); i-- > 0;) {
    RemovePanel(panels[i]);
  }
  EndUpdate();
  return panels;
}

void TOVTPropertyBarDock::SetPanelClosed(TOVTPropertyBarPanel* panel, bool closed) {
  if (Contains(panel) && panel->IsClosed() != closed) {
    BeginUpdate();
    panel->SetClosed(closed);
    EndUpdate();
  }
}

void TOVTPropertyBarDock::ShowPanel(TOVTPropertyBarPanel* panel) { SetPanelClosed(panel, false); }

void TOVTPropertyBarDock::ClosePanel(TOVTPropertyBarPanel* panel) { SetPanelClosed(panel, true); }

void TOVTPropertyBarDock::ShowPanels() {
  BeginUpdate();
  for (TOVTPropertyBarPanel* panel : FPanels) {
    panel->SetClosed(false);
  }
  EndUpdate();
}

void TOVTPropertyBarDock::ClosePanels() {
  BeginUpdate();
  for (TOVTPropertyBarPanel* panel : FPanels) {
    panel->SetClosed(true);
  }
  EndUpdate();
}

TOVTPropertyBarPanel* TOVTPropertyBarDock::GetPanelAt(QPoint screen) const {
  TOVTPropertyBarPanel* found = nullptr;
  // The return inside the lambda ends only the lambda, so the result travels out through the
  // captured variable, which stays null when no open panel holds the point.
  GuardFrameworkCall(metaObject()->className(), [&] {
    for (TOVTPropertyBarPanel* panel : FPanels) {
      if (!panel->IsClosed() && panel->rect().contains(panel->mapFromGlobal(screen))) {
        found = panel;
        return;
      }
    }
  });
  return found;
}

TOVTPropertyBarDock* TOVTPropertyBarDock::DockAtPoint(QPoint screen) {
  TOVTPropertyBarDock* found = nullptr;
  GuardFrameworkCall(metaObject()->className(), [&] {
    if (rect().contains(mapFromGlobal(screen))) {
      found = this;
    }
  });
  return found;
}

void TOVTPropertyBarDock::SetHighlighted(bool value) {
  if (!value) {
    // FHighlight is a QPointer and turns null with this delete, so the next call with true makes a
    // new band.
    delete FHighlight;
    return;
  }
  QWidget* reference = HighlightReference();
  QWidget* host = reference->parentWidget() != nullptr ? reference->parentWidget() : reference;
  if (FHighlight == nullptr) {
    FHighlight = new TOVTPropertyBarHighlight(host);
  }
  // pos() is relative to the parent, which is the host, so it needs no mapping. A reference 400
  // wide at (8, 30) gives a band 800 wide at (8, 30).
  const QPoint at = host == reference ? QPoint(0, 0) : reference->pos();
  FHighlight->setGeometry(at.x(), at.y(), 2 * reference->width(), height());
  FHighlight->show();
  FHighlight->raise();
}

// ---- Top dock

void TOVTPropertyBarTopDock::UpdateLayout() {
  // The test from the base is repeated because the base's early return leaves only the base
  // method; without it the quick-access frame would be placed in the middle of an update.
  if (FUpdating > 0 || FDestroying) {
    return;
  }
  TOVTPropertyBarDock::UpdateLayout();
  if (FOpen && FArea->QuickAccess() != nullptr) {
    PlaceQuickAccess();
  }
  if (FHighlight != nullptr) {
    FHighlight->raise();
  }
}

void TOVTPropertyBarTopDock::PlaceQuickAccess() {
  TOVTDockFrame* quick = FArea->QuickAccess();
  if (quick == nullptr || FPanels.empty()) {
    return;
  }
  if (quick->parentWidget() != this) {
    quick->setParent(this);
  }
  const TOVTPropertyBarPanel* last = FPanels.back();
  // Has to come after setParent, which hides the widget. The room is judged from the right edge of
  // the last panel in the list.
  quick->setVisible(PropertyBarQuickAccessVisible(FArea->AutoHideQuickAccess(), width(),
                                                  last->x() + last->width(), quick->width()));
  // Leaves one pixel free at the right: in a dock 800 wide, a frame 120 wide covers 679 to 798.
  quick->setGeometry(width() - 1 - quick->width(), 0, quick->width(), height());
  quick->raise();
}

TOVTPropertyBarDock* TOVTPropertyBarTopDock::DockAtPoint(QPoint screen) {
  // The dock stands at the area's origin, so its own coordinates serve for the area's band too;
  // the area's current height, which may be 0, plays no part.
  return QRect(0, 0, FArea->width(), DockHeight).contains(mapFromGlobal(screen)) ? this : nullptr;
}

// The area and not the dock: the band then goes into the area's parent, where an area of height 0
// cannot clip it away.
QWidget* TOVTPropertyBarTopDock::HighlightReference() { return FArea; }

void TOVTPropertyBarTopDock::resizeEvent(QResizeEvent* event) {
  PlaceQuickAccess();
  TOVTPropertyBarDock::resizeEvent(event);
}

// ---- Adapters

TOVTPropertyBarDockAdapter::~TOVTPropertyBarDockAdapter() {
  if (FDock != nullptr) {
    FDock->setParent(nullptr);
    delete FDock;
  }
}

TOVTPropertyBarTopDockAdapter::TOVTPropertyBarTopDockAdapter(TOVTCustomPropertyBarArea* area)
    : TOVTPropertyBarDockAdapter(area) {
  FDock = new TOVTPropertyBarTopDock(area);
  FDock->SetLocation(QPoint(0, 0));
  FDock->setParent(area);
  FDock->setGeometry(0, 0, area->width(), DockHeight);
}

TOVTPropertyBarFloatingDockAdapter::TOVTPropertyBarFloatingDockAdapter(TOVTCustomPropertyBarArea* area)
    : TOVTPropertyBarDockAdapter(area) {
  FDock = new TOVTPropertyBarFloatingDock(area);
  FWindow = std::make_unique<TOVTPropertyBarDockWindow>(FDock);
}

// The window goes while the dock it was built with still exists; the base destructor deletes the
// dock afterwards.
TOVTPropertyBarFloatingDockAdapter::~TOVTPropertyBarFloatingDockAdapter() { FWindow.reset(); }

void TOVTPropertyBarFloatingDockAdapter::Release() {
  // Lookups stop finding the dock at once, while the object lives on in the timer, as this can run
  // from inside the dock's own RemovePanel. A second call finds no adapter and does nothing.
  if (std::unique_ptr<TOVTPropertyBarDockAdapter> self = FArea->TakeAdapter(this)) {
    FArea->ReleaseTimer()->ReleaseObject(std::move(self));
  }
}

// ---- Area

TOVTCustomPropertyBarArea::TOVTCustomPropertyBarArea(QWidget* parent)
    : TOVTStyled(parent), FDragDropObject(std::make_unique<TOVTPropertyBarDragDropObject>(this)),
      FReleaseTimer(std::make_unique<TOVTPropertyBarReleaseTimer>()) {
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  // The top dock stays from here on, since its adapter's Release does nothing; SetQuickAccess
  // relies on finding it.
  AddDock(TOVTPropertyBarZone::Top);
  UpdateHeight();
}

TOVTCustomPropertyBarArea::~TOVTCustomPropertyBarArea() {
  // Makes ReleaseDock return at once, so that no adapter moves to the timer while the list is
  // being emptied.
  FDestroying = true;
  // The quick-access frame is the palette registry's; it only leaves the top dock.
  if (FQuickAccess != nullptr) {
    FQuickAccess->setParent(nullptr);
  }
  while (!FDockAdapter.empty()) {
    // Taken off the list before it is destroyed at the end of the pass, so the list never holds a
    // dying adapter. The newest goes first, the top dock last.
    std::unique_ptr<TOVTPropertyBarDockAdapter> last = std::move(FDockAdapter.back());
    FDockAdapter.pop_back();
  }
  FReleaseTimer.reset();
  FDragDropObject.reset();
}

TOVTPropertyBarDock* TOVTCustomPropertyBarArea::GetDock(int index) const {
  if (index < 0 || index >= DockCount()) {
    throw EArgumentOutOfRange(QStringLiteral("Argument out of range"));
  }
  return FDockAdapter[static_cast<size_t>(index)]->Dock();
}

TOVTPropertyBarDock* TOVTCustomPropertyBarArea::GetDock(TOVTPropertyBarZone zone) const {
  for (const auto& adapter : FDockAdapter) {
    if (adapter->Dock()->Zone() == zone) {
      return adapter->Dock();
    }
  }
  return nullptr;
}

TOVTPropertyBarDock* TOVTCustomPropertyBarArea::GetDock(QPoint screen) const {
  for (const auto& adapter : FDockAdapter) {
    if (TOVTPropertyBarDock* dock = adapter->Dock()->DockAtPoint(screen)) {
      return dock;
    }
  }
  return nullptr;
}

TOVTPropertyBarDock* TOVTCustomPropertyBarArea::GetDock(const TOVTPropertyBarPanel* panel) const {
  for (const auto& adapter : FDockAdapter) {
    const auto& panels = adapter->Dock()->Panels();
    // The panel is compared by address and not read, so null simply gives no dock.
    if (std::find(panels.begin(), panels.end(), panel) != panels.end()) {
      return adapter->Dock();
    }
  }
  return nullptr;
}

TOVTPropertyBarDock* TOVTCustomPropertyBarArea::GetDock(const TOVTDockFrame* frame) const {
  for (const auto& adapter : FDockAdapter) {
    for (const TOVTPropertyBarPanel* panel : adapter->Dock()->Panels()) {
      // Without the null test, a panel whose frame is gone would match a null argument.
      if (frame != nullptr && panel->Frame() == frame) {
        return adapter->Dock();
      }
    }
  }
  return nullptr;
}

TOVTPropertyBarDock* TOVTCustomPropertyBarArea::AddDock(TOVTPropertyBarZone zone) {
  std::unique_ptr<TOVTPropertyBarDockAdapter> adapter;
  switch (zone) {
  case TOVTPropertyBarZone::Top:
    if (TOVTPropertyBarDock* top = GetDock(TOVTPropertyBarZone::Top)) {
      return top;
    }
    adapter = std::make_unique<TOVTPropertyBarTopDockAdapter>(this);
    break;
  case TOVTPropertyBarZone::Floating: adapter = std::make_unique<TOVTPropertyBarFloatingDockAdapter>(this); break;
  default: return nullptr;
  }
  TOVTPropertyBarDock* dock = adapter->Dock();
  AppendAdapter(std::move(adapter));
  return dock;
}

TOVTPropertyBarPanel* TOVTCustomPropertyBarArea::AddPanel(TOVTDockFrame* frame, bool closed,
                                                          TOVTPropertyBarZone zone) {
  if (frame == nullptr || frame->Style() != TOVTDockFrameStyle::PropertyBar) {
    return nullptr;
  }
  // Held by the unique_ptr until a dock has accepted it: if the zone is unknown, the panel is
  // freed on return and its destructor detaches the frame.
  std::unique_ptr<TOVTPropertyBarPanel> panel(CreatePanel(frame));
  if (AddPanel(panel.get(), closed, zone) != panel.get()) {
    return nullptr;
  }
  return panel.release();
}

TOVTPropertyBarPanel* TOVTCustomPropertyBarArea::AddPanel(TOVTPropertyBarPanel* panel, bool closed,
                                                          TOVTPropertyBarZone zone) {
  TOVTPropertyBarDock* dock = panel != nullptr ? AddDock(zone) : nullptr;
  if (dock == nullptr) {
    return nullptr;
  }
  TOVTPropertyBarPanel* added = dock->AddPanel(panel, closed);
  if (added == panel) {
    UpdateHeight();
  }
  return added;
}

TOVTPropertyBarPanel* TOVTCustomPropertyBarArea::InsertPanel(TOVTDockFrame* frame, bool closed,
                                                             TOVTPropertyBarDock* target) {
  if (!OwnsDock(target) || frame == nullptr || frame->Style() != TOVTDockFrameStyle::PropertyBar) {
    return nullptr;
  }
  return InsertPanel(CreatePanel(frame), closed, target);
}

TOVTPropertyBarPanel* TOVTCustomPropertyBarArea::InsertPanel(TOVTDockFrame* frame, bool closed,
                                                             TOVTPropertyBarPanel* target) {
  // The target only chooses the dock; the new panel goes to the end of that dock's row. A target
  // that is in no dock gives a null dock, which OwnsDock turns down.
  return target != nullptr ? InsertPanel(frame, closed, target->Dock()) : nullptr;
}

TOVTPropertyBarPanel* TOVTCustomPropertyBarArea::InsertPanel(TOVTPropertyBarPanel* panel, bool closed,
                                                             TOVTPropertyBarDock* target) {
  if (!OwnsDock(target)) {
    return nullptr;
  }
  TOVTPropertyBarPanel* inserted = target->InsertPanel(panel, closed);
  if (inserted != nullptr && inserted == panel) {
    UpdateHeight();
  }
  return inserted;
}

TOVTPropertyBarPanel* TOVTCustomPropertyBarArea::InsertPanel(TOVTPropertyBarPanel* panel, bool closed,
                                                             TOVTPropertyBarPanel* target) {
  return target != nullptr ? InsertPanel(panel, closed, target->Dock()) : nullptr;
}

TOVTDockFrame* TOVTCustomPropertyBarArea::DeletePanel(TOVTDockFrame* frame) {
  TOVTPropertyBarPanel* panel = GetPanel(frame);
  return panel != nullptr ? DeletePanel(panel) : nullptr;
}

TOVTDockFrame* TOVTCustomPropertyBarArea::DeletePanel(TOVTPropertyBarPanel* panel) {
  TOVTPropertyBarDock* dock = panel != nullptr ? panel->Dock() : nullptr;
  TOVTDockFrame* frame = OwnsDock(dock) ? dock->DeletePanel(panel) : nullptr;
  UpdateHeight();
  return frame;
}

std::vector<TOVTDockFrame*> TOVTCustomPropertyBarArea::DeletePanel() {
  std::vector<TOVTDockFrame*> frames;
  for (TOVTPropertyBarDock* dock : DocksNewestFirst()) {
    const std::vector<TOVTDockFrame*> own = dock->DeletePanels();
    frames.insert(frames.end(), own.begin(), own.end());
  }
  UpdateHeight();
  return frames;
}

TOVTPropertyBarPanel* TOVTCustomPropertyBarArea::RemovePanel(TOVTDockFrame* frame) {
  TOVTPropertyBarPanel* panel = GetPanel(frame);
  return panel != nullptr ? RemovePanel(panel) : nullptr;
}

TOVTPropertyBarPanel* TOVTCustomPropertyBarArea::RemovePanel(TOVTPropertyBarPanel* panel) {
  TOVTPropertyBarDock* dock = panel != nullptr ? panel->Dock() : nullptr;
  TOVTPropertyBarPanel* removed = OwnsDock(dock) ? dock->RemovePanel(panel) : nullptr;
  UpdateHeight();
  return removed;
}

std::vector<TOVTPropertyBarPanel*> TOVTCustomPropertyBarArea::RemovePanel() {
  std::vector<TOVTPropertyBarPanel*> panels;
  for (TOVTPropertyBarDock* dock : DocksNewestFirst()) {
    const std::vector<TOVTPropertyBarPanel*> own = dock->RemovePanels();
    panels.insert(panels.end(), own.begin(), own.end());
  }
  UpdateHeight();
  return panels;
}

TOVTPropertyBarPanel* TOVTCustomPropertyBarArea::GetPanel(const TOVTDockFrame* frame) const {
  // Matched by Ident, not by address: CreatePanel gave the panel its frame's Ident, and the first
  // panel with an equal one is returned.
  return frame != nullptr ? GetPanel(frame->Ident()) : nullptr;
}

TOVTPropertyBarPanel* TOVTCustomPropertyBarArea::GetPanel(const QString& id) const {
  for (const auto& adapter : FDockAdapter) {
    for (TOVTPropertyBarPanel* panel : adapter->Dock()->Panels()) {
      if (panel->GetID() == id) {
        return panel;
      }
    }
  }
  return nullptr;
}

TOVTPropertyBarPanel* TOVTCustomPropertyBarArea::GetPanel(QPoint screen) const {
  for (const auto& adapter : FDockAdapter) {
    if (TOVTPropertyBarPanel* panel = adapter->Dock()->GetPanelAt(screen)) {
      return panel;
    }
  }
  return nullptr;
}

void TOVTCustomPropertyBarArea::ShowPanel(TOVTPropertyBarPanel* panel) {
  if (panel != nullptr && OwnsDock(panel->Dock())) {
    panel->Dock()->ShowPanel(panel);
  }
  UpdateHeight();
}

void TOVTCustomPropertyBarArea::ShowPanel(TOVTPropertyBarDock* dock) {
  if (OwnsDock(dock)) {
    dock->ShowPanels();
    UpdateHeight();
  }
}

void TOVTCustomPropertyBarArea::ClosePanel(TOVTPropertyBarPanel* panel) {
  if (panel != nullptr && OwnsDock(panel->Dock())) {
    panel->Dock()->ClosePanel(panel);
  }
  UpdateHeight();
}

void TOVTCustomPropertyBarArea::ClosePanel(TOVTPropertyBarDock* dock) {
  if (OwnsDock(dock)) {
    dock->ClosePanels();
    UpdateHeight();
  }
}

void TOVTCustomPropertyBarArea::SetQuickAccess(TOVTDockFrame* frame) {
  // The old frame leaves even if the new one is refused below, so a frame of another style clears
  // the slot just as null does.
  if (FQuickAccess != nullptr) {
    FQuickAccess->setParent(nullptr);
    FQuickAccess = nullptr;
  }
  if (frame == nullptr || frame->Style() != TOVTDockFrameStyle::PropertyBar) {
    return;
  }
  TOVTPropertyBarDock* top = GetDock(TOVTPropertyBarZone::Top);
  // The assignment itself moves nothing; EndUpdate runs the layout that puts the frame into the
  // dock if a panel is open. Otherwise the frame waits for a later pass.
  top->BeginUpdate();
  FQuickAccess = frame;
  top->EndUpdate();
}

std::vector<TOVTPropertyBarDockWindow*> TOVTCustomPropertyBarArea::WindowList() const {
  std::vector<TOVTPropertyBarDockWindow*> windows;
  for (const auto& adapter : FDockAdapter) {
    const auto* floating = dynamic_cast<const TOVTPropertyBarFloatingDockAdapter*>(adapter.get());
    if (floating != nullptr && floating->Dock()->Zone() == TOVTPropertyBarZone::Floating) {
      windows.push_back(floating->Window());
    }
  }
  return windows;
}

void TOVTCustomPropertyBarArea::AppendAdapter(std::unique_ptr<TOVTPropertyBarDockAdapter> adapter) {
  FDockAdapter.push_back(std::move(adapter));
}

std::unique_ptr<TOVTPropertyBarDockAdapter> TOVTCustomPropertyBarArea::TakeAdapter(TOVTPropertyBarDockAdapter* adapter) {
  const auto it = std::find_if(FDockAdapter.begin(), FDockAdapter.end(), [adapter](const auto& a) { return a.get() == adapter; });
  if (it == FDockAdapter.end()) {
    return nullptr;
  }
  std::unique_ptr<TOVTPropertyBarDockAdapter> taken = std::move(*it);
  FDockAdapter.erase(it);
  return taken;
}

bool TOVTCustomPropertyBarArea::OwnsDock(const TOVTPropertyBarDock* dock) const {
  // Compares addresses without touching the dock, so null and a dock already handed to the timer
  // both give false.
  return dock != nullptr &&
         std::any_of(FDockAdapter.begin(), FDockAdapter.end(), [dock](const auto& a) { return a->Dock() == dock; });
}

void TOVTCustomPropertyBarArea::ReleaseDock(TOVTPropertyBarDock* dock) {
  if (FDestroying) {
    return;
  }
  for (const auto& adapter : FDockAdapter) {
    if (adapter->Dock() == dock) {
      // Release may erase this entry from FDockAdapter, which invalidates the loop's iterator and
      // reference, so the return has to follow at once.
      adapter->Release();
      return;
    }
  }
}

std::vector<TOVTPropertyBarDock*> TOVTCustomPropertyBarArea::DocksNewestFirst() const {
  std::vector<TOVTPropertyBarDock*> docks;
  for (auto it = FDockAdapter.rbegin(); it != FDockAdapter.rend(); ++it) {
    docks.push_back((*it)->Dock());
  }
  return docks;
}

TOVTPropertyBarPanel* TOVTCustomPropertyBarArea::CreatePanel(TOVTDockFrame* frame) {
  // The caller owns the result and has already checked that the frame is not null. SetFrame pulls
  // the frame out of its former parent.
  auto* panel = new TOVTPropertyBarPanel;
  panel->SetID(frame->Ident());
  panel->SetFrame(frame);
  return panel;
}

int TOVTCustomPropertyBarArea::ContentHeight() const {
  const TOVTPropertyBarDock* top = GetDock(TOVTPropertyBarZone::Top);
  // Floating docks don't count: with one open and one closed panel in the top dock the height is
  // DockHeight, with both closed it is 0.
  return top != nullptr && top->OpenPanelCount() > 0 ? DockHeight : 0;
}

void TOVTCustomPropertyBarArea::UpdateHeight() { setFixedHeight(ContentHeight()); }

void TOVTCustomPropertyBarArea::paintEvent(QPaintEvent*) {
  if (height() <= 0) {
    return;
  }
  GuardFrameworkCall(metaObject()->className(), [this] {
    QPainter painter(this);
    painter.setPen(QColor::fromRgba(ThemeColor(26)));
    const double scale = GetControlScale(this);
    for (const QLine& line : PropertyBarAreaBorder(size(), scale)) {
      DrawDeviceLine(painter, line, scale);
    }
  });
}

void TOVTCustomPropertyBarArea::resizeEvent(QResizeEvent* event) {
  TOVTStyled::resizeEvent(event);
  if (TOVTPropertyBarDock* top = GetDock(TOVTPropertyBarZone::Top)) {
    // The height is DockHeight and not the area's own, so the dock keeps its size while the area
    // is 0 high. A new width reaches the dock's resizeEvent, which moves the quick-access frame.
    top->setGeometry(0, 0, width(), DockHeight);
  }
}
