/*
 * Fills bitmaps and text lines of layers and selections that earlier blocks have already created.
 * Each processor checks the block size, reads the owner's id, looks the owner up and only then
 * reads the data into it. Nothing is created here, so the blocks that define layers and selections
 * have to come first. A missing owner or a differing format costs only that block, while pixel
 * data that can be neither read nor replaced by a default aborts the whole walk.
 */
#include "files/vmd/Core.VMD.Reader.DataBlocks.h"

#include "core/Core.Logging.h"
#include "core/Core.StreamHelper.h"
#include "document/Core.DocumentData.h"
#include "engine/ZTK.UpdateBracket.h"
#include "files/vmd/Core.VMD.Codes.h"
#include "files/vmd/Core.VMD.PixelData.h"

#include <memory>

void TReaderVersion5LayerDataBlock::Process(const TVMDBlockDescription5& block, TStream& payload) {
  if (!CheckSize(block, block.Size > 10))
    return;
  const TVMDPixelDataHeader header = TVMDPixelDataHeader::ReadFrom(payload);
  // No raw data means nothing to store; the bitmap keeps its present content and no error is
  // recorded.
  if (header.RawSize == 0)
    return;
  TPixelLayer* layer = FReader.LayerByID(header.Owner);
  if (!layer)
    return LayerNotFound(header.Owner);
  const TZTKColorFormat format = VMDDataFormatFromCode(header.Format);
  const bool impasto = format == TZTKColorFormat::Impasto8 || format == TZTKColorFormat::Impasto16;
  if (format == TZTKColorFormat::None) {
    TLog<TReaderVersion5>::Warning("Layer %d no data", int32_t(header.Owner));
    FReader.SetError(TReaderBlocksError::WrongBlockData, Name());
    return;
  }
  // The format code alone decides between the two bitmaps of a layer, as both kinds of data arrive
  // in the same block type.
  TZTKBitmap& target = impasto ? layer->Impasto() : layer->Pixel();
  // The bitmap got its size and format from the layer's own block and is not converted or resized
  // here, so the formats have to agree.
  if (target.ColorFormat() != format) {
    TLog<TReaderVersion5>::Info("Layer %d color format missmatch", int32_t(header.Owner));
    FReader.SetError(TReaderBlocksError::WrongBlockData, Name());
    return;
  }
  TVersion5WriterProgressEvent progress;
  // Impasto data leaves the event empty, so only pixel data moves the progress on.
  if (!impasto) {
    TReaderVersion5* reader = &FReader;
    progress = SliceProgressEvent(target.Height(), [reader] { reader->StepProgress(); });
  }
  if (ReadPixelData(payload, target, header.Compression, header.RowsPerRecord, progress))
    return;
  // After a failed read the layer is kept with default content and marked. Abort is left for the
  // case where even the fill fails.
  if (FillVMDDefault(target)) {
    MarkWarning(*layer);
    return;
  }
  TLog<TReaderVersion5>::Warning("Layer %d read error", int32_t(header.Owner));
  FReader.SetError(TReaderBlocksError::Abort, Name());
}

void TReaderVersion5SelectionDataBlock::Process(const TVMDBlockDescription5& block, TStream& payload) {
  if (!CheckSize(block, block.Size > 10))
    return;
  const TVMDPixelDataHeader header = TVMDPixelDataHeader::ReadFrom(payload);
  // The unsigned id is compared with INT32_MAX before the cast, so a large value such as
  // 0xFFFFFFFF finds no item instead of turning into index -1.
  TSelectionItem* item = header.Owner <= uint32_t(INT32_MAX) ? Document().Selections().Get(int32_t(header.Owner)) : nullptr;
  if (!item) {
    TLog<TReaderVersion5>::Warning("Selection %d not found", int32_t(header.Owner));
    FReader.SetError(TReaderBlocksError::WrongBlockData, Name());
    return;
  }
  if (item->Mask().ColorFormat() != VMDDataFormatFromCode(header.Format)) {
    TLog<TReaderVersion5>::Info("Selection %d color format missmatch", int32_t(header.Owner));
    FReader.SetError(TReaderBlocksError::WrongBlockData, Name());
    return;
  }
  if (ReadPixelData(payload, item->Mask(), header.Compression, header.RowsPerRecord, nullptr) ||
      FillVMDDefault(item->Mask()))
    return;
  TLog<TReaderVersion5>::Warning("Selection %d read error", int32_t(header.Owner));
  FReader.SetError(TReaderBlocksError::Abort, Name());
}

void TReaderVersion5TextDataBlock::Process(const TVMDBlockDescription5& block, TStream& payload) {
  if (!CheckSize(block, block.Size >= 6))
    return;
  TStreamHelper in(payload);
  const uint32_t id = in.ReadCardinal();
  const uint16_t count = in.ReadWord();
  auto* layer = dynamic_cast<TTextLayer*>(FindLayer(id, {TLayerStyle::Text}));
  if (!layer)
    return LayerNotFound(id);
  // All lines first: a count past the block keeps the lines the layer has.
  QStringList lines;
  if (!ReadAll(block, count, [&](uint32_t) { lines.append(in.ReadUnicodeString()); }))
    return;
  // Opened only once all the lines are read, so a damaged block returns without starting an
  // update.
  TZTKUpdateBracket update(layer->Pixel());
  layer->TextData() = lines;
}

void TReaderVersion5FontEngineBlock::Process(const TVMDBlockDescription5& block, TStream& payload) {
  if (!CheckSize(block, block.Size >= 9))
    return;
  // Only the first byte of the payload is used; the block walk steps over the rest.
  FReader.SetFontEngineVersion(TStreamHelper(payload).ReadByte());
}
