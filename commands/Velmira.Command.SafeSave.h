#pragma once
// Saving a document without putting the existing file at risk: a backup copy under a name of
// its own, kept beside the file while the new one replaces it (through TReplacementFile).

#include <QString>

#include <functional>

// The backup name of a file: the name followed by "~" and two random numbers ("~%d%d"),
// each drawn from 0 to 2147483645.
QString DrawBackupFileName(const QString& fileName);

// Copies source into target, which is created for the copy and must not exist; a partial
// copy is removed. False when target exists or the copy fails.
bool CopyFileExclusively(const QString& source, const QString& target);

// Copies the file to a new backup name from draw, drawing another name while the drawn one
// exists. The name of the copy; empty when no copy could be made, with lastTried the name of
// the last attempt.
QString MakeBackupCopy(const QString& fileName, QString& lastTried,
                       const std::function<QString(const QString&)>& draw = DrawBackupFileName);
