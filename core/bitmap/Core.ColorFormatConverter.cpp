/*
 * Applies the chosen routines to a bitmap's tiles or to a packed buffer. The bitmap methods check
 * the source, open an update bracket, choose a routine and then walk the tile slots; the buffer
 * methods make a single run over the whole memory. Choosing comes before any resizing or pixel
 * write, because the choice may raise.
 */
#include "core/bitmap/Core.ColorFormatConverter.h"

#include "core/Core.Logging.h"
#include "engine/tiles/ZTK.TileManager.h"
#include "engine/ZTK.UpdateBracket.h"

#include <cstring>

using TLogConverter = TLog<TColorFormatConverter>;

// Pairs tiles by slot number, so both managers must divide the same bitmap size into the same
// grid; the callers see to this by giving the target the source's width and height first.
void TColorFormatConverter::ConvertTiles(TZTKTileManager& from, TZTKTileManager& to, uint16_t alpha,
                                         const TColorFormatRoutine& routine) {
  for (int32_t slot = 0; slot < from.NrTiles(); ++slot) {
    TZTKTileLock oldTile(from, slot, {TZTKGetTileOption::Read});
    TZTKTileLock newTile(to, slot, {TZTKGetTileOption::Read, TZTKGetTileOption::Write});
    if (oldTile.Tile() == nullptr || newTile.Tile() == nullptr) continue;
    // A tile is handled as one run of pixels, without row gaps: 64 by 48 gives 3072. Both tiles of
    // a slot must have the same dimensions, since the count comes from the old one.
    RunFormatRoutine(routine, oldTile.Tile()->Data, newTile.Tile()->Data,
                     int32_t(oldTile.Tile()->Width) * oldTile.Tile()->Height, alpha, BackgroundColor);
  }
}

bool TColorFormatConverter::ChangeFormat(TZTKColorFormat newFormat) {
  // The comma expression logs first and then returns false.
  if (FSource == nullptr) return TLogConverter::Error("Invalid / no source [1]"), false;
  if (newFormat == FSource->ColorFormat()) return TLogConverter::Warning("Source and new format are the same"), false;
  TZTKUpdateBracket update(*FSource);
  // Must precede SetSize, which replaces the format read here and would already have changed the
  // bitmap if the pair were refused.
  const TColorFormatRoutine routine = ChooseFormatRoutine(FSource->ColorFormat(), newFormat);
  // The old tiles stay alive through this reference while the bitmap gets new ones.
  const std::shared_ptr<TZTKTileManager> old = FSource->SharedTileManager();
  FSource->SetSize(FSource->Width(), FSource->Height(), newFormat);
  if (old && FSource->TileManager()) ConvertTiles(*old, *FSource->TileManager(), FSource->RealAlpha(), routine);
  return true;
}

bool TColorFormatConverter::ChangeFormat(TZTKBitmap& destination) {
  if (FSource == nullptr) return TLogConverter::Error("Invalid / no source [2]"), false;
  if (destination.ColorFormat() == FSource->ColorFormat())
    return TLogConverter::Warning("Source and destination format are the same"), false;
  TZTKUpdateBracket updateSource(*FSource);
  TZTKUpdateBracket updateDestination(destination);
  const TColorFormatRoutine routine = ChooseFormatRoutine(FSource->ColorFormat(), destination.ColorFormat());
  // Passing the destination's own format changes its size while keeping the conversion target.
  destination.SetSize(FSource->Width(), FSource->Height(), destination.ColorFormat());
  if (FSource->TileManager() && destination.TileManager())
    ConvertTiles(*FSource->TileManager(), *destination.TileManager(), FSource->RealAlpha(), routine);
  return true;
}

std::unique_ptr<uint8_t[]> TColorFormatConverter::ChangeFormat(const uint8_t* source, int32_t sourceSize,
                                                               TZTKColorFormat sourceFormat,
                                                               TZTKColorFormat newFormat) {
  if (sourceFormat == newFormat || source == nullptr || sourceSize <= 0) return nullptr;
  const TColorFormatRoutine routine = ChooseFormatRoutine(sourceFormat, newFormat);
  // Widening before the multiplication keeps large buffers from overflowing 32 bits. For example,
  // 100 pixels converted to RGB8 need 300 bytes.
  const size_t bytes = static_cast<size_t>(sourceSize) * BytesPerPixel(newFormat);
  std::unique_ptr<uint8_t[]> out(new uint8_t[bytes]());
  // A raw buffer has no bitmap to supply an opacity, so full opacity on the source format's scale
  // is used.
  RunFormatRoutine(routine, source, out.get(), sourceSize, FullOpacity(sourceFormat), BackgroundColor);
  return out;
}

// The bitmap's colour format is not changed, so its reported layout stays the same: asking for
// RGBA twice swaps the channels and then swaps them back.
bool TColorFormatConverter::ChangeLayout(TColorLayout newLayout) {
  if (FSource == nullptr) return TLogConverter::Error("Invalid / no source [3]"), false;
  if (newLayout == ColorLayoutOf(FSource->ColorFormat()))
    return TLogConverter::Warning("Source and new layout are the same"), false;
  TZTKUpdateBracket update(*FSource);
  const TColorLayoutRoutine routine =
      ChooseLayoutRoutine(FSource->ColorMode(), ColorLayoutOf(FSource->ColorFormat()), newLayout);
  TZTKTileManager* manager = FSource->TileManager();
  if (manager == nullptr) return true;
  for (int32_t slot = 0; slot < manager->NrTiles(); ++slot) {
    {
      // Looks at the tile before locking it for writing, so slots without a valid tile are
      // skipped. The inner block ends the hold before the lock below is taken.
      const TZTKTileHold peek(*manager, slot);
      if (peek.Tile() == nullptr || !peek.Tile()->Has(TZTKTileFlag::Valid)) continue;
    }
    TZTKTileLock tile(*manager, slot, {TZTKGetTileOption::Read, TZTKGetTileOption::Write});
    routine(tile.Tile()->Data, int32_t(tile.Tile()->Width) * tile.Tile()->Height);
  }
  return true;
}

void TColorFormatConverter::ChangeLayout(uint8_t* source, int32_t sourceSize, TColorLayout sourceLayout,
                                         TColorLayout newLayout) {
  if (sourceLayout == newLayout || source == nullptr || sourceSize <= 0) return;
  // The mode is fixed to RGB8, so the buffer needs 3 bytes per pixel for BGR and 4 for BGRA.
  // Unsupported layouts raise before a byte changes.
  ChooseLayoutRoutine(TZTKColorMode::RGB8, sourceLayout, newLayout)(source, sourceSize);
}
