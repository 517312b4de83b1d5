/*
 * Walks a VMD stream block by block and hands each payload to the processor registered for its id.
 * ParseBlocks reads an id and a size, wraps the payload in a TVMDBlockStream and calls
 * ProcessBlock, which TReaderBase answers from its FProcessor table. Processors report trouble
 * through SetError, and the collected FErrors decide both whether the walk goes on and what
 * IsValid returns. EnsureBlocks has to fill the table before ParseBlocks runs, since with an empty
 * table no block reaches a processor.
 */
#include "files/vmd/Core.VMD.Reader.Base.h"

#include "core/Core.Logging.h"
#include "core/Core.StreamHelper.h"
#include "files/vmd/Core.VMD.Block.h"

#include <algorithm>

QString ReaderBlocksErrorName(TReaderBlocksError error) {
  switch (error) {
  case TReaderBlocksError::Exception: return QStringLiteral("Exception");
  case TReaderBlocksError::InvalidStream: return QStringLiteral("InvalidStream");
  case TReaderBlocksError::InvalidBlock: return QStringLiteral("InvalidBlock");
  case TReaderBlocksError::UnsupportedBlock: return QStringLiteral("UnsupportedBlock");
  case TReaderBlocksError::WrongBlockData: return QStringLiteral("WrongBlockData");
  case TReaderBlocksError::Abort: return QStringLiteral("Abort");
  }
  return QString();
}

// The index operator creates the entry, so a message without text is still recorded, with an empty
// list.
void AddMessage(TReaderMessages& messages, TReaderBaseMessage message, const QString& text) {
  QStringList& list = messages[message];
  if (!text.isEmpty())
    list.append(text);
}

TVMDBlockStream::TVMDBlockStream(TStream& parent, int64_t start, int64_t size)
    : FParent(parent), FStart(start), FSize(std::max<int64_t>(size, 0)) {}

int64_t TVMDBlockStream::Read(void* buffer, int64_t count) {
  // Clamped to what is left of the window: with FSize 100 and FPosition 90 a request for 20 bytes
  // yields 10. A position past the end or a negative count yields 0.
  const int64_t n = std::clamp<int64_t>(FSize - FPosition, 0, std::max<int64_t>(count, 0));
  if (n == 0)
    return 0;
  // The parent's position is shared with whoever else uses that stream, so it is compared before
  // each read and moved only when it differs.
  if (FParent.Position() != FStart + FPosition)
    FParent.SetPosition(FStart + FPosition);
  const int64_t read = FParent.Read(buffer, n);
  FPosition += read;
  return read;
}

int64_t TVMDBlockStream::Write(const void*, int64_t) { throw ENotSupportedError("A block is read only"); }

// Moves the window's own position only; the parent is not touched until the next Read.
int64_t TVMDBlockStream::Seek(int64_t offset, TSeekOrigin origin) {
  const int64_t base = origin == TSeekOrigin::Beginning ? 0 : origin == TSeekOrigin::Current ? FPosition : FSize;
  FPosition = SeekTarget(base, offset);
  return FPosition;
}

void TVMDBlockStream::SetSize(int64_t) { throw ENotSupportedError("A block is read only"); }

TReaderBlocks::TReaderBlocks(TStream* stream) : FStream(stream) {
  if (FStream)
    FStream->SetPosition(0);
}

TReaderBlocks::~TReaderBlocks() = default;

