#include "files/vmd/Core.VMD.Writer.Base.h"

#include "core/Core.Logging.h"
#include "files/vmd/Core.VMD.Format.h"

#include <algorithm>

QString WriterBaseErrorName(TWriterBaseError error) {
  switch (error) {
  case TWriterBaseError::BlockError: return QStringLiteral("BlockError");
  case TWriterBaseError::Exception: return QStringLiteral("Exception");
  case TWriterBaseError::InvalidDocument: return QStringLiteral("InvalidDocument");
  }
  return QString();
}

TWriterBase::TWriterBase(TStream* stream, TWriterBaseOptions options) : FStream(stream), FOptions(options) {
  if (FStream)
    FStream->SetPosition(0);
}

TWriterBase::~TWriterBase() = default;

void TWriterBase::SetError(TWriterBaseError error, const QString& msg) {
  FErrors.Include(error);
  if (msg.isEmpty())
    TLog<TWriterBase>::Warning("SetError: %s", WriterBaseErrorName(error));
  else
    TLog<TWriterBase>::Warning("SetError: %s (%s)", WriterBaseErrorName(error), msg);
}

void TWriterBase::InitProgress(int32_t steps) {
  FProgressSteps = steps;
  FProgressStep = 0;
}

void TWriterBase::StepProgress() {
  if (FProgressSteps <= 0 || !OnProgress)
    return;
  ++FProgressStep;
  OnProgress(VMDProgressPercent(FProgressStep, FProgressSteps));
}

bool TWriterBase::CheckMemory(TWriterBaseMemory memory, int64_t size) const {
  return OnCheckMemory ? OnCheckMemory(memory, size) : true;
}

QString TWriterBase::GetCreatorID() const { return OnGetCreatorID ? OnGetCreatorID() : QStringLiteral("Velmira"); }
