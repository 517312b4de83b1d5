#pragma once
// The brush engine's own failures: an argument it cannot work with (a mask format, a flip
// direction, a transformation scale) and a mode it has no implementation for.

#include "core/base/Core.Exception.h"

class EPaintCoreArgumentError : public EVelmiraError {
public:
  using EVelmiraError::EVelmiraError;
};

class EPaintCoreNotSupported : public EVelmiraError {
public:
  using EVelmiraError::EVelmiraError;
};