bool TReaderBlocks::ParseBlocks() {
  FErrors = {};
  FRanPastEnd = false;
  // InvalidStream is not among the errors IsValid tolerates, so a reader without a stream returns
  // false here.
  if (!FStream) {
    SetError(TReaderBlocksError::InvalidStream, QString());
    return IsValid();
  }
  try {
    const int64_t size = FStream->Size();
    FStream->SetPosition(TVMDFileHeader5::ByteSize);
    TStreamHelper in(*FStream);
    // Goes on only while a whole block description still fits, so trailing bytes shorter than that
    // are ignored.
    while (FStream->Position() <= size - TVMDBlockDescription5::ByteSize) {
      TVMDBlockDescription5 block;
      block.ID = in.ReadCardinal();
      block.Size = in.ReadCardinal();
      const int64_t start = FStream->Position();
      // The window is cut to the bytes that exist: a block claiming 500 bytes with 200 left gets a
      // payload of 200, while block.Size keeps saying 500.
      TVMDBlockStream payload(*FStream, start, std::min<int64_t>(block.Size, size - start));
      ProcessBlock(block, payload);
      // Abort is the one error that stops the walk; after the others the next block is still
      // tried.
      if (FErrors.Contains(TReaderBlocksError::Abort)) {
        TLog<TReaderBlocks>::Warning("Aborting block parsing");
        break;
      }
      // A size that reaches past the end ends the walk after this block.
      if (start + int64_t(block.Size) > size) {
        FRanPastEnd = true;
        break;
      }
      // The next block is found from the stated size, not from where the processor stopped, so a
      // processor may leave bytes unread.
      FStream->SetPosition(start + int64_t(block.Size));
    }
  } catch (const std::exception& e) {
    TLog<TReaderBlocks>::Error(e, "Failed to parse blocks");
    SetError(TReaderBlocksError::Exception, QString());
  }
  return IsValid();
}

void TReaderBlocks::SetError(TReaderBlocksError error, const QString& msg) {
  FErrors.Include(error);
  if (msg.isEmpty())
    TLog<TReaderBlocks>::Warning("SetError: %s", ReaderBlocksErrorName(error));
  else
    TLog<TReaderBlocks>::Warning("SetError: %s (%s)", ReaderBlocksErrorName(error), msg);
}

// Works on a copy, so FErrors keeps the tolerated errors for Errors().
bool TReaderBlocks::IsValid() const {
  TReaderBlocksErrors fatal = FErrors;
  fatal.Exclude(TReaderBlocksError::InvalidBlock);
  fatal.Exclude(TReaderBlocksError::WrongBlockData);
  return fatal.IsEmpty();
}

TReaderBaseBlockProcessor::~TReaderBaseBlockProcessor() = default;

TReaderBase::TReaderBase(TStream* stream, TReaderBaseOptions options) : TReaderBlocks(stream), FOptions(options) {}

TReaderBase::~TReaderBase() = default;

void TReaderBase::InitProgress(int32_t steps) {
  FProgressSteps = steps;
  FProgressStep = 0;
}

void TReaderBase::StepProgress() {
  if (FProgressSteps <= 0 || !OnProgress)
    return;
  ++FProgressStep;
  OnProgress(VMDProgressPercent(FProgressStep, FProgressSteps));
}

bool TReaderBase::ValidateFont(QString& font, TLayerFontStyle& style) const {
  return OnValidateFont ? OnValidateFont(font, style) : true;
}

void TReaderBase::AddMessage(TReaderBaseMessage message, const QString& text) { ::AddMessage(FMessages, message, text); }

// A second processor for the same id replaces the first and destroys it.
void TReaderBase::Register(uint32_t id, std::unique_ptr<TReaderBaseBlockProcessor> processor) {
  FProcessor[id] = std::move(processor);
}

void TReaderBase::Skip(uint32_t id) { FSkipped.insert(id); }

void TReaderBase::EnsureBlocks() {
  // An empty table is the sign that registration has not happened; later calls leave the
  // processors as they are.
  if (FProcessor.empty())
    RegisterBlocks();
}

void TReaderBase::ProcessBlock(const TVMDBlockDescription5& block, TStream& payload) {
  const auto it = FProcessor.find(block.ID);
  if (it == FProcessor.end()) {
    if (!FSkipped.contains(block.ID))
      TLog<TReaderBase>::Warning("Unknown block %d", int32_t(block.ID));
    return;
  }
  it->second->Process(block, payload);
}

bool TReaderBase::CheckBitmap(int64_t width, int64_t height, TZTKColorFormat format) const {
  // The limit is divided by bpp instead of multiplying the product further. The lower bound of 1
  // keeps the division defined for a format that reports 0 bytes per pixel.
  const int bpp = BytesPerPixel(format);
  // Both sides below 2^31: their product fits 64 bits, the product with bpp may not.
  if (width < 0 || height < 0 || width > INT32_MAX || height > INT32_MAX ||
      width * height > VMDMaxBlockSize / std::max(bpp, 1))
    return false;
  return !OnCheckBitmap || OnCheckBitmap(uint32_t(width), uint32_t(height), uint8_t(bpp));
}
