#pragma once
// The brush tool's display parts: the outline under the pointer, the mirror axes, the
// clone-source crosshair and painting while the pointer rests. The tool calls them at the
// moments they need; for now they do nothing, so the tool paints without them.

#include "core/contracts/Velmira.Interfaces.BrushTool.h"
#include "engine/base/ZTK.Types.h"
#include "tools/Velmira.Tools.Painting.Preferences.h"

#include <cstdint>

class TBrushToolOutline {
public:
  void SetStyle(TPaintingToolOutlineStyle) {}
  void Show(int32_t = -1) {}
  void Hide() {}
  void Draw(int32_t, TPoint) {}
  void Rebuild() {}
  void Remove(int32_t = -1) {}
};

class TBrushToolMirror {
public:
  void Activate(int32_t = -1) {}
  void Deactivate() {}
  void Invalidate() {}
  void Update(TPoint) {}
  void Update() {}
};

class TBrushToolCrosshair {
public:
  void Show(int32_t) {}
  void Draw(TPoint) {}
  void Remove() {}
};

class TBrushToolContinous {
public:
  void Start(TBrushToolPaintMode) {}
  void Update(TPoint) {}
  void Stop() {}
};
