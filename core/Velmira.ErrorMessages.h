#pragma once
// The texts an error handler shows: one message per phase, in the source language, filled with
// the caller's arguments.

#include "core/contracts/Velmira.Interfaces.ErrorHandler.h"

#include <QString>
#include <QStringList>

// The phase's message with its placeholders ("%s", "%d"): most phases share "An unknown error
// has occurred (Error: %d).", reading and writing a file name the file.
QString ErrorCodeMessage(TErrorCode phase);

// The phase's message with its placeholders filled by args in order (a placeholder left without
// an argument is dropped); the arguments left over follow, each on a line of its own, as the
// reason the caller knows.
QString FormatErrorMessage(TErrorCode phase, const QStringList& args);
