#pragma once
// The tiled bitmap: a thin object over a reference-counted tile manager that adds a blend
// mode, an opacity, a fill colour for pixels never painted and the compositing routines
// chosen for its format. Layers, masks, undo copies and the view pyramid are bitmaps.

#include "engine/base/ZTK.ColorTypes.h"
#include "engine/base/ZTK.CustomMap.h"
#include "engine/composite/ZTK.Composite.h"

#include <cstdint>
#include <memory>

class TZTKTileManager;
struct TZTKBitmapFill;

class TZTKBitmap : public TZTKCustomMap {
public:
  // An empty bitmap: no tile manager, format None, blend mode Blend, full opacity.
  TZTKBitmap();
  // A bitmap over tileManager, holding a reference to it. The manager keeps whatever
  // validation it has, so the bitmap shows the pixels and filling the manager already has.
  explicit TZTKBitmap(std::shared_ptr<TZTKTileManager> tileManager);
  ~TZTKBitmap() override;

  bool Empty() const override;

  // A copy-on-write copy of another bitmap: size, format, pixels (shared tile by tile),
  // blend mode, combine routines and master alpha; not the fill colour or the events.
  // Any other source raises the conversion error. Fires OnChange also when it fails.
  void Assign(const TZTKPersistent* source) override;
  // Shares every tile of source, which must have the same size and format; otherwise logs
  // a warning and changes nothing.
  void Map(const TZTKBitmap& source);
  // Chooses the combine routines for (this format, toColorFormat, BlendMode); None stands
  // for this bitmap's own format.
  void UpdateBlendMode(TZTKColorFormat toColorFormat);

  // The pixels; nullptr while the bitmap is empty.
  TZTKTileManager* TileManager() const { return FTileManager.get(); }
  // The shared reference, for holders that keep the pixels beyond this bitmap.
  const std::shared_ptr<TZTKTileManager>& SharedTileManager() const { return FTileManager; }

  TZTKBlendMode BlendMode() const { return FBlendMode; }
  // Does not update the combine routines: call UpdateBlendMode for the destination.
  void SetBlendMode(TZTKBlendMode mode) { FBlendMode = mode; }
  uint8_t MasterAlpha() const { return FMasterAlpha; }
  void SetMasterAlpha(uint8_t value);
  // The master alpha on the scale of the format: widened to 0..32768 for 16-bit formats.
  uint16_t RealAlpha() const { return FRealAlpha; }
  TZTKColorMode ColorMode() const { return ColorModeOf(ColorFormat()); }

  // The colour of pixels never painted, converted to the format when a tile is first used.
  TColorRGBA16 FillColor() const;
  void SetFillColor(const TColorRGBA16& color);

  TPixelCombineEvent OnPixelCombine = NoPixelCombine;
  TLineCombineEvent OnLineCombine = NoLineCombine;

protected:
  // Replaces the tile manager by a new one of the size and format, whose new tiles read as
  // the fill colour: every size or format change discards the pixels. A size the new
  // manager refuses raises and leaves the bitmap as it was.
  void ChangeSize(int32_t& width, int32_t& height, TZTKColorFormat& format) override;

private:
  void UpdateRealAlpha();
  void AssignBitmap(const TZTKBitmap& source);

  std::shared_ptr<TZTKTileManager> FTileManager;
  TZTKBlendMode FBlendMode = TZTKBlendMode::Blend;
  uint8_t FMasterAlpha = 255;
  uint16_t FRealAlpha = 255;
  // Shared with the validation of the tile managers this bitmap made, so that a manager
  // outliving the bitmap (held by another bitmap) still fills its tiles.
  std::shared_ptr<TZTKBitmapFill> FFill;
};
