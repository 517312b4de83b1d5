#pragma once
// The refusals the bitmap algorithms raise, and the names of colour formats and modes that
// their messages carry.

#include "core/base/Core.Exception.h"
#include "engine/base/ZTK.ColorTypes.h"

#include <QString>

// A format, mode or pair of them that the operation has no routine for.
class EBitmapNotImplemented : public EVelmiraError {
public:
  using EVelmiraError::EVelmiraError;
};

// A format the operation never accepts.
class EBitmapNotSupported : public EVelmiraError {
public:
  using EVelmiraError::EVelmiraError;
};

// "Gray8", "RGBA16", ...; an unknown value gives its ordinal.
QString ColorFormatName(TZTKColorFormat format);
// "None", "RGB8", "RGB16"; an unknown value gives its ordinal.
QString ColorModeName(TZTKColorMode mode);
