#include "engine/tiles/ZTK.Tile.h"

#include "engine/base/ZTK.SpinLock.h"
#include "engine/tiles/ZTK.TileCacheHazards.h"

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

uint32_t TZTKTile::RefCount() const {
  const uint64_t counts = FCounts.load(std::memory_order_acquire);
  return uint32_t(counts) + ((counts & SlotHoldsBit) != 0 ? TZTKTileHazard::CountHolds(this) : 0u);
}

bool TZTKTile::TryAddRef() {
  // First guessed as one owner, no locks and in memory, the usual state: a load first would
  // fetch the count's cache line shared, and the exchange then fetch it again to write it.
  uint64_t counts = ShareUnit | ResidentBit;
  while ((counts & ~FlagBits) != 0) {
    if (FCounts.compare_exchange_weak(counts, counts + RefUnit, std::memory_order_acq_rel, std::memory_order_acquire)) {
      return true;
    }
  }
  return false;
}

bool TZTKTile::Release() {
  if (TZTKTileHazard* hazard = TZTKTileHazard::Mine(); hazard != nullptr && hazard->Release(this)) {
    // Whoever takes the last share or lock away while a slot still counts one moves it into
    // the count first, so a lock given back from a slot is never the last.
    return false;
  }
  uint64_t counts = FCounts.load(std::memory_order_acquire);
  TZTKSpinWait wait;
  for (;;) {
    if (uint32_t(counts) != 0) {
      if (FCounts.compare_exchange_weak(counts, counts - RefUnit, std::memory_order_acq_rel,
                                        std::memory_order_acquire)) {
        return (counts & ~FlagBits) == RefUnit;
      }
      continue;
    }
    // The lock is counted in another thread's slot, or is being moved into the count by
    // another thread right now.
    if (MoveHolds() == 0) {
      wait.Pause();
    }
    counts = FCounts.load(std::memory_order_acquire);
  }
}

uint32_t TZTKTile::MoveHolds() {
  const uint32_t moved = TZTKTileHazard::MoveHolds(this);
  if (moved != 0) {
    FCounts.fetch_add(moved * RefUnit, std::memory_order_acq_rel);
  }
  return moved;
}

uint32_t TZTKTile::Unmark() {
  const uint64_t counts = FCounts.fetch_and(~FlagBits, std::memory_order_seq_cst);
  return uint32_t(counts) + ((counts & SlotHoldsBit) != 0 ? MoveHolds() : 0u);
}

bool TZTKTile::TryUnmarkUnlocked() {
  uint64_t counts = FCounts.load(std::memory_order_acquire);
  while (uint32_t(counts) == 0) {
    if (FCounts.compare_exchange_weak(counts, counts & ~FlagBits, std::memory_order_seq_cst,
                                      std::memory_order_acquire)) {
      if ((counts & SlotHoldsBit) == 0 || MoveHolds() == 0) {
        return true;
      }
      // Read locks counted in slots are counted in the tile now; the pixels stay, and marked.
      if ((counts & ResidentBit) != 0) {
        FCounts.fetch_or(ResidentBit, std::memory_order_acq_rel);
      }
      return false;
    }
  }
  return false;
}

TZTKTile::THold TZTKTile::HoldResident(TZTKTileHazard& hazard, int slot) {
  uint64_t counts = FCounts.load(std::memory_order_seq_cst);
  if ((counts & FlagBits) == ResidentBit) {
    counts = FCounts.fetch_or(SlotHoldsBit, std::memory_order_seq_cst);
  }
  if ((counts & ResidentBit) != 0) {
    return THold::InSlot;
  }
  return hazard.Unhold(slot, this) ? THold::None : THold::Counted;
}

uint32_t TZTKTile::GatherHolds() {
  const uint64_t counts = FCounts.fetch_and(~SlotHoldsBit, std::memory_order_seq_cst);
  return (counts & SlotHoldsBit) != 0 ? MoveHolds() : 0u;
}
