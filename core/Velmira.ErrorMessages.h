#pragma once
// The texts an error handler shows: one message per phase, in the source language, filled with
// the caller's arguments.

#include "core/contracts/Velmira.Interfaces.ErrorHandler.h"

#include <QString>
#include <QStringList>

// The phase's message with its placeholders ("%s", "%d"): most phases share "An unknown error
// has occurred (Error: %d).", reading and writing a file name the file.
QString ErrorCodeMessage(TErrorCode phase);

// The format's placeholders filled once each by args in order, an argument put in as it is
// (a file named "a%s.vmd" keeps its "%s"); the arguments left over follow, each on a line of
// its own, as the reason the caller knows. When the arguments do not fit (too few, or a text
// for "%d") the format is shown as it is, so that a report never loses its message.
QString FillErrorMessage(const QString& format, const QStringList& args);

// The phase's message filled by FillErrorMessage.
QString FormatErrorMessage(TErrorCode phase, const QStringList& args);
