/*
 * Saves a document as a header followed by blocks, each produced by a processor object that
 * reaches the stream and the document through its writer. WriteDocument builds the processors on
 * first use, measures memory, writes the header, numbers the layers, then runs the property list
 * and after it the data list. Progress items counted during the property phase set the range for
 * the data phase. Derived writers change the format by overriding the virtual steps.
 */
#include "files/vmd/Core.VMD.Writer.Version5.h"

#include "core/Core.StreamHelper.h"
#include "document/Core.DocumentData.h"
#include "files/vmd/Core.VMD.Block.h"
#include "files/vmd/Core.VMD.EventBlocks.h"
#include "files/vmd/Core.VMD.Format.h"
#include "files/vmd/Core.VMD.Writer.DataBlocks.h"
#include "files/vmd/Core.VMD.Writer.DocumentBlocks.h"
#include "files/vmd/Core.VMD.Writer.LayerBlocks.h"

#include <memory>

TWriterVersion5BlockProcessor::~TWriterVersion5BlockProcessor() = default;

TStream& TWriterVersion5BaseBlock::Stream() const { return *FWriter.Stream(); }

TDocumentData& TWriterVersion5BaseBlock::Document() const { return *FWriter.Document(); }

void TWriterVersion5BaseBlock::WriteBlock(uint32_t id, const QByteArray& payload) { WriteBlock(id, payload, 0); }

// The sum is formed in 64 bits and tested before anything is written, so a block that is too large
// leaves no descriptor behind. With a payload of 12 bytes and an extraSize of 100 the descriptor
// says 112, and the caller must write the other 100 next.
void TWriterVersion5BaseBlock::WriteBlock(uint32_t id, const QByteArray& payload, int64_t extraSize) {
  const int64_t size = int64_t(payload.size()) + extraSize;
  if (size > VMDMaxBlockSize)
    throw EVMDSizeError(QStringLiteral("Block %1 is too large for a VMD file").arg(id));
  WriteVMDBlockDescriptor(Stream(), id, uint32_t(size));
  Stream().WriteBuffer(payload.constData(), payload.size());
}

TVersion5WriterProgressEvent TWriterVersion5DataBaseBlock::GetDataProgressEvent(int32_t n) {
  // The event captures the writer and not this block, so it depends only on the writer staying
  // alive.
  TWriterVersion5* writer = &FWriter;
  return SliceProgressEvent(n, [writer] { writer->StepProgress(); });
}

TWriterVersion5::TWriterVersion5(TStream* stream, TWriterBaseOptions options) : TWriterBase(stream, options) {}

TWriterVersion5::~TWriterVersion5() = default;

void TWriterVersion5::CreateProcessors() {
  auto& p = FPropertyProcessor;
  p.push_back(std::make_unique<TWriterVersion5CreatorIDBlock>(*this));
  p.push_back(std::make_unique<TWriterVersion5ThumbnailBlock>(*this));
  p.push_back(std::make_unique<TWriterVersion5DocLayerInfoBlock>(*this));
  p.push_back(std::make_unique<TWriterVersion5LayerPropsBlock>(*this));
  p.push_back(std::make_unique<TWriterVersion5GuidesBlock>(*this));
  p.push_back(std::make_unique<TWriterVersion5ImpastoPropsBlock>(*this));
  p.push_back(std::make_unique<TWriterVersion5SelectionPropsBlock>(*this));
  p.push_back(std::make_unique<TWriterVersion5PrintPropsBlock>(*this));
  p.push_back(std::make_unique<TWriterVersion5ImagePropsBlock>(*this));
  p.push_back(std::make_unique<TWriterVersion5EventVersionExBlock>(*this));
  p.push_back(std::make_unique<TWriterVersion5ExifPropsBlock>(*this));
  p.push_back(std::make_unique<TWriterVersion5PerspectiveGridPropsBlock>(*this));
  p.push_back(std::make_unique<TWriterVersion5MirrorPaintingPropsBlock>(*this));
  p.push_back(std::make_unique<TWriterVersion5FontEngineBlock>(*this));
  auto& d = FDataProcessor;
  d.push_back(std::make_unique<TWriterVersion5TextDataBlock>(*this));
  d.push_back(std::make_unique<TWriterVersion5LayerDataBlock>(*this));
  d.push_back(std::make_unique<TWriterVersion5SelectionDataBlock>(*this));
  d.push_back(std::make_unique<TWriterVersion5EventDataExBlock>(*this));
  d.push_back(std::make_unique<TWriterVersion5ImageDataBlock>(*this));
}

