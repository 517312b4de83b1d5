#pragma once
// Internal inconsistencies of the engine (no room for a tile, a tile without an owner, a bad
// swap slot) fail an assertion with a fixed message, raised as an exception to the caller.

#include "core/base/Core.Exception.h"

class EZTKAssertionFailed : public EVelmiraError {
public:
  using EVelmiraError::EVelmiraError;
};

// Raises EZTKAssertionFailed with message.
[[noreturn]] void ZTKAssertionFailure(const QString& message);

// Raises EZTKAssertionFailed with message unless condition holds.
inline void ZTKAssert(bool condition, const char* message) {
  if (!condition) {
    ZTKAssertionFailure(QString::fromUtf8(message));
  }
}
