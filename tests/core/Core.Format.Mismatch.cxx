// Calls whose format does not match their arguments; each must fail to compile. CTest
// compiles this file once per case (FORMAT_CASE) and expects the check's own diagnostic.

#include "core/Core.Format.h"
#include "core/Core.Logging.h"

#include <cstdint>

class TMismatch {};

void Mismatch() {
#if FORMAT_CASE == 1
  Format("%d", QStringLiteral("text"));
#elif FORMAT_CASE == 2
  Format("%s", 3);
#elif FORMAT_CASE == 3
  Format("%d of %d", 3);
#elif FORMAT_CASE == 4
  Format("%d", 3, 4);
#elif FORMAT_CASE == 5
  Format("%d", int64_t(3));
#elif FORMAT_CASE == 6
  Format("%f", 3);
#elif FORMAT_CASE == 7
  TLog<TMismatch>::Info("Layer %d", QStringLiteral("Background"));
#endif
}
