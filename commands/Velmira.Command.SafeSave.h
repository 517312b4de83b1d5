#pragma once
// Saving a document without putting the existing file at risk: a backup copy under a name of
// its own, and a replacement written beside the target under a temporary name and renamed
// over it only once it is complete, so that a failed save leaves the old file as it was.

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

// A file beside the target, created for one save under a temporary name with the target's
// extension (so that the same file format is chosen for it). Removed when it goes unless
// Commit moved it over the target.
class TReplacementFile {
public:
  // Raises EFileOpenError when no file can be created in the target's folder.
  explicit TReplacementFile(const QString& target);
  ~TReplacementFile();
  TReplacementFile(const TReplacementFile&) = delete;
  TReplacementFile& operator=(const TReplacementFile&) = delete;

  const QString& FileName() const { return FFileName; }
  // Flushes the written file to disk, gives it the permissions of the file it replaces and
  // renames it over the target (through a link, onto the file it points to). Raises
  // EStreamError when that fails; the target is then unchanged.
  void Commit();

private:
  QString FTarget;
  QString FFileName;
  bool FCommitted = false;
};
