#pragma once
// What every VMD reader shares: the block walk with its error set, the table of block
// processors by id, the reader options, the messages for the user, progress and font
// validation. Each block's payload reaches its processor as a stream of its own that ends
// with the block, so no processor can read into the blocks after it.

#include "core/Core.Stream.h"
#include "document/Core.Layer.h"
#include "engine/base/ZTK.EnumSet.h"
#include "engine/base/ZTK.ColorTypes.h"
#include "files/vmd/Core.VMD.Format.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>

class TDocumentData;

enum class TReaderBlocksError : uint8_t { Exception, InvalidStream, InvalidBlock, UnsupportedBlock, WrongBlockData, Abort };
using TReaderBlocksErrors = TZTKEnumSet<TReaderBlocksError>;
QString ReaderBlocksErrorName(TReaderBlocksError error);

enum class TReaderBaseOption : uint8_t { Legacy, Events, TextEx, PersGrid, MirrorPainting, Exif, Mode16Bit };
using TReaderBaseOptions = TZTKEnumSet<TReaderBaseOption>;

enum class TReaderBaseMessage : uint8_t { MissingFont, TextLayerConvert, UnsupportedEvents, UnsupportedCreator };
// Each message with its details (font names, for example); the list may be empty.
using TReaderMessages = std::map<TReaderBaseMessage, QStringList>;
// Creates the entry when missing, then adds text unless it is empty.
void AddMessage(TReaderMessages& messages, TReaderBaseMessage message, const QString& text);

using TReaderProgressEvent = std::function<void(uint8_t percent)>;
// False when the font is missing; may replace both.
using TReaderValidateFontEvent = std::function<bool(QString& font, TLayerFontStyle& style)>;
// Asked before a bitmap of that size and bytes per pixel is made from the file; false refuses it.
using TReaderCheckBitmapEvent = std::function<bool(uint32_t width, uint32_t height, uint8_t bpp)>;

// A read-only window [start, start + size) of another stream, positioned from 0.
class TVMDBlockStream : public TStream {
public:
  TVMDBlockStream(TStream& parent, int64_t start, int64_t size);
  int64_t Read(void* buffer, int64_t count) override;
  int64_t Write(const void* buffer, int64_t count) override;
  int64_t Seek(int64_t offset, TSeekOrigin origin) override;
  int64_t Size() override { return FSize; }
  void SetSize(int64_t size) override;

private:
  TStream& FParent;
  int64_t FStart;
  int64_t FSize;
  int64_t FPosition = 0;
};

class TReaderBlocks {
public:
  // Seeks the stream to its start.
  explicit TReaderBlocks(TStream* stream);
  virtual ~TReaderBlocks();
  TReaderBlocks(const TReaderBlocks&) = delete;
  TReaderBlocks& operator=(const TReaderBlocks&) = delete;

  // Walks the blocks from offset 24 to the end; the result is IsValid.
  bool ParseBlocks();
  // Adds the error and logs "SetError: name (msg)".
  void SetError(TReaderBlocksError error, const QString& msg);
  // True while only InvalidBlock and WrongBlockData were recorded.
  virtual bool IsValid() const;
  TReaderBlocksErrors Errors() const { return FErrors; }
  // Whether a block's size reached past the end of the stream: the file was cut short. It
  // changes nothing of the read, but what was read is not the whole document.
  bool RanPastEnd() const { return FRanPastEnd; }
  TStream* Stream() const { return FStream; }

protected:
  virtual void ProcessBlock(const TVMDBlockDescription5& block, TStream& payload) = 0;

  TStream* FStream;
  TReaderBlocksErrors FErrors;
  bool FRanPastEnd = false;
};

class TReaderBaseBlockProcessor {
public:
  virtual ~TReaderBaseBlockProcessor();
  // payload holds the block's bytes, positioned at their start.
  virtual void Process(const TVMDBlockDescription5& block, TStream& payload) = 0;
};

class TReaderBase : public TReaderBlocks {
public:
  TReaderBase(TStream* stream, TReaderBaseOptions options);
  ~TReaderBase() override;

  // The document, owned by the caller, or null; readResult tells whether the read succeeded.
  virtual std::unique_ptr<TDocumentData> ReadDocument(const QString& fileName, const QString& undoCaption,
                                                      int32_t historyCount, const QString& appName,
                                                      bool& readResult) = 0;

  void InitProgress(int32_t steps);
  void StepProgress();
  // True when OnValidateFont is not set.
  bool ValidateFont(QString& font, TLayerFontStyle& style) const;
  void AddMessage(TReaderBaseMessage message, const QString& text);
  // Whether a bitmap of that size and format may be made from the file: its raw size fits
  // the format's 32-bit fields and OnCheckBitmap agrees.
  bool CheckBitmap(int64_t width, int64_t height, TZTKColorFormat format) const;

  TReaderBaseOptions Options() const { return FOptions; }
  const TReaderMessages& Messages() const { return FMessages; }

  TReaderProgressEvent OnProgress;
  TReaderValidateFontEvent OnValidateFont;
  TReaderCheckBitmapEvent OnCheckBitmap;

protected:
  virtual void RegisterBlocks() = 0;
  void Register(uint32_t id, std::unique_ptr<TReaderBaseBlockProcessor> processor);
  // A block the program writes that a document does not need when read: skipped without the
  // warning an unknown block gets.
  void Skip(uint32_t id);
  // Registers the processors on first use.
  void EnsureBlocks();
  void ProcessBlock(const TVMDBlockDescription5& block, TStream& payload) override;

  TReaderBaseOptions FOptions;
  std::map<uint32_t, std::unique_ptr<TReaderBaseBlockProcessor>> FProcessor;
  std::set<uint32_t> FSkipped;
  TReaderMessages FMessages;
  int32_t FProgressSteps = 0;
  int32_t FProgressStep = 0;
};
