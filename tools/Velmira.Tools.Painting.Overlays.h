#pragma once
// The overlays the painting tools keep over a document's canvas view: the tip outline, the
// clone-source crosshair and the mirror axes. The tools are core code and reach the view only
// through these handles; the view layer installs the factories once (see
// Velmira.Tools.Painting.OverlaysAdapter). A handle takes its overlay out of the view when it
// goes; when the view frees the overlay first, the handle's calls do nothing. Without
// factories, or for a document without a view, no handle is made. Main thread only.

#include "core/contracts/Velmira.Interfaces.BrushTool.h"
#include "engine/base/ZTK.ColorTypes.h"
#include "engine/base/ZTK.Types.h"

#include <cstdint>
#include <functional>
#include <memory>

class TDocumentData;
class TPaintCore;
struct TPaintCorePaintSettings;

// The settings from which an outline builds the tip it shows.
using TPaintingToolOutlineSettings = std::function<TPaintCorePaintSettings()>;

// Basic: an ellipse of the brush size; Precise: the edge of the dab mask the engine would paint.
enum class TPaintingToolOutlineKind : uint8_t { Basic, Precise };

// Positions are viewport pixels.
class IPaintingToolOutlineOverlay {
public:
  virtual ~IPaintingToolOutlineOverlay() = default;
  virtual void Draw(int32_t x, int32_t y, bool doRepaint) = 0;
  virtual void Clear(bool doRepaint) = 0;
  // The next Draw rebuilds the tip.
  virtual void Invalidate() = 0;
};

class IPaintingToolCrosshairOverlay {
public:
  virtual ~IPaintingToolCrosshairOverlay() = default;
  // p in viewport pixels; size is the circle's diameter in document pixels.
  virtual void Draw(TPoint p, int32_t size, bool doRepaint) = 0;
  virtual void Clear(bool doRepaint) = 0;
  // A document point in viewport pixels.
  virtual TPoint ConvertPos(TPoint p) const = 0;
};

// The centre is in document pixels.
class IBrushToolMirrorOverlay {
public:
  virtual ~IBrushToolMirrorOverlay() = default;
  virtual void Initialize(TBrushToolMirrorMode mode, TPoint center, TColorRGBA8 color) = 0;
  virtual void SetCenter(TPoint value) = 0;
  virtual void SetColor(TColorRGBA8 value) = 0;
  // Hides the lines.
  virtual void Clear() = 0;
  virtual void Repaint() = 0;
};

struct TPaintingToolOverlayFactories {
  std::function<std::unique_ptr<IPaintingToolOutlineOverlay>(TDocumentData&, TPaintingToolOutlineKind, TPaintCore&,
                                                             TPaintingToolOutlineSettings)>
      Outline;
  std::function<std::unique_ptr<IPaintingToolCrosshairOverlay>(TDocumentData&)> Crosshair;
  std::function<std::unique_ptr<IBrushToolMirrorOverlay>(TDocumentData&)> Mirror;
};

class TPaintingToolOverlays {
public:
  // Empty factories remove the installed ones.
  static void SetFactories(TPaintingToolOverlayFactories factories);
  static std::unique_ptr<IPaintingToolOutlineOverlay> Outline(TDocumentData& document, TPaintingToolOutlineKind kind,
                                                              TPaintCore& paintCore,
                                                              TPaintingToolOutlineSettings settings);
  static std::unique_ptr<IPaintingToolCrosshairOverlay> Crosshair(TDocumentData& document);
  static std::unique_ptr<IBrushToolMirrorOverlay> Mirror(TDocumentData& document);
};
