#pragma once
// The brush tool's facet and enumerations.
// Their ordinals are stored in the program's files: keep the order and append only.

#include "core/contracts/Velmira.Interfaces.Messenger.h"

#include <cstdint>

enum class TBrushToolPaintMode : uint8_t { Freehand, Line };

enum class TBrushToolMirrorMode : uint8_t { Off, Horizontal, Vertical, DualAxis };

class IBrushTool {
public:
  virtual ~IBrushTool() = default;
  virtual TBrushToolPaintMode GetPaintMode() const = 0;
  virtual void SetPaintMode(TBrushToolPaintMode value) = 0;
  virtual TBrushToolMirrorMode GetMirrorMode() const = 0;
  virtual void SetMirrorMode(TBrushToolMirrorMode value) = 0;
  // The document a clone brush takes its colours from.
  virtual int32_t GetCloneSource() = 0;
  virtual void SetCloneSource(int32_t documentID) = 0;
};

// A drag needed a clone source and had none valid, so it painted nothing.
class TBrushToolCloneSourceInvalidMessage : public TNotifyMessage {};
