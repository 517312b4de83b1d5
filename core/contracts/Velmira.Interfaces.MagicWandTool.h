#pragma once
// The magic wand tool as its option panel drives it: the enumerations of its settings and the
// settings themselves.
// Their ordinals are stored in the program's files: keep the order and append only.

#include "engine/ZTK.Selection.h"

#include <cstdint>

enum class TMagicWandToolSampleSize : uint8_t { One, Three, Five };

// Each setter stores the value when it differs and tells nobody: the option panel is the caller.
class IMagicWandTool {
public:
  virtual ~IMagicWandTool() = default;
  virtual TZTKSelectionAddMode GetMode() const = 0;
  virtual void SetMode(TZTKSelectionAddMode value) = 0;
  // The largest channel difference still selected.
  virtual uint8_t GetTolerance() const = 0;
  virtual void SetTolerance(uint8_t value) = 0;
  virtual bool GetAntiAlias() const = 0;
  virtual void SetAntiAlias(bool value) = 0;
  // Only the pixels connected to the click.
  virtual bool GetContiguous() const = 0;
  virtual void SetContiguous(bool value) = 0;
  // The composite of all layers instead of the active layer.
  virtual bool GetAllLayer() const = 0;
  virtual void SetAllLayer(bool value) = 0;
  virtual TMagicWandToolSampleSize GetSampleSize() const = 0;
  virtual void SetSampleSize(TMagicWandToolSampleSize value) = 0;
};
