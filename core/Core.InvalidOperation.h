#pragma once
// The error for a call an object cannot serve in its present state: used before it was set
// up, set up twice, or asked of the wrong kind of object.

#include "core/base/Core.Exception.h"

class EInvalidOperation : public EVelmiraError {
public:
  using EVelmiraError::EVelmiraError;
};
