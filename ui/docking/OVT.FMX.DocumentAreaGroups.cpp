#include "ui/docking/OVT.FMX.DocumentAreaGroups.h"

#include "engine/base/ZTK.Rounding.h"
#include "ui/controls/OVT.FMX.PopupMenu.h"
#include "ui/docking/OVT.FMX.DocumentAreaSplitter.h"

#include <algorithm>
#include <utility>

using TArrangement = TOVTDocumentAreaArrangement;

TOVTDocumentAreaTiles DocumentAreaTiles(TOVTDocumentAreaArrangement arrangement) {
  switch (arrangement) {
    case TArrangement::TwoTilesVert:
    case TArrangement::TwoTilesHorz: return {2, 1, 0, 2};
    case TArrangement::FourTiles: return {4, 3, 2, 4};
    case TArrangement::OneTile: break;
  }
  return {1, 0, 0, 0};
}

TOVTDocumentAreaArrangement ReducedArrangement(TOVTDocumentAreaArrangement arrangement) {
  return arrangement == TArrangement::FourTiles ? TArrangement::TwoTilesVert : TArrangement::OneTile;
}

TOVTDocumentAreaGroups::TOVTDocumentAreaGroups(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Groups"));
  // Built as four tiles and then set to one, so that a new area has its single tile.
  ChangeArrangement(TArrangement::OneTile);
}

TOVTDocumentAreaGroups::~TOVTDocumentAreaGroups() {
  FDestroying = true;
  // No tile closes now, so each one is emptied in turn, the last first.
  for (TOVTDocumentAreaGroup* group : FGroups)
    group->BeginRelease();
  for (auto group = FGroups.rbegin(); group != FGroups.rend(); ++group)
    (*group)->RemoveFrames();
  for (TOVTDocumentCustomFrame* frame : std::vector(FFrames))
    if (frame->FreeOnRemove())
      delete frame;
}

// Frames
// ======

TOVTDocumentAreaGroup* TOVTDocumentAreaGroups::GroupOf(TOVTDocumentCustomFrame* frame) const {
  for (TOVTDocumentAreaGroup* group : FGroups)
    if (group->HoldsFrame(frame))
      return group;
  return nullptr;
}

bool TOVTDocumentAreaGroups::AddFrame(TOVTDocumentCustomFrame* frame) {
  if (!frame || FActiveGroup < 0 || FActiveGroup >= GroupCount())
    return false;
  TOVTDocumentAreaGroup* group = FGroups[size_t(FActiveGroup)];
  // A frame has one tab: one another tile holds stays where it is.
  if (TOVTDocumentAreaGroup* holder = GroupOf(frame); holder && holder != group)
    return false;
  FFrames.push_back(frame);
  if (group->AddFrame(frame))
    return true;
  FFrames.erase(std::find(FFrames.begin(), FFrames.end(), frame));
  return false;
}

bool TOVTDocumentAreaGroups::RemoveFrame(TOVTDocumentCustomFrame* frame) {
  TOVTDocumentAreaGroup* group = GroupOf(frame);
  if (!group || !group->RemoveFrame(frame))
    return false;
  std::erase(FFrames, frame);
  return true;
}

bool TOVTDocumentAreaGroups::SelectFrame(TOVTDocumentCustomFrame* frame) {
  TOVTDocumentAreaGroup* group = GroupOf(frame);
  return group && group->SelectFrame(frame);
}

void TOVTDocumentAreaGroups::RemoveFrames() {
  // Each pass empties the last tile; the reduction deals the rest out again.
  const size_t passes = FGroups.empty() ? 0 : FGroups.size() + 1;
  for (size_t pass = 0; pass < passes; ++pass)
    if (!FGroups.empty())
      FGroups.back()->RemoveFrames();
}

void TOVTDocumentAreaGroups::SelectPreviousFrame() {
  const int32_t index = IndexOfFrame(SelectedFrame());
  if (index < 1 || FrameCount() < 2)
    return;
  SelectFrame(FFrames[size_t(index - 1)]);
}

void TOVTDocumentAreaGroups::SelectNextFrame() {
  TOVTDocumentCustomFrame* selected = SelectedFrame();
  const int32_t index = IndexOfFrame(selected);
  if (index < 0 || FrameCount() < 2)
    return;
  TOVTDocumentCustomFrame* next = FFrames[size_t(std::min(index + 1, FrameCount() - 1))];
  if (next != selected)
    SelectFrame(next);
}

