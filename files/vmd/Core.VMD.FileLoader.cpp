/*
 * Turns a VMD file or an open stream into a document. The overload taking a name opens the file
 * and passes on to the stream overload, which checks the header, creates the reader for the
 * version found there and keeps that reader's messages and errors for the accessors. The callbacks
 * have to be set before loading, since they are used during the header check and handed to the
 * reader.
 */
#include "files/vmd/Core.VMD.FileLoader.h"

#include "core/Core.FileStream.h"
#include "core/Core.Format.h"
#include "core/Core.Logging.h"
#include "document/Core.DocumentData.h"
#include "files/vmd/Core.VMD.Reader.Version4.Compatibility.h"
#include "files/vmd/Core.VMD.Reader.Version4.Legacy.h"
#include "files/vmd/Core.VMD.Reader.Version5.h"

TFileLoader::TFileLoader(const QString& fileName, TReaderBaseOptions options) : FFileName(fileName), FOptions(options) {}

bool TFileLoader::LoadDocument(std::unique_ptr<TDocumentData>& document, const QString& undoCaption,
                               int32_t historyCount, const QString& appName) {
  // Covers the opening of the file; while reading, the stream overload catches EVelmiraError
  // itself.
  try {
    TFileStream stream(FFileName, TFileMode::Read);
    return LoadDocument(stream, document, undoCaption, historyCount, appName);
  } catch (const EVelmiraError& e) {
    TLog<TFileLoader>::Error(e, "Failed to read document");
    FFailureText = e.Message();
    FErrors.Include(TReaderBlocksError::Exception);
    return FResult = false;
  }
}

bool TFileLoader::LoadDocument(TStream& stream, std::unique_ptr<TDocumentData>& document, const QString& undoCaption,
                               int32_t historyCount, const QString& appName) {
  FResult = true;
  FFailureText.clear();
  FRanPastEnd = false;
  try {
    if (!CheckHeader(stream))
      return FResult = false;
    std::unique_ptr<TReaderBase> reader = CreateReader(stream);
    reader->OnProgress = OnProgress;
    reader->OnValidateFont = OnValidateFont;
    reader->OnCheckBitmap = OnCheckHeader;
    std::unique_ptr<TDocumentData> read = reader->ReadDocument(FFileName, undoCaption, historyCount, appName, FResult);
    // Copied out because the reader is destroyed at the end of this block, and before the result
    // is tested, so that a failed read can still be explained.
    FMessages = reader->Messages();
    FErrors = reader->Errors();
    FRanPastEnd = reader->RanPastEnd();
    // The caller's document is replaced only here, when the reader reports success and also
    // returned a document.
    if (FResult && read)
      document = std::move(read);
    else
      FResult = false;
  } catch (const EVelmiraError& e) {
    TLog<TFileLoader>::Error(e, "Failed to read document");
    FFailureText = e.Message();
    FErrors.Include(TReaderBlocksError::Exception);
    FResult = false;
  }
  return FResult;
}

bool TFileLoader::CheckHeader(TStream& stream) {
  // Reset first, so that a file refused by the early returns does not show the version of a
  // previous load.
  FVersion = TFileLoaderVersion::Unknown;
  const int64_t size = stream.Size();
  // A file of exactly the header's size is refused too, since nothing would follow the header;
  // past this test the read below has enough bytes.
  if (size <= TVMDFileHeader5::ByteSize)
    return false;
  QByteArray head(TVMDFileHeader5::ByteSize, '\0');
  stream.SetPosition(0);
  stream.ReadBuffer(head.data(), head.size());
  if (!head.startsWith("VMD"))
    return false;
  FVersion = ClassifyVMDHeader(head, size, FOptions.Contains(TReaderBaseOption::Legacy),
                               FOptions.Contains(TReaderBaseOption::Mode16Bit));
  const bool accepted = IsAcceptedVMDVersion(FVersion);
  TLog<TFileLoader>::Info("VMD Version: %d (%s)", int32_t(uint8_t(head[3])), accepted ? "True" : "False");
  const TVMDFileHeader5 header = TVMDFileHeader5::Parse(reinterpret_cast<const uint8_t*>(head.constData()));
  // Legacy files are 8-bit whatever their mode field says: their size is checked all the same.
  const bool legacy = FVersion == TFileLoaderVersion::Version4Legacy;
  // Modes 0 to 2 ask with 4 bytes per pixel, mode 3 with 8. A legacy file with mode 7 is asked
  // about as well, with 4. The callback's answer then becomes the result.
  if (accepted && OnCheckHeader && (header.ColorMode <= 3 || legacy))
    return OnCheckHeader(header.DocumentWidth, header.DocumentHeight, header.ColorMode == 3 ? 8 : 4);
  return accepted;
}

// Relies on FVersion as CheckHeader left it, so it has to run after that call.
std::unique_ptr<TReaderBase> TFileLoader::CreateReader(TStream& stream) const {
  if (FVersion == TFileLoaderVersion::Version5)
    return std::make_unique<TReaderVersion5>(&stream, FOptions);
  if (FVersion == TFileLoaderVersion::Version4Compatibility)
    return std::make_unique<TReaderVersion4Compatibility>(&stream, FOptions);
  if (FVersion == TFileLoaderVersion::Version4Legacy)
    return std::make_unique<TReaderVersion4Legacy>(&stream, FOptions);
  // Throwing keeps a null reader from reaching LoadDocument, which uses the result at once.
  throw ENotImplementedError(Format("Unsupported version %d to load", int32_t(FVersion)));
}
