#include "engine/ZTK.PixelsLock.h"

std::unique_lock<std::shared_mutex> TZTKPixelsLock::Write() {
  return std::unique_lock(Mutex());
}

std::shared_lock<std::shared_mutex> TZTKPixelsLock::Read() {
  return std::shared_lock(Mutex());
}

std::shared_mutex& TZTKPixelsLock::Mutex() {
  static std::shared_mutex mutex;
  return mutex;
}
