#pragma once
// The tiles of the document area: one, two or four tab groups with the splitters between them,
// placed by the container itself, and the list of every frame in area order. Exactly one tile
// is active; its selected frame is the area's. A tile that loses its last frame closes: the
// arrangement is reduced and the frames are dealt out again.

#include "ui/docking/OVT.FMX.DocumentAreaGroup.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <cstdint>
#include <vector>

class TOVTDocumentAreaSplitter;
class TOVTPopupMenu;

// The number of tiles, splitters and columns an arrangement builds, and the frames it needs.
struct TOVTDocumentAreaTiles {
  int32_t Groups;
  int32_t Splitters;
  int32_t Layouts;
  int32_t FramesNeeded;
};
TOVTDocumentAreaTiles DocumentAreaTiles(TOVTDocumentAreaArrangement arrangement);
// The arrangement left when a tile of this one closes.
TOVTDocumentAreaArrangement ReducedArrangement(TOVTDocumentAreaArrangement arrangement);

class TOVTDocumentAreaGroups : public QWidget {
  Q_OBJECT

public:
  explicit TOVTDocumentAreaGroups(QWidget* parent = nullptr);
  // Removes every frame that agrees to close, tile by tile without closing tiles; the frames
  // still held then are freed when they are so set, as their owner would.
  ~TOVTDocumentAreaGroups() override;

  // Adds to the active tile; false without one, and for a frame another tile holds.
  bool AddFrame(TOVTDocumentCustomFrame* frame);
  bool RemoveFrame(TOVTDocumentCustomFrame* frame);
  bool SelectFrame(TOVTDocumentCustomFrame* frame);
  // One pass more than there are tiles, each emptying the last tile.
  void RemoveFrames();
  // In area order, crossing tiles, without wrap-around.
  void SelectPreviousFrame();
  void SelectNextFrame();
  // By area index; null outside.
  TOVTDocumentCustomFrame* GetFrame(int32_t index) const;
  int32_t IndexOfFrame(TOVTDocumentCustomFrame* frame) const;
  int32_t FrameCount() const { return int32_t(FFrames.size()); }
  void UpdateTab(TOVTDocumentCustomFrame* frame);
  void UpdateTabs();

  TOVTDocumentAreaArrangement Arrangement() const { return FArrangement; }
  // Rebuilds the tiles, deals the frames out and keeps the selected frame selected.
  void SetArrangement(TOVTDocumentAreaArrangement value);
  TOVTDocumentCustomFrame* SelectedFrame() const;
  TOVTPopupMenu* FrameMenu() const { return FFrameMenu; }
  void SetFrameMenu(TOVTPopupMenu* value);
  bool TabsLocked() const { return FTabsLocked; }
  void SetTabsLocked(bool value);

  int32_t GroupCount() const { return int32_t(FGroups.size()); }
  TOVTDocumentAreaGroup* Group(int32_t index) const { return FGroups.at(size_t(index)); }
  int32_t ActiveGroup() const { return FActiveGroup; }
  int32_t SplitterCount() const { return int32_t(FSplitters.size()); }
  TOVTDocumentAreaSplitter* Splitter(int32_t index) const { return FSplitters.at(size_t(index)); }
  int32_t LayoutCount() const { return int32_t(FLayouts.size()); }
  QWidget* Layout(int32_t index) const { return FLayouts.at(size_t(index)); }

  TOVTDocumentAreaOnFrameEventEx OnSelectedFrameChange;
  TOVTDocumentAreaOnFrameEvent OnSelectFrame;
  TOVTDocumentAreaOnFrameEvent OnRemoveFrame;
  TOVTDocumentAreaOnFrameEvent OnAddFrame;
  TOVTDocumentAreaNotifyEvent OnDblClick;

protected:
  void resizeEvent(QResizeEvent* event) override;

private:
  void ChangeArrangement(TOVTDocumentAreaArrangement value);
  // Takes the tiles, splitters and columns away. They are freed later: the tile that reported
  // itself empty is still running.
  void ReleaseTiles();
  TOVTDocumentAreaGroup* NewGroup();
  TOVTDocumentAreaSplitter* NewSplitter(Qt::Orientation orientation, QWidget* parent, int32_t sizeIndex);
  // Splits the container in halves less half a splitter, then places the tiles.
  void ArrangeTiles();
  void ShowTiles();
  // Places the tiles at the kept sizes; the last tile of a row or column takes what is left.
  void PlaceTiles();
  void DistributeFrames();
  void SetActiveGroup(int32_t index);
  int32_t IndexOfGroup(QObject* group) const;
  TOVTDocumentAreaGroup* GroupOf(TOVTDocumentCustomFrame* frame) const;

  void GroupAddFrame(QObject* group, TOVTDocumentCustomFrame* frame);
  void GroupRemoveFrame(QObject* group, TOVTDocumentCustomFrame* frame);
  void GroupSelectFrame(QObject* group, TOVTDocumentCustomFrame* frame);
  void GroupSelectedFrameChange(QObject* group, TOVTDocumentCustomFrame* previous, TOVTDocumentCustomFrame* current);

  std::vector<TOVTDocumentAreaGroup*> FGroups;
  std::vector<TOVTDocumentAreaSplitter*> FSplitters;
  std::vector<QWidget*> FLayouts;
  std::vector<TOVTDocumentCustomFrame*> FFrames;
  int32_t FActiveGroup = -1;
  QPointer<TOVTPopupMenu> FFrameMenu;
  TOVTDocumentAreaArrangement FArrangement = TOVTDocumentAreaArrangement::FourTiles;
  bool FTabsLocked = false;
  bool FDestroying = false;
  // The kept sizes: the width of the left tiles, and the height of the top tile of a single
  // row (index 0) or of each column.
  int32_t FLeftSize = 0;
  std::array<int32_t, 2> FTopSize{};
};
