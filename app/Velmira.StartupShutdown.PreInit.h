#pragma once
// The log set-up of the first start-up task.

#include <QDateTime>
#include <QString>

// The log file name of a run started at `startTime`: "DDMMYYYY-hhnnss.log".
QString LogFileNameAt(const QDateTime& startTime);

// When `logging` (the Logging preference) is on: makes sure `logsPath` exists and configures
// the program logger for the console and a log file named after `startTime`, with the
// severities Error, Warning and Info. Answers that file's path; when logging is off it
// configures nothing and answers an empty text.
QString SetUpLogging(bool logging, const QString& logsPath, const QDateTime& startTime);
