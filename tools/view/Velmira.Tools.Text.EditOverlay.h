#pragma once
// The text editor's marks over the canvas view: a thin baseline under the text of every line,
// a small filled marker beside the first line that shows the alignment, and the blinking
// caret. Drawn inverted in view pixels, turned with the view; the layer is not touched.

#include "tools/view/Velmira.Tools.Base.Overlay.h"
#include "tools/view/Velmira.Tools.Text.CaretTimer.h"

#include <cstdint>
#include <memory>

class ITextToolEditOverlay;
class TLayerTextRenderer;
class TTextLayer;
class TTextToolCaret;

// Blink: shown on every other tick. Fixed: shown on every tick.
enum class TCaretMode : uint8_t { Blink, Fixed };

class TTextToolEditOverlay : public TZTKOverlayOf<TTextToolEditOverlay, TBaseToolShapeOverlay> {
public:
  static constexpr int32_t BlinkInterval = 500;
  static constexpr int32_t FixedInterval = 100;

  // With Qt's timer.
  TTextToolEditOverlay();
  // The timer runs from now, every BlinkInterval.
  explicit TTextToolEditOverlay(std::unique_ptr<ITextToolCaretTimer> timer);
  ~TTextToolEditOverlay() override;

  // None is owned.
  void SetRenderer(TLayerTextRenderer* value) { FRenderer = value; }
  TLayerTextRenderer* Renderer() const { return FRenderer; }
  void SetLayer(TTextLayer* value) { FLayer = value; }
  TTextLayer* Layer() const { return FLayer; }
  void SetCaret(TTextToolCaret* value) { FCaret = value; }
  TTextToolCaret* Caret() const { return FCaret; }

  bool BaseLine() const { return FBaseLine; }
  // A change lays the shapes out again.
  void SetBaseLine(bool value);
  bool CaretTimer() const;
  // A change hides the caret, returns to Blink and switches the timer.
  void SetCaretTimer(bool value);
  TCaretMode CaretMode() const { return FCaretMode; }
  // Blink ticks every BlinkInterval, Fixed every FixedInterval.
  void SetCaretMode(TCaretMode value);

  // The first lock shows the caret at once and keeps it shown; the last unlock shows it at its
  // new place and returns to blinking.
  void LockCaret();
  void UnlockCaret();
  // Clears the shapes and, with BaseLine on and a layer and renderer set, builds the marker
  // and one baseline per line again, then repaints.
  void Update();
  // The view moved: the shapes follow, the caret hides until the next tick.
  void Changed() override;
  // Repaints where the caret stood; it stays hidden until the next tick that shows it.
  void HideCaret();
  // One line item per row y1 .. y2 - 1, each from x1 to x2.
  void AddFilledRectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2);

  void Paint(TZTKCustomImage& image, const TRect& clipRect) override;

  // Unturned view pixels, top to bottom at one x; (0, 0, 0, 0) while hidden.
  const TRect& CaretRect() const { return FCaretRect; }
  int32_t CaretTag() const { return FCaretTag; }
  int32_t CaretLock() const { return FCaretLock; }
  ITextToolCaretTimer& Timer() const { return *FCaretTimer; }

private:
  void Tick();
  bool CaretShown() const { return FCaretRect != TRect{}; }
  // Document to unturned view pixels: Trunc(value x scale + shift) per axis.
  TPoint ToView(TPoint p) const;
  void RepaintCaret();

  TLayerTextRenderer* FRenderer = nullptr;
  TTextLayer* FLayer = nullptr;
  TTextToolCaret* FCaret = nullptr;
  bool FBaseLine = false;
  std::unique_ptr<ITextToolCaretTimer> FCaretTimer;
  int32_t FCaretLock = 0;
  int32_t FCaretTag = 0;
  TRect FCaretRect{};
  TCaretMode FCaretMode = TCaretMode::Blink;
};

// A handle of a new overlay in view showing the layer's lines and the caret; with Qt's timer
// unless another is given.
std::unique_ptr<ITextToolEditOverlay> NewTextToolEditOverlay(TZTKCustomImage& view, TLayerTextRenderer* renderer,
                                                             TTextLayer* layer, TTextToolCaret* caret,
                                                             std::unique_ptr<ITextToolCaretTimer> timer = nullptr);
// Installs the factory of TTextToolEditOverlays.
void InstallTextToolEditOverlays();
