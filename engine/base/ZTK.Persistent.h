#pragma once
// The bases of most engine objects: TZTKPersistent counts nested update brackets,
// TZTKThreadPersistent adds an object lock.

#include "core/base/Core.Exception.h"
#include "engine/base/ZTK.SpinLock.h"

#include <QString>

#include <atomic>
#include <cstdint>

// Raised when an object cannot take over the properties of another.
class EZTKConvertError : public EVelmiraError {
public:
  using EVelmiraError::EVelmiraError;
};

class TZTKPersistent {
public:
  TZTKPersistent() = default;
  virtual ~TZTKPersistent();
  TZTKPersistent(const TZTKPersistent&) = delete;
  TZTKPersistent& operator=(const TZTKPersistent&) = delete;

  // Takes over the properties of source. Here: asks source to assign itself to this object,
  // which raises EZTKConvertError unless a class knows how.
  virtual void Assign(const TZTKPersistent* source);

  // Opens an update bracket. Brackets only count nesting; they notify nobody.
  void BeginUpdate();
  // Closes an update bracket. An unpaired call is logged as an error and the count is
  // repaired to 0; it never raises.
  void EndUpdate();
  int32_t UpdateCount() const { return FUpdateCount.load(std::memory_order_acquire); }

  // The name of the object's most derived class, as it appears in log lines.
  QString ClassName() const;

protected:
  // Copies this object's properties into dest; raises EZTKConvertError here.
  virtual void AssignTo(TZTKPersistent* dest) const;
  // Raises the conversion error for an assignment from source to this object.
  [[noreturn]] void AssignError(const TZTKPersistent* source) const;

private:
  std::atomic<int32_t> FUpdateCount{0};
};

class TZTKThreadPersistent : public TZTKPersistent {
public:
  // Enters the object lock, waiting while another thread holds it. Not re-entrant.
  void Lock();
  void Unlock();
  // The threads now waiting for the object lock.
  int32_t LockWaiting() const { return FLock.Waiting(); }

private:
  TZTKSpinLock FLock;
};
