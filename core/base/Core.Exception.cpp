/*
 * Keeps the message as UTF-8 in the standard exception, which Message relies on when decoding it.
 */
#include "core/base/Core.Exception.h"

EVelmiraError::EVelmiraError(const QString& message)
    : std::runtime_error(message.toStdString()) {}

EVelmiraError::EVelmiraError(const char* message) : std::runtime_error(message) {}

QString EVelmiraError::Message() const { return QString::fromUtf8(what()); }
