#include "engine/ZTK.PixelsLock.h"

TZTKPixelsWriteHold TZTKPixelsLock::Write() {
  return std::unique_lock(Mutex());
}

std::shared_lock<std::shared_mutex> TZTKPixelsLock::Read() {
  return std::shared_lock(Mutex());
}

std::shared_mutex& TZTKPixelsLock::Mutex() {
  static std::shared_mutex mutex;
  return mutex;
}
