#pragma once
// A stand-in for the canvas view under the crop tool's edit overlay: a mapping the test sets,
// what the overlay last asked to show, and every repaint it asked for; and a factory that hands
// such views out, so that the tool's tests run without a display. A view can be "freed" as a
// closing document frees its overlay.

#include "tools/crop/Velmira.Tools.Crop.EditOverlayHandle.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

struct TCropTestViewState {
  TZTKCoordXForm Mapping;
  TRect Location;
  int32_t HandleSize = 0;
  bool Shield = false;
  std::vector<TRect> Repaints;
  int ViewportRepaints = 0;
  // Set while a view is out; calling it frees the view's overlay.
  std::function<void()> Free;
  bool Freed = false;
  int Made = 0;
};

class TCropTestView : public ICropToolEditOverlayView {
public:
  explicit TCropTestView(std::shared_ptr<TCropTestViewState> state) : FState(std::move(state)) {}
  TZTKCoordXForm Mapping() override { return FState->Mapping; }
  void Show(const TRect& location, int32_t handleSize, bool shield) override {
    FState->Location = location;
    FState->HandleSize = handleSize;
    FState->Shield = shield;
  }
  void Repaint(const TRect& area) override { FState->Repaints.push_back(area); }
  void RepaintViewport() override { ++FState->ViewportRepaints; }

private:
  std::shared_ptr<TCropTestViewState> FState;
};

// Installs the factory while it lives.
class TCropTestViews {
public:
  TCropTestViews() {
    TCropToolEditOverlayViews::SetFactory(
        [state = State](TDocumentData&, std::function<void()> onDestroy) -> std::unique_ptr<ICropToolEditOverlayView> {
          ++state->Made;
          state->Freed = false;
          // Not the state itself: it holds this callback.
          state->Free = [raw = state.get(), onDestroy] {
            raw->Freed = true;
            onDestroy();
          };
          return std::make_unique<TCropTestView>(state);
        });
  }
  ~TCropTestViews() { TCropToolEditOverlayViews::SetFactory({}); }
  TCropTestViews(const TCropTestViews&) = delete;
  TCropTestViews& operator=(const TCropTestViews&) = delete;

  std::shared_ptr<TCropTestViewState> State = std::make_shared<TCropTestViewState>();
};