TOVTDocumentCustomFrame* TOVTDocumentAreaGroups::GetFrame(int32_t index) const {
  return index >= 0 && index < FrameCount() ? FFrames[size_t(index)] : nullptr;
}

int32_t TOVTDocumentAreaGroups::IndexOfFrame(TOVTDocumentCustomFrame* frame) const {
  const auto found = std::find(FFrames.begin(), FFrames.end(), frame);
  return frame && found != FFrames.end() ? int32_t(found - FFrames.begin()) : -1;
}

void TOVTDocumentAreaGroups::UpdateTab(TOVTDocumentCustomFrame* frame) {
  if (TOVTDocumentAreaGroup* group = GroupOf(frame))
    group->UpdateTab(frame);
}

void TOVTDocumentAreaGroups::UpdateTabs() {
  for (TOVTDocumentAreaGroup* group : FGroups)
    group->UpdateTabs();
}

TOVTDocumentCustomFrame* TOVTDocumentAreaGroups::SelectedFrame() const {
  return FActiveGroup >= 0 && FActiveGroup < GroupCount() ? FGroups[size_t(FActiveGroup)]->SelectedFrame() : nullptr;
}

void TOVTDocumentAreaGroups::SetFrameMenu(TOVTPopupMenu* value) {
  FFrameMenu = value;
  for (TOVTDocumentAreaGroup* group : FGroups)
    group->SetFrameMenu(value);
}

void TOVTDocumentAreaGroups::SetTabsLocked(bool value) {
  FTabsLocked = value;
  for (TOVTDocumentAreaGroup* group : FGroups)
    group->SetTabsLocked(value);
}

// Arrangement
// ===========

void TOVTDocumentAreaGroups::SetArrangement(TOVTDocumentAreaArrangement value) { ChangeArrangement(value); }

void TOVTDocumentAreaGroups::ChangeArrangement(TOVTDocumentAreaArrangement value) {
  if (value == FArrangement || FDestroying)
    return;
  FArrangement = value;
  TOVTDocumentCustomFrame* keep = SelectedFrame();
  if (!keep && !FFrames.empty())
    keep = FFrames.back();
  ReleaseTiles();
  const TOVTDocumentAreaTiles tiles = DocumentAreaTiles(value);
  for (int32_t i = 0; i < tiles.Groups; ++i)
    FGroups.push_back(NewGroup());
  for (int32_t i = 0; i < tiles.Layouts; ++i) {
    auto* column = new QWidget(this);
    column->setObjectName(QStringLiteral("column%1").arg(i));
    FLayouts.push_back(column);
  }
  if (value == TArrangement::FourTiles) {
    FSplitters.push_back(NewSplitter(Qt::Horizontal, this, -1));
    for (int32_t column = 0; column < 2; ++column) {
      FGroups[size_t(column)]->setParent(FLayouts[size_t(column)]);
      FGroups[size_t(column + 2)]->setParent(FLayouts[size_t(column)]);
      FSplitters.push_back(NewSplitter(Qt::Vertical, FLayouts[size_t(column)], column));
    }
  } else if (tiles.Splitters == 1) {
    const bool columns = value == TArrangement::TwoTilesVert;
    FSplitters.push_back(NewSplitter(columns ? Qt::Horizontal : Qt::Vertical, this, columns ? -1 : 0));
  }
  // The new tiles stay hidden while the frames are dealt out, so that a tab strip is laid out
  // once when its tile shows rather than after every tab.
  ArrangeTiles();
  DistributeFrames();
  ShowTiles();
  if (keep)
    SelectFrame(keep);
  else
    SetActiveGroup(0);
}

