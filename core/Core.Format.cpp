#include "core/Core.Format.h"

#include <cstdarg>

QString FormatText(const char* format, ...) {
  va_list args;
  va_start(args, format);
  QString text = QString::vasprintf(format, args);
  va_end(args);
  return text;
}
