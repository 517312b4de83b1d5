#include "engine/tiles/ZTK.Tile.h"

TZTKTile::TZTKTile(uint8_t width, uint8_t height, uint8_t bpp)
    : Bpp(bpp), Width(width), Height(height), Size(uint16_t(bpp * width * height)) {}

bool TZTKTile::TryStartValidating() {
  constexpr uint8_t busy = uint8_t(TZTKTileFlags::Bit(TZTKTileFlag::Valid) | TZTKTileFlags::Bit(TZTKTileFlag::Validating));
  uint8_t flags = FFlags.load(std::memory_order_acquire);
  while ((flags & busy) == 0) {
    if (FFlags.compare_exchange_weak(flags, uint8_t(flags | TZTKTileFlags::Bit(TZTKTileFlag::Validating)),
                                     std::memory_order_acq_rel, std::memory_order_acquire)) {
      return true;
    }
  }
  return false;
}

void TZTKTile::EndValidating(bool filled) {
  const uint8_t valid = filled ? uint8_t(TZTKTileFlags::Bit(TZTKTileFlag::Valid)) : uint8_t(0);
  uint8_t flags = FFlags.load(std::memory_order_acquire);
  while (!FFlags.compare_exchange_weak(flags,
                                       uint8_t((flags & ~TZTKTileFlags::Bit(TZTKTileFlag::Validating)) | valid),
                                       std::memory_order_acq_rel, std::memory_order_acquire)) {
  }
}

bool TZTKTile::TryAddRef() {
  // First guessed as one owner, no locks and in memory, the usual state: a load first would
  // fetch the count's cache line shared, and the exchange then fetch it again to write it.
  uint64_t counts = ShareUnit | ResidentBit;
  while ((counts & ~ResidentBit) != 0) {
    if (FCounts.compare_exchange_weak(counts, counts + RefUnit, std::memory_order_acq_rel, std::memory_order_acquire)) {
      return true;
    }
  }
  return false;
}

bool TZTKTile::TryUnmarkUnlocked() {
  uint64_t counts = FCounts.load(std::memory_order_acquire);
  while (uint32_t(counts) == 0) {
    if (FCounts.compare_exchange_weak(counts, counts & ~ResidentBit, std::memory_order_acq_rel,
                                      std::memory_order_acquire)) {
      return true;
    }
  }
  return false;
}
