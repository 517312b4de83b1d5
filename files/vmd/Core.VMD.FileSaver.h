#pragma once
// Saves a document as a VMD file by name. The file is written beside the target and put in
// its place only when the whole document was written: a failed save leaves the old file
// byte-identical and no temporary file behind. Handed the temporary file of a save in
// progress (the program's save command hands the file-format plug-in one), it writes that
// file, which the save then puts in place.

#include "files/vmd/Core.VMD.Writer.Base.h"

#include <QString>

enum class TFileSaverVersion : uint8_t { Version4Compatibility, Version5 };

class TFileSaver {
public:
  TFileSaver(const QString& fileName, TWriterBaseOptions options);

  // True when the document was written and is now the file. Exceptions of the program end
  // as false with Exception among the errors.
  bool SaveDocument(TDocumentData* document, TFileSaverVersion version);

  TWriterBaseErrors Errors() const { return FErrors; }
  // Why the last save failed, as the log has it: the message of the exception that ended it
  // (it names the file and the system's reason), or what the writer reported.
  const QString& FailureText() const { return FFailureText; }

  TWriterBaseProgressEvent OnProgress;
  TWriterBaseCheckMemoryEvent OnCheckMemory;
  TWriterBaseGetCreatorIDEvent OnGetCreatorID;

private:
  QString FFileName;
  TWriterBaseOptions FOptions;
  bool FResult = false;
  TWriterBaseErrors FErrors;
  QString FFailureText;
};
