#pragma once
// Memory for the records a plug-in call hands out as handles. The host refuses a handle that
// is not one of the running call's records by its address alone, and that is sound only while
// no later record takes the address of an earlier one: a plug-in may keep a handle past its
// call and pass it back. A general allocator hands a freed record's address to the next
// record at once, so this store never gives out an address twice while it lives. It carves
// records from address space it reserved and keeps reserved until it is destroyed. Pages
// that hold released records only go back to the system and stay unreadable, so a kept
// handle faults in the plug-in that reads it instead of reaching another record; the page
// the next records begin on keeps the released ones before them readable until then.

#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

class TPluginRecordStore {
public:
  TPluginRecordStore();
  ~TPluginRecordStore();
  TPluginRecordStore(const TPluginRecordStore&) = delete;
  TPluginRecordStore& operator=(const TPluginRecordStore&) = delete;

  // Zeroed memory at an address this store never gave out before. One writer at a time;
  // raises std::bad_alloc when no address space is left to reserve. Alignment is a power of
  // two of at most a page.
  void* Allocate(std::size_t size, std::size_t alignment);

  // Release frees the memory without running destructors.
  template <class T, class... TArgs>
  T* Make(TArgs&&... args) {
    static_assert(std::is_trivially_destructible_v<T>);
    return ::new (Allocate(sizeof(T), alignof(T))) T(std::forward<TArgs>(args)...);
  }

  // Ends every record allocated since the last release and gives back the pages that hold
  // ended records only; the addresses stay reserved and are never handed out again. Nothing
  // may read the records any more.
  void Release();

  // The largest record the store takes.
  static std::size_t MaxSize();

private:
  struct TReservation {
    std::byte* Base;
    std::size_t Size;
  };

  // Makes a new reservation the current one.
  void Reserve();
  std::byte* End() const;

  // Every reservation made, the current one last: unmapped only by the destructor.
  std::vector<TReservation> FReserved;
  // Where the records since the last release begin: an index into FReserved and an address
  // in that reservation (null before the first release).
  std::size_t FFirstReservation = 0;
  std::byte* FFirst = nullptr;
  // The next free byte of the current reservation.
  std::byte* FNext = nullptr;
};
