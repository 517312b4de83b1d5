/*
 * Runs a save by letting a version-specific writer fill the stream of an atomic file save, then
 * reports the outcome as a result, an error set and a text. A writer reports failure by returning
 * false, while the atomic save is ended by an exception, so SaveDocument throws inside the
 * callback and catches outside it. Events must be assigned before the call, which hands them to
 * the new writer.
 */
#include "files/vmd/Core.VMD.FileSaver.h"

#include "core/Core.AtomicFile.h"
#include "core/Core.Format.h"
#include "core/Core.Logging.h"
#include "files/vmd/Core.VMD.Writer.Version4.Compatibility.h"
#include "files/vmd/Core.VMD.Writer.Version5.h"

#include <memory>

namespace {
// Ends an atomic save whose writer reported failure, so that the old file stays.
class EWriteFailed : public EVelmiraError {
public:
  EWriteFailed() : EVelmiraError("The document was not written completely") {}
};

std::unique_ptr<TWriterBase> CreateWriter(TFileSaverVersion version, TStream& stream, TWriterBaseOptions options) {
  if (version == TFileSaverVersion::Version5)
    return std::make_unique<TWriterVersion5>(&stream, options);
  if (version == TFileSaverVersion::Version4Compatibility)
    return std::make_unique<TWriterVersion4Compatability>(&stream, options);
  throw ENotImplementedError(Format("Unsupported version %d to save", int32_t(version)));
}
}  // namespace

TFileSaver::TFileSaver(const QString& fileName, TWriterBaseOptions options) : FFileName(fileName), FOptions(options) {}

bool TFileSaver::SaveDocument(TDocumentData* document, TFileSaverVersion version) {
  FErrors = {};
  FResult = false;
  FFailureText.clear();
  try {
    SaveFileAtomically(FFileName, [&](TStream& stream) {
      std::unique_ptr<TWriterBase> writer = CreateWriter(version, stream, FOptions);
      writer->OnProgress = OnProgress;
      writer->OnCheckMemory = OnCheckMemory;
      writer->OnGetCreatorID = OnGetCreatorID;
      FResult = writer->WriteDocument(document);
      // Taken before the throw below, since the writer ends with this callback.
      FErrors = writer->Errors();
      if (!FResult)
        throw EWriteFailed();
    });
  } catch (const EWriteFailed& e) {
    // This handler must precede the one for the base class, which would add Exception to the
    // errors the writer itself reported.
    FResult = false;
    FFailureText = e.Message();
  } catch (const EVelmiraError& e) {
    // The writer may already have set this to true when a later step of the save throws.
    FResult = false;
    FFailureText = e.Message();
    TLog<TFileSaver>::Error(e, "Failed to write document");
    FErrors.Include(TWriterBaseError::Exception);
  }
  return FResult;
}
