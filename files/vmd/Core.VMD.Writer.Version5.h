#pragma once
// The version-5 writer: the header, then the property blocks (the document, its layers and
// settings) and the data blocks (pixels, text lines), each written by a small processor
// class in a fixed order, which is the order of the blocks in the file.

#include "files/vmd/Core.VMD.PixelData.h"
#include "files/vmd/Core.VMD.Writer.Base.h"

#include <QByteArray>

#include <memory>
#include <unordered_map>
#include <vector>

class TPixelLayer;
class TStreamHelper;
class TWriterVersion5;

class TWriterVersion5BlockProcessor {
public:
  explicit TWriterVersion5BlockProcessor(TWriterVersion5& writer) : FWriter(writer) {}
  virtual ~TWriterVersion5BlockProcessor();
  // False when the block could not be written; the other blocks are still written.
  virtual bool Process() = 0;

protected:
  TWriterVersion5& FWriter;
};

class TWriterVersion5BaseBlock : public TWriterVersion5BlockProcessor {
public:
  using TWriterVersion5BlockProcessor::TWriterVersion5BlockProcessor;

protected:
  TStream& Stream() const;
  TDocumentData& Document() const;
  // The descriptor with Size = payload size, then the payload.
  void WriteBlock(uint32_t id, const QByteArray& payload);
  // The descriptor with Size = payload size + extraSize, then the payload; the caller writes
  // the extraSize bytes that follow.
  void WriteBlock(uint32_t id, const QByteArray& payload, int64_t extraSize);
};

class TWriterVersion5DataBaseBlock : public TWriterVersion5BaseBlock {
public:
  using TWriterVersion5BaseBlock::TWriterVersion5BaseBlock;

protected:
  // Counts its calls and steps the writer's progress every n div 20 of them.
  TVersion5WriterProgressEvent GetDataProgressEvent(int32_t n);
};

class TWriterVersion5 : public TWriterBase {
public:
  TWriterVersion5(TStream* stream, TWriterBaseOptions options);
  ~TWriterVersion5() override;

  bool WriteDocument(TDocumentData* document) override;

  void AddProgressItem() { ++FProgressItems; }
  int32_t ProgressItems() const { return FProgressItems; }
  TDocumentData* Document() const { return FDocument; }
  bool HasLowMemory() const { return FHasLowMemory; }
  // The layer's index in the document, or 0xFFFFFFFF for none.
  uint32_t LayerID(const TPixelLayer* layer) const;

protected:
  virtual void CreateProcessors();
  virtual bool WritePropertyBlocks();
  virtual bool WriteDataBlocks();
  virtual bool WriteHeader();
  bool CheckLowMemory() const;

  std::vector<std::unique_ptr<TWriterVersion5BlockProcessor>> FPropertyProcessor;
  std::vector<std::unique_ptr<TWriterVersion5BlockProcessor>> FDataProcessor;

private:
  static bool RunAll(const std::vector<std::unique_ptr<TWriterVersion5BlockProcessor>>& processors);

  std::unordered_map<const TPixelLayer*, uint32_t> FLayerIDMapping;
  TDocumentData* FDocument = nullptr;
  bool FHasLowMemory = false;
  int32_t FProgressItems = 0;
};

// A fixed text field: at most 255 UTF-16 code units, zero-filled to 512 bytes.
void WriteVMDFixedText(TStreamHelper& out, const QString& text);