void TOVTDocumentAreaGroups::ReleaseTiles() {
  // The container has no tiles from here on, also for handlers that run while the frames leave.
  const std::vector<TOVTDocumentAreaGroup*> groups = std::exchange(FGroups, {});
  const std::vector<TOVTDocumentAreaSplitter*> splitters = std::exchange(FSplitters, {});
  const std::vector<QWidget*> layouts = std::exchange(FLayouts, {});
  FActiveGroup = -1;
  for (TOVTDocumentAreaGroup* group : groups) {
    group->OnSelectedFrameChange = {};
    group->OnSelectFrame = {};
    group->OnRemoveFrame = {};
    group->OnAddFrame = {};
    group->OnGetActiveFrame = {};
    group->OnDblClick = {};
  }
  // Hidden first, the tiles let go of their tabs without laying out their strips for each.
  for (TOVTDocumentAreaGroup* group : groups)
    group->hide();
  for (TOVTDocumentAreaGroup* group : groups)
    group->DetachFrames();
  const auto release = [](QWidget* widget) {
    widget->hide();
    widget->deleteLater();
  };
  std::for_each(groups.begin(), groups.end(), release);
  std::for_each(splitters.begin(), splitters.end(), release);
  std::for_each(layouts.begin(), layouts.end(), release);
}

TOVTDocumentAreaGroup* TOVTDocumentAreaGroups::NewGroup() {
  auto* group = new TOVTDocumentAreaGroup(this);
  group->SetActiveTabs(false);
  group->SetFrameMenu(FFrameMenu);
  group->SetTabsLocked(FTabsLocked);
  group->OnAddFrame = [this](QObject* sender, TOVTDocumentCustomFrame* frame) { GroupAddFrame(sender, frame); };
  group->OnRemoveFrame = [this](QObject* sender, TOVTDocumentCustomFrame* frame) { GroupRemoveFrame(sender, frame); };
  group->OnSelectFrame = [this](QObject* sender, TOVTDocumentCustomFrame* frame) { GroupSelectFrame(sender, frame); };
  group->OnSelectedFrameChange = [this](QObject* sender, TOVTDocumentCustomFrame* previous,
                                        TOVTDocumentCustomFrame* current) {
    GroupSelectedFrameChange(sender, previous, current);
  };
  group->OnGetActiveFrame = [this]() -> TOVTDocumentCustomFrame* {
    return FActiveGroup >= 0 && FActiveGroup < GroupCount() ? FGroups[size_t(FActiveGroup)]->CachedSelected()
                                                            : nullptr;
  };
  group->OnDblClick = [this] {
    if (OnDblClick)
      OnDblClick();
  };
  return group;
}

TOVTDocumentAreaSplitter* TOVTDocumentAreaGroups::NewSplitter(Qt::Orientation orientation, QWidget* parent,
                                                              int32_t sizeIndex) {
  auto* splitter = new TOVTDocumentAreaSplitter(orientation, parent);
  splitter->OnMoved = [this, sizeIndex](int size) {
    (sizeIndex < 0 ? FLeftSize : FTopSize[size_t(sizeIndex)]) = size;
    PlaceTiles();
  };
  return splitter;
}

void TOVTDocumentAreaGroups::ArrangeTiles() {
  if (FGroups.empty())
    return;
  const int32_t half = (FSplitters.empty() ? TOVTDocumentAreaSplitter::Thickness : FSplitters[0]->width()) / 2;
  FLeftSize = RoundToInt32(width() / 2.0) - half;
  FTopSize.fill(RoundToInt32(height() / 2.0) - half);
  PlaceTiles();
}

void TOVTDocumentAreaGroups::ShowTiles() {
  for (QWidget* widget : FLayouts)
    widget->show();
  for (QWidget* widget : FGroups)
    widget->show();
  for (QWidget* widget : FSplitters)
    widget->show();
}

