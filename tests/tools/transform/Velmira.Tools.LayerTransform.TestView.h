#pragma once
// A stand-in for the canvas view under a transformation box: a zoom the test sets and what the
// box last asked to show; and a factory that hands such views out, so that the tool's tests run
// without a display. A view can be "freed" as a closing document frees its overlay.

#include "tools/Velmira.Tools.Transform.OverlayHandle.h"

#include <functional>
#include <memory>
#include <utility>

struct TTransformTestViewState {
  float Zoom = 1;
  TTransformBoxShape Shape;
  int Shows = 0;
  // Set while a view is out; calling it frees the view's overlay.
  std::function<void()> Free;
  int Made = 0;
};

class TTransformTestView : public ITransformToolOverlayView {
public:
  explicit TTransformTestView(std::shared_ptr<TTransformTestViewState> state) : FState(std::move(state)) {}
  void Show(const TTransformBoxShape& shape) override {
    FState->Shape = shape;
    ++FState->Shows;
  }
  float Zoom() override { return FState->Zoom; }

private:
  std::shared_ptr<TTransformTestViewState> FState;
};

// Installs the factory while it lives.
class TTransformTestViews {
public:
  TTransformTestViews() {
    TTransformToolOverlayViews::SetFactory(
        [state = State](TDocumentData&, std::function<void()> onDestroy) -> std::unique_ptr<ITransformToolOverlayView> {
          ++state->Made;
          state->Free = [onDestroy] { onDestroy(); };
          return std::make_unique<TTransformTestView>(state);
        });
  }
  ~TTransformTestViews() { TTransformToolOverlayViews::SetFactory({}); }
  TTransformTestViews(const TTransformTestViews&) = delete;
  TTransformTestViews& operator=(const TTransformTestViews&) = delete;

  std::shared_ptr<TTransformTestViewState> State = std::make_shared<TTransformTestViewState>();
};
