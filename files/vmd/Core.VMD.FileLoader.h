#pragma once
// Opens a VMD file by name: classifies its header, asks the caller whether a document of
// that size may be made, runs the reader for its kind and hands back the document, the
// errors and the reader's messages.

#include "files/vmd/Core.VMD.Reader.Base.h"

#include <QString>

#include <memory>

// False refuses the file; asked with the header's two size fields and 4 or 8 bytes per pixel,
// and again before every bitmap the file asks for.
using TCheckHeaderEvent = std::function<bool(uint32_t width, uint32_t height, uint8_t bpp)>;

class TFileLoader {
public:
  TFileLoader(const QString& fileName, TReaderBaseOptions options);

  // On success document is the new document, owned by the caller; a refused file leaves it
  // unchanged and Version tells why. Exceptions of the program end as false with Exception.
  bool LoadDocument(std::unique_ptr<TDocumentData>& document, const QString& undoCaption, int32_t historyCount,
                    const QString& appName);
  // The same over an open stream.
  bool LoadDocument(TStream& stream, std::unique_ptr<TDocumentData>& document, const QString& undoCaption,
                    int32_t historyCount, const QString& appName);

  TFileLoaderVersion Version() const { return FVersion; }
  const TReaderMessages& Messages() const { return FMessages; }
  TReaderBlocksErrors Errors() const { return FErrors; }
  // Whether the last read met a block that reached past the end of the file.
  bool RanPastEnd() const { return FRanPastEnd; }
  // The message of the exception that ended the last load, as the log has it; empty when none did.
  const QString& FailureText() const { return FFailureText; }

  TCheckHeaderEvent OnCheckHeader;
  TReaderValidateFontEvent OnValidateFont;
  TReaderProgressEvent OnProgress;

private:
  bool CheckHeader(TStream& stream);
  std::unique_ptr<TReaderBase> CreateReader(TStream& stream) const;

  QString FFileName;
  TReaderBaseOptions FOptions;
  bool FResult = false;
  TFileLoaderVersion FVersion = TFileLoaderVersion::Unknown;
  TReaderMessages FMessages;
  TReaderBlocksErrors FErrors;
  QString FFailureText;
  bool FRanPastEnd = false;
};
