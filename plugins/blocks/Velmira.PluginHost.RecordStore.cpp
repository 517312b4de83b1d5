#include "plugins/blocks/Velmira.PluginHost.RecordStore.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

namespace {

// Address space costs nothing until a page is written; calls follow one another in a
// reservation until it is full.
constexpr std::size_t ReservationSize = std::size_t(4) << 20;

std::size_t PageSize() {
  static const std::size_t size = std::size_t(sysconf(_SC_PAGESIZE));
  return size;
}

std::byte* PageStart(std::byte* address) {
  return address - (reinterpret_cast<uintptr_t>(address) & (PageSize() - 1));
}

std::byte* RoundUp(std::byte* address, std::size_t alignment) {
  const std::size_t misalignment = reinterpret_cast<uintptr_t>(address) & (alignment - 1);
  return misalignment ? address + (alignment - misalignment) : address;
}

// Gives whole pages back to the system and makes them unreadable. The range stays mapped, so
// nothing else lands at a kept handle's address either. A refused protection only leaves the
// pages readable as zeros.
void Retire(std::byte* from, std::byte* to) {
  if (from >= to)
    return;
  madvise(from, std::size_t(to - from), MADV_DONTNEED);
  mprotect(from, std::size_t(to - from), PROT_NONE);
}

}  // namespace

TPluginRecordStore::TPluginRecordStore() = default;

TPluginRecordStore::~TPluginRecordStore() {
  for (const TReservation& reservation : FReserved)
    munmap(reservation.Base, reservation.Size);
}

std::size_t TPluginRecordStore::MaxSize() {
  return ReservationSize;
}

std::byte* TPluginRecordStore::End() const {
  return FReserved.back().Base + FReserved.back().Size;
}

void TPluginRecordStore::Reserve() {
  FReserved.reserve(FReserved.size() + 1);
  void* base = mmap(nullptr, ReservationSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE,
                    -1, 0);
  if (base == MAP_FAILED)
    throw std::bad_alloc();
  FReserved.push_back({static_cast<std::byte*>(base), ReservationSize});
  FNext = FReserved.back().Base;
}

void* TPluginRecordStore::Allocate(std::size_t size, std::size_t alignment) {
  if (size > ReservationSize)
    throw std::bad_alloc();
  std::byte* at = FReserved.empty() ? nullptr : RoundUp(FNext, alignment);
  if (!at || at > End() || std::size_t(End() - at) < size) {
    Reserve();
    at = FNext;
  }
  FNext = at + size;
  return at;
}

void TPluginRecordStore::Release() {
  if (FReserved.empty())
    return;
  // Everything below FNext is released now. The page it lies in stays: the next records
  // follow on it, and it goes back once they are released too.
  const std::size_t last = FReserved.size() - 1;
  for (std::size_t i = FFirstReservation; i <= last; ++i) {
    const TReservation& reservation = FReserved[i];
    std::byte* from = i == FFirstReservation && FFirst ? PageStart(FFirst) : reservation.Base;
    std::byte* to = i == last ? PageStart(FNext) : reservation.Base + reservation.Size;
    Retire(from, to);
  }
  FFirstReservation = last;
  FFirst = FNext;
}
