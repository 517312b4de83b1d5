#pragma once
// What every VMD writer shares: the target stream, the options, the errors collected while
// writing, progress and the callbacks through which the caller shows progress, answers
// memory checks and supplies the creator text.

#include "core/Core.Stream.h"
#include "engine/base/ZTK.EnumSet.h"

#include <QString>

#include <cstdint>
#include <functional>

class TDocumentData;

enum class TWriterBaseOption : uint8_t { Compression, Thumbnail, Image, Events, TextEx, PersGrid, MirrorPainting, Exif };
using TWriterBaseOptions = TZTKEnumSet<TWriterBaseOption>;

enum class TWriterBaseError : uint8_t { BlockError, Exception, InvalidDocument };
using TWriterBaseErrors = TZTKEnumSet<TWriterBaseError>;

enum class TWriterBaseMemory : uint8_t { Physical, Virtual };

using TWriterBaseProgressEvent = std::function<void(uint8_t percent)>;
using TWriterBaseCheckMemoryEvent = std::function<bool(TWriterBaseMemory memory, int64_t size)>;
using TWriterBaseGetCreatorIDEvent = std::function<QString()>;

QString WriterBaseErrorName(TWriterBaseError error);

class TWriterBase {
public:
  // Seeks the stream to its start.
  TWriterBase(TStream* stream, TWriterBaseOptions options);
  virtual ~TWriterBase();
  TWriterBase(const TWriterBase&) = delete;
  TWriterBase& operator=(const TWriterBase&) = delete;

  virtual bool WriteDocument(TDocumentData* document) = 0;

  // Adds the error and logs "SetError: name (msg)".
  void SetError(TWriterBaseError error, const QString& msg);
  void InitProgress(int32_t steps);
  // Reports min(100, round(step / steps x 100)).
  void StepProgress();
  // True when OnCheckMemory is not set.
  bool CheckMemory(TWriterBaseMemory memory, int64_t size) const;
  // "Velmira" when OnGetCreatorID is not set.
  QString GetCreatorID() const;

  TStream* Stream() const { return FStream; }
  TWriterBaseOptions Options() const { return FOptions; }
  TWriterBaseErrors Errors() const { return FErrors; }

  TWriterBaseProgressEvent OnProgress;
  TWriterBaseCheckMemoryEvent OnCheckMemory;
  TWriterBaseGetCreatorIDEvent OnGetCreatorID;

protected:
  TStream* FStream;
  TWriterBaseOptions FOptions;
  TWriterBaseErrors FErrors;
  int32_t FProgressSteps = 0;
  int32_t FProgressStep = 0;
};
