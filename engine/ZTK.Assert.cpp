/*
 * Reports a failed assertion by throwing, so control never returns to the caller.
 */
#include "engine/ZTK.Assert.h"

void ZTKAssertionFailure(const QString& message) {
  throw EZTKAssertionFailed(message);
}