bool TWriterVersion5::WriteDocument(TDocumentData* document) {
  FDocument = document;
  if (!FDocument) {
    SetError(TWriterBaseError::InvalidDocument, QStringLiteral("TWriterVersion5"));
    return false;
  }
  // Not done in the constructor, where the override of a derived class would not be called. A
  // later document reuses the same processors.
  if (FPropertyProcessor.empty() && FDataProcessor.empty())
    CreateProcessors();
  // Needed before the header, since a derived WriteHeader may choose its format by it.
  FHasLowMemory = CheckLowMemory();
  if (!WriteHeader()) {
    SetError(TWriterBaseError::BlockError, QStringLiteral("TWriterVersion5"));
    return false;
  }
  // Ids are indices from 0, so the third layer gets 2. The map is keyed by address and must be
  // filled before the blocks run and ask for ids.
  FLayerIDMapping.clear();
  for (int32_t i = 0; i < FDocument->Layer().Count(); ++i)
    FLayerIDMapping[FDocument->Layer().GetLayer(i)] = uint32_t(i);
  // When a property block fails, the data blocks are not started.
  const bool ok = WritePropertyBlocks() && WriteDataBlocks();
  if (!ok)
    SetError(TWriterBaseError::BlockError, QStringLiteral("TWriterVersion5"));
  return ok;
}

uint32_t TWriterVersion5::LayerID(const TPixelLayer* layer) const {
  const auto it = FLayerIDMapping.find(layer);
  return it == FLayerIDMapping.end() ? VMDNoLayer : it->second;
}

bool TWriterVersion5::RunAll(const std::vector<std::unique_ptr<TWriterVersion5BlockProcessor>>& processors) {
  // An empty list counts as a failure. Process stands left of && so that it runs even after one:
  // true, false, true still runs all three processors and gives false.
  bool ok = !processors.empty();
  for (const auto& processor : processors)
    ok = processor->Process() && ok;
  return ok;
}

bool TWriterVersion5::WritePropertyBlocks() { return RunAll(FPropertyProcessor); }

bool TWriterVersion5::WriteDataBlocks() {
  // An item is worth 20 steps, matching the twentieths in which GetDataProgressEvent advances; 3
  // items give a range of 60.
  InitProgress(FProgressItems * 20);
  return RunAll(FDataProcessor);
}

bool TWriterVersion5::WriteHeader() {
  if (!FDocument || !FStream)
    return false;
  TVMDFileHeader5 header;
  header.DocumentWidth = uint32_t(FDocument->Width());
  header.DocumentHeight = uint32_t(FDocument->Height());
  header.Resolution = uint32_t(FDocument->Dpi());
  header.ColorMode = FDocument->Mode() == TZTKColorMode::RGB16 ? VMDColorMode16Bit : VMDColorMode8Bit;
  header.WriteTo(*FStream);
  return true;
}

bool TWriterVersion5::CheckLowMemory() const {
  if (!CheckMemory(TWriterBaseMemory::Physical, 65536))
    return true;
  if (!FDocument)
    return false;
  // Bytes per pixel, with 0 for other modes. A 4000 by 3000 RGB8 document asks for 36000000 bytes
  // and an RGB16 one for twice that; the product is formed in 64 bits.
  const int64_t perPixel = FDocument->Mode() == TZTKColorMode::RGB8    ? 3
                           : FDocument->Mode() == TZTKColorMode::RGB16 ? 6
                                                                       : 0;
  return !CheckMemory(TWriterBaseMemory::Virtual, int64_t(FDocument->Width()) * FDocument->Height() * perPixel);
}

// Cutting at 255 leaves at least one zero unit at the end of the field: a text of 300 units keeps
// its first 255.
void WriteVMDFixedText(TStreamHelper& out, const QString& text) { out.WriteFixedUnicodeString(text.left(255), 256); }