void TOVTDocumentAreaGroups::PlaceTiles() {
  if (FGroups.empty())
    return;
  const int32_t w = width();
  const int32_t h = height();
  const int32_t s = TOVTDocumentAreaSplitter::Thickness;
  const auto rest = [](int32_t extent, int32_t used) { return std::max(0, extent - used); };
  // The tile before a splitter, the splitter, and the tile that takes the rest, along x or y
  // of a parent sized width × height.
  const auto split = [&](QWidget* first, QWidget* splitter, QWidget* second, bool alongX, int32_t size,
                         int32_t width, int32_t height) {
    if (alongX) {
      first->setGeometry(0, 0, size, height);
      splitter->setGeometry(size, 0, s, height);
      second->setGeometry(size + s, 0, rest(width, size + s), height);
    } else {
      first->setGeometry(0, 0, width, size);
      splitter->setGeometry(0, size, width, s);
      second->setGeometry(0, size + s, width, rest(height, size + s));
    }
  };
  switch (FArrangement) {
    case TArrangement::OneTile: FGroups[0]->setGeometry(0, 0, w, h); break;
    case TArrangement::TwoTilesVert: split(FGroups[0], FSplitters[0], FGroups[1], true, FLeftSize, w, h); break;
    case TArrangement::TwoTilesHorz: split(FGroups[0], FSplitters[0], FGroups[1], false, FTopSize[0], w, h); break;
    case TArrangement::FourTiles:
      split(FLayouts[0], FSplitters[0], FLayouts[1], true, FLeftSize, w, h);
      for (size_t column = 0; column < 2; ++column)
        split(FGroups[column], FSplitters[column + 1], FGroups[column + 2], false, FTopSize[column],
              FLayouts[column]->width(), h);
      break;
  }
}

void TOVTDocumentAreaGroups::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  PlaceTiles();
}

void TOVTDocumentAreaGroups::DistributeFrames() {
  if (FFrames.empty() || FGroups.empty())
    return;
  // Frame i counts towards tile i mod g; each tile then takes its count of frames in order.
  std::vector<size_t> counts(FGroups.size(), 0);
  for (size_t i = 0; i < FFrames.size(); ++i)
    ++counts[i % FGroups.size()];
  const std::vector<TOVTDocumentCustomFrame*> frames = FFrames;
  size_t next = 0;
  for (size_t group = 0; group < FGroups.size() && group < counts.size(); ++group) {
    // A handler may rebuild the tiles meanwhile: the bracket closes on the tile it opened on.
    const QPointer<TOVTDocumentAreaGroup> tile(FGroups[group]);
    tile->BeginUpdate();
    for (size_t taken = 0; taken < counts[group]; ++taken, ++next)
      if (group < FGroups.size())
        FGroups[group]->AddFrame(frames[next]);
    if (tile)
      tile->EndUpdate();
  }
}

// Tiles' events
// =============

int32_t TOVTDocumentAreaGroups::IndexOfGroup(QObject* group) const {
  const auto found = std::find(FGroups.begin(), FGroups.end(), group);
  return found != FGroups.end() ? int32_t(found - FGroups.begin()) : -1;
}

void TOVTDocumentAreaGroups::SetActiveGroup(int32_t index) {
  if (FGroups.empty())
    return;
  index = std::min(index, GroupCount() - 1);
  if (index < 0 || index == FActiveGroup)
    return;
  FActiveGroup = index;
  for (int32_t i = 0; i < GroupCount(); ++i)
    FGroups[size_t(i)]->SetActiveTabs(i == index);
}

void TOVTDocumentAreaGroups::GroupAddFrame(QObject* group, TOVTDocumentCustomFrame* frame) {
  SetActiveGroup(IndexOfGroup(group));
  if (OnAddFrame)
    OnAddFrame(this, frame);
}

void TOVTDocumentAreaGroups::GroupRemoveFrame(QObject* group, TOVTDocumentCustomFrame* frame) {
  SetActiveGroup(IndexOfGroup(group));
  std::erase(FFrames, frame);
  if (OnRemoveFrame)
    OnRemoveFrame(this, frame);
}

void TOVTDocumentAreaGroups::GroupSelectFrame(QObject* group, TOVTDocumentCustomFrame* frame) {
  SetActiveGroup(IndexOfGroup(group));
  if (OnSelectFrame)
    OnSelectFrame(this, frame);
}

void TOVTDocumentAreaGroups::GroupSelectedFrameChange(QObject* group, TOVTDocumentCustomFrame* previous,
                                                      TOVTDocumentCustomFrame* current) {
  if (previous || current) {
    SetActiveGroup(IndexOfGroup(group));
    if (OnSelectedFrameChange)
      OnSelectedFrameChange(this, previous, current);
    return;
  }
  // The tile is empty: it closes, and the other frames are dealt out over fewer tiles.
  ChangeArrangement(ReducedArrangement(FArrangement));
  if (OnSelectedFrameChange)
    OnSelectedFrameChange(this, nullptr, SelectedFrame());
}
