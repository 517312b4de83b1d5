#pragma once
// Replaces files so that a reader finds either the old file or the whole new one: the bytes
// go to a temporary file in the target's folder, which is synced to disk through its own
// descriptor and renamed over the target only when every step succeeded. Every file the
// program writes goes through here.

#include "core/Core.Stream.h"

#include <QString>

#include <functional>
#include <memory>

#include <sys/types.h>

// The system calls a save makes to write, sync, close and rename its temporary file, in one
// place so that tests can make each of them fail. Each answers as the call of its name does.
class TAtomicFileCalls {
public:
  virtual ~TAtomicFileCalls();
  virtual ssize_t PWrite(int fd, const void* buffer, size_t count, off_t offset);
  virtual int DataSync(int fd);
  virtual int Close(int fd);
  virtual int Rename(const char* from, const char* to);
};

// Makes the saves use calls (null: the system's own) from their next call on, and answers the
// calls used so far. The caller keeps calls alive while they are in use.
TAtomicFileCalls* SetAtomicFileCalls(TAtomicFileCalls* calls);
// The calls in use: the few writers that edit a file in place instead of replacing it make
// theirs through these too, so that the same tests can fail them.
TAtomicFileCalls& AtomicFileCalls();

// A temporary file beside the target (through a link, beside the file it points to), named
// with the target's extension so that a writer choosing its format by extension chooses the
// same one, and noted in the save journal while it exists (TSaveJournal). Writers that open files by name write FileName(), others Stream(). Removed when it
// goes unless Commit moved it over the target.
class TReplacementFile {
public:
  // Raises EFileOpenError naming the target when no file can be created in its folder.
  explicit TReplacementFile(const QString& target);
  ~TReplacementFile();
  TReplacementFile(const TReplacementFile&) = delete;
  TReplacementFile& operator=(const TReplacementFile&) = delete;

  const QString& FileName() const;
  // Buffered; a write that fails raises EStreamError naming the target.
  TStream& Stream();
  // Writes what Stream() holds, gives the file the permissions of the one it replaces, syncs
  // and closes it and renames it over the target. Raises EStreamError naming the target when
  // a step fails; the target is then unchanged and the temporary file gone.
  void Commit();

private:
  struct Private;
  std::unique_ptr<Private> d;
};

// The file a name stands for: for the temporary file of a replacement in progress, the target
// it replaces; any other name as it is. For messages that must name the user's file.
QString ReplacedFileName(const QString& fileName);

// Calls write with a stream at the start of an empty new file, then commits it as
// TReplacementFile does. When write raises, or the file cannot be created, written, synced or
// renamed, the old file stays byte-identical, no temporary file is left behind and the failure
// is raised (a write failure as EStreamError naming the file). A fileName that is the
// temporary file of a TReplacementFile whose owner is calling this writer is written in place:
// that owner syncs and renames it, so the bytes reach the disk once.
void SaveFileAtomically(const QString& fileName, const std::function<void(TStream& stream)>& write);
