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
  return uint32_t(counts & RefMask) + ((counts & SlotHoldsBit) != 0 ? TZTKTileHazard::CountHolds(this) : 0u);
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
    if ((counts & RefMask) != 0) {
      if (FCounts.compare_exchange_weak(counts, counts - RefUnit, std::memory_order_acq_rel,
                                        std::memory_order_acquire)) {
        return (counts & ~FlagBits) == RefUnit;
      }
      continue;
    }
    // The lock is counted in another thread's slot (taken there and handed over), or another
    // thread is moving it into the count right now. This thread's own lock keeps the tile
    // held meanwhile, so this move is never the last hold.
    if (MoveHolds().Moved == 0) {
      wait.Pause();
    }
    counts = FCounts.load(std::memory_order_acquire);
  }
}

TZTKTile::TMoved TZTKTile::MoveHolds() {
  FCounts.fetch_add(MoverUnit, std::memory_order_seq_cst);
  const uint32_t moved = TZTKTileHazard::MoveHolds(this);
  const uint64_t before = FCounts.fetch_add(uint64_t(moved) * RefUnit - MoverUnit, std::memory_order_acq_rel);
  return {moved, before};
}

uint32_t TZTKTile::Unmark() {
  const uint64_t counts = FCounts.fetch_and(~FlagBits, std::memory_order_seq_cst);
  if ((counts & SlotHoldsBit) == 0) {
    return uint32_t(counts & RefMask) + MoversIn(counts);
  }
  const TMoved moved = MoveHolds();
  return uint32_t(moved.Before & RefMask) + moved.Moved + MoversIn(moved.Before) - 1;
}

bool TZTKTile::TryUnmarkUnlocked() {
  uint64_t counts = FCounts.load(std::memory_order_acquire);
  // Locks in slots are moved only for a tile with an owner: one without is on its way out,
  // and whoever took its last hold gathers them.
  while ((counts & (RefMask | MoverMask)) == 0 && ((counts & SlotHoldsBit) == 0 || (counts & ~FlagBits) != 0)) {
    if (FCounts.compare_exchange_weak(counts, counts & ~FlagBits, std::memory_order_seq_cst,
                                      std::memory_order_acquire)) {
      if ((counts & SlotHoldsBit) == 0) {
        return true;
      }
      const TMoved moved = MoveHolds();
      if (moved.Moved == 0 && (moved.Before & (RefMask | MoverMask)) == MoverUnit) {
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

bool TZTKTile::GatherHolds() {
  // Every slot is looked at, whatever SlotHoldsBit says: a reader that found the tile in its
  // slot before it left, and published its hold then, may come to the bit only now.
  const TMoved moved = MoveHolds();
  return moved.Moved == 0 && (moved.Before & ~FlagBits) == MoverUnit;
}
