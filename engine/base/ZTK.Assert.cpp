/*
 * Throws the assertion exception, carrying the caller's message unchanged.
 */
#include "engine/base/ZTK.Assert.h"

void ZTKAssertionFailure(const QString& message) {
  throw EZTKAssertionFailed(message);
}
