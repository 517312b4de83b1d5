#pragma once
// Readable failure messages for the engine's geometry records in the view tests.

#include "engine/base/ZTK.Types.h"

#include <ostream>

inline void PrintTo(const TRect& r, std::ostream* os) {
  *os << '(' << r.Left << ", " << r.Top << ", " << r.Right << ", " << r.Bottom << ')';
}

inline void PrintTo(const TPoint& p, std::ostream* os) {
  *os << '(' << p.X << ", " << p.Y << ')';
}

inline void PrintTo(const TSize& s, std::ostream* os) {
  *os << s.cx << " x " << s.cy;
}
