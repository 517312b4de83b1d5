#pragma once
// Saving a document without putting the existing file at risk: a backup under a name of its
// own, kept beside the file while the new one replaces it (through TReplacementFile).

#include <QString>

#include <functional>

// The backup name of a file: the name followed by "~" and two random numbers ("~%d%d"),
// each drawn from 0 to 2147483645.
QString DrawBackupFileName(const QString& fileName);

// Copies source into target, which is created for the copy and must not exist; a partial
// copy is removed. False when target exists or the copy fails.
bool CopyFileExclusively(const QString& source, const QString& target);

// Keeps the file under a new backup name from draw, drawing another name while the drawn one
// exists: a hard link to it, which costs no room, or, where the file system cannot link it
// there, a copy. The copy is written under a temporary name (noted in the save journal) and
// only then given the backup's name, so that a save killed half way never leaves a partial
// copy under it. The backup's name; empty when none could be made, with lastTried the name of
// the last attempt.
QString MakeBackup(const QString& fileName, QString& lastTried,
                   const std::function<QString(const QString&)>& draw = DrawBackupFileName);
