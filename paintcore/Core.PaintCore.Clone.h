#pragma once
// The clone source of a stroke: the source layer, the offset between painted and source
// positions, and the pixel getters the clone modes choose. The colour logic and the clone
// method read it on the stroke's thread; the tools' source crosshair asks TranslateToSource
// from the main thread, which reads only an immutable copy of the mapping published under a
// lock, so it never sees a stroke's state half set up or a source layer already let go.

#include "engine/base/ZTK.ColorTypes.h"
#include "engine/base/ZTK.Types.h"
#include "paintcore/Core.PaintCore.BrushSettings.h"
#include "paintcore/Core.PaintCore.Buffer.h"
#include "paintcore/Core.PaintCore.PaintPoint.h"
#include "paintcore/Core.PaintCore.PaintSession.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>

class TDocumentData;
class TPixelLayer;

class TPaintCoreClone {
public:
  // Both coordinates: no position (no clone destination fixed yet, or no source).
  static constexpr int32_t NoPosition = 0x7FFFFFFF;

  TPaintCoreClone() = default;
  TPaintCoreClone(const TPaintCoreClone&) = delete;
  TPaintCoreClone& operator=(const TPaintCoreClone&) = delete;

  // At stroke start. Raises EInvalidOperation ("No clone source is set") when the stroke
  // clones without a clone document. Fixes the clone destination at the first stroke.
  void Setup(const TPaintCorePaintSession& session, const TPaintCorePaintPoint& startPoint);
  // At stroke end: back to no source; the getters fail again.
  void Clear();
  // Before a dab: keeps every source pixel that the getters map the target-layer area to,
  // also where a mode repeats the source's edges or the source itself, so that they read
  // from memory instead of one tile look-up each. The source does not change during a dab,
  // so the results are the same. An empty area drops the window.
  void ReadWindow(const TRect& area);

  // The source pixel of target-layer pixel (x, y) under the brush's clone mode; False
  // outside a SourceAreaOnly source, leaving color as it was. Outside a stroke that clones
  // they raise EInvalidOperation ("No RGBA pixel getter specified", "No RGB pixel getter
  // specified"). The RGB getter lays a translucent source pixel over color.
  bool GetPixelRGBA(int32_t x, int32_t y, TColorRGBA16& color) const;
  bool GetPixelRGB(int32_t x, int32_t y, TColorRGB16& color) const;
  // What a getter makes of one source pixel: nothing (outside a SourceAreaOnly source), a
  // colour taken as it is, a colour with alpha that the RGB getter lays over the layer's
  // pixel, or the colour passed in left as it is (a source format the getters cannot read).
  enum class TRowPixel : uint8_t { None, Opaque, Translucent, Keep };
  // The getters' answers for count target-layer pixels of row y from x on, the RGBA
  // getter's mode with rgba, else the RGB getter's: a dab fetches a row at once, from the
  // window where it can, instead of mapping and converting pixel by pixel. Raises as the
  // getters do.
  void ReadRow(bool rgba, int32_t x, int32_t y, int32_t count, TColorRGBA16* colors, TRowPixel* kinds) const;
  // The common case of ReadRow: where the getter's mode maps the count pixels one to one
  // into the window, its stored pixels (in WindowFormat) that ReadRow widens; else nullptr.
  const uint8_t* WindowRow(bool rgba, int32_t x, int32_t y, int32_t count) const;
  TZTKColorFormat WindowFormat() const { return FWindow.Format(); }
  // The source position of a target-layer pixel under the colour clone mode, for the
  // crosshair; (NoPosition, NoPosition) when the stroke does not clone. Safe from any thread.
  TPoint TranslateToSource(int32_t x, int32_t y) const;

  TPixelLayer* SourceLayer() const { return FSrcLayer; }

  // What TranslateToSource needs of a cloning stroke, fixed when the stroke is set up. The
  // layer pointer shares ownership of the source document, so the layer outlives every reader.
  struct TSnapshot {
    std::shared_ptr<TPixelLayer> SourceLayer;
    int64_t ShiftX = 0;
    int64_t ShiftY = 0;
    int64_t SourceWidth = 0;
    int64_t SourceHeight = 0;
    TPaintCoreCloneMode Mode = TPaintCoreCloneMode::SourceAreaOnly;
  };
  // The copy the crosshair reads; null while no cloning stroke is set up.
  std::shared_ptr<const TSnapshot> Snapshot() const;

private:
  void Publish(std::shared_ptr<const TSnapshot> snapshot);
  // The source position of (x, y) under mode, or none outside a SourceAreaOnly source.
  std::optional<TPoint> SourcePoint(int32_t x, int32_t y, TPaintCoreCloneMode mode) const;
  struct TSourcePixel {
    TColorRGBA16 Color{0, 0, 0, 0};
    bool Translucent = false;  // a format with alpha
  };
  // The pixel at a source position; nullopt for a format the getters cannot read.
  std::optional<TSourcePixel> ReadSource(const TPoint& p) const;

  TPaintCorePaintSession FPaintSession;
  // Keeps the clone document alive while the stroke reads it.
  std::shared_ptr<TDocumentData> FSrcDocument;
  TPixelLayer* FSrcLayer = nullptr;
  TPoint FSrcOffset;
  TPoint FDstOffset;
  // Added to a target-layer position to give the source-layer position; 64 bits, so that
  // far offsets cannot wrap.
  int64_t FShiftX = 0;
  int64_t FShiftY = 0;
  std::optional<TPaintCoreCloneMode> FRGBAMode;
  std::optional<TPaintCoreCloneMode> FRGBMode;
  // Source pixels of FWindowArea (source-layer coordinates), in the source's format.
  TPaintCoreBuffer FWindow;
  TRect FWindowArea;
  mutable std::mutex FSnapshotLock;
  std::shared_ptr<const TSnapshot> FSnapshot;
};
