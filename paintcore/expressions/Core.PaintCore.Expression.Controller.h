#pragma once
// Lets one brush setting follow the pen. A controller reads the setting and its input source
// (pressure, random, direction, ...) when a stroke starts and, for every dab, computes the
// setting's value from the current point through the handler of the selected source.

#include "paintcore/Core.PaintCore.BrushSettings.h"
#include "paintcore/Core.PaintCore.PaintPoint.h"
#include "paintcore/Core.PaintCore.Types.h"

#include <cstdint>
#include <functional>
#include <memory>

class TPaintCorePaintData;

// What a controller does for a dab when that is plain enough for the engine to do it in place
// of the controller: take the base (with source None), or the base scaled by the pen's
// pressure or a random fraction as the controller's handlers scale it, raise the value to Min
// and write it into the target.
struct TPaintCoreExpressionPlain {
  // Where the value goes: a byte or a 16-bit field of the working brush settings, or the
  // paint data's opacity. The base has the target's width.
  enum class TTarget : uint8_t { Byte, Word, Opacity };
  TTarget Target = TTarget::Byte;
  const void* Base = nullptr;
  uint8_t TPaintCoreBrushSettings::*ByteField = nullptr;
  uint16_t TPaintCoreBrushSettings::*WordField = nullptr;
  uint32_t Min = 0;
};

class TPaintCoreExpressionController {
public:
  TPaintCoreExpressionController();
  virtual ~TPaintCoreExpressionController() = default;
  TPaintCoreExpressionController(const TPaintCoreExpressionController&) = delete;
  TPaintCoreExpressionController& operator=(const TPaintCoreExpressionController&) = delete;

  // At stroke start: keeps the paint data and restarts the counters. Derived controllers call
  // it first, then select their source.
  virtual void Setup(TPaintCorePaintData& paintData);

  bool Invert() const { return FInvert; }
  void SetInvert(bool value) { FInvert = value; }
  TPaintCoreInputController Selected() const { return FSelected; }
  // Binds the source's handler; a value past Shrink raises EPaintCoreNotSupported
  // ("Expression controller %d not supported").
  void SetSelected(TPaintCoreInputController value);
  // Runs the bound handler for one dab.
  void Apply(TPaintCorePaintPoint& point) { (this->*FApplyFunction)(point); }
  // After Setup: fills plain with what Apply does for the selected source None, Pressure or
  // Random, or answers false where Apply does something else, as by default. A class whose
  // base class answers true and that overrides Base, Store or one of those handlers
  // overrides this too.
  virtual bool Plain(TPaintCoreExpressionPlain&) const { return false; }
  // floor(base x fraction), the product formed in double and rounded to single first.
  static uint32_t Scale(uint32_t base, float fraction) {
    const float product = static_cast<float>(double(base) * double(fraction));
    // Truncating a positive value is its floor, without the library call.
    return product <= 0 ? 0 : static_cast<uint32_t>(product);
  }
  // A pen value (16.16, 0..1) as a fraction.
  static float PenFraction(TPaintCoreFixed value) { return static_cast<float>(value * (1.0 / 65536)); }
  // fraction, flipped when invert.
  static float Flipped(float fraction, bool invert) { return invert ? 1.0f - fraction : fraction; }
  // Whether the value stored with source None stays in place until the paint data resets
  // its working values; false where another module changes the target after every dab.
  virtual bool KeepsNoneValue() const { return true; }

protected:
  // The handlers, one per source, in the order of TPaintCoreInputController. By default
  // each computes a value from Base() and hands it to Store().
  virtual void ApplyNone(TPaintCorePaintPoint& point);
  virtual void ApplyPressure(TPaintCorePaintPoint& point);
  virtual void ApplyRandom(TPaintCorePaintPoint& point);
  virtual void ApplyDirection(TPaintCorePaintPoint& point);
  virtual void ApplySequential(TPaintCorePaintPoint& point);
  virtual void ApplySpeed(TPaintCorePaintPoint& point);
  virtual void ApplyGrow(TPaintCorePaintPoint& point);
  virtual void ApplyShrink(TPaintCorePaintPoint& point);

  // The setting's plain value and where a dab's value goes.
  virtual uint32_t Base() const { return 0; }
  virtual void Store(uint32_t) {}

  // Controller when the stroke's features contain feature, else None.
  TPaintCoreInputController FeatureController(TPaintCoreFeature feature, TPaintCoreInputController controller) const;
  // A fraction of the pen, flipped when inverted.
  float InputFraction(float fraction) const { return Flipped(fraction, FInvert); }
  // The folded direction as a fraction of a half turn (180 degrees gives 65520 / 65536),
  // flipped when inverted.
  float DirectionFraction(const TPaintCorePaintPoint& point) const;
  // The counters' values, each advancing the counter.
  float NextSequential();
  float NextGrow();
  float NextShrink();

  TPaintCorePaintData* FPaintData = nullptr;

private:
  using TApplyFunction = void (TPaintCoreExpressionController::*)(TPaintCorePaintPoint&);

  bool FInvert = false;
  TPaintCoreInputController FSelected = TPaintCoreInputController::None;
  TApplyFunction FApplyFunction = &TPaintCoreExpressionController::ApplyNone;
  float FSequentialCounter = 0;
  float FGrowCounter = 0;
  float FShrinkCounter = 1.0f;
};

// A controller class: creates one controller.
using TPaintCoreExpressionControllerClass = std::function<std::unique_ptr<TPaintCoreExpressionController>()>;
