#include "files/vmd/Core.VMD.Writer.DataBlocks.h"

#include "core/Core.Logging.h"
#include "core/Core.MemoryStream.h"
#include "core/Core.StreamHelper.h"
#include "document/Core.DocumentData.Renderer.h"
#include "document/Core.DocumentData.h"
#include "engine/ZTK.BitmapHelper.h"
#include "files/vmd/Core.VMD.Block.h"
#include "files/vmd/Core.VMD.Format.h"

#include <algorithm>

namespace {
// The owner id of the flattened composite.
constexpr uint32_t CompositeOwner = 0xFFFFFFFE;
}  // namespace

bool TWriterVersion5FontEngineBlock::Process() {
  if (Document().Layer().Count(TLayerCountType::TextLayer) == 0)
    return true;
  TMemoryStream payload;
  TStreamHelper out(payload);
  out.WriteByte(2);
  out.WriteCardinal(0);
  out.WriteCardinal(0);
  WriteBlock(VMDBlock::FontEngine, payload.Bytes());
  return true;
}

bool TWriterVersion5TextDataBlock::Process() {
  bool ok = true;
  for (int32_t i = 0; i < Document().Layer().Count(); ++i) {
    const TPixelLayer* layer = Document().Layer().GetLayer(i);
    if (!layer || layer->Style() != TLayerStyle::Text)
      continue;
    const QStringList& lines = static_cast<const TTextLayer*>(layer)->TextData();
    TVMDBlockWriter block(Stream(), VMDBlock::TextData);
    try {
      TStreamHelper out(Stream());
      const int32_t count = std::min<int32_t>(int32_t(lines.size()), 65535);
      out.WriteCardinal(FWriter.LayerID(layer));
      out.WriteWord(uint16_t(count));
      // A line field holds 65535 code units; a longer line keeps that many.
      for (int32_t k = 0; k < count; ++k)
        out.WriteUnicodeString(lines[k].left(MaxCountedStringLength));
      block.Finish();
    } catch (const std::exception& e) {
      TLog<TWriterVersion5TextDataBlock>::Error(e, "Failed to write text data");
      block.Rewind();
      ok = false;
    }
  }
  return ok;
}

bool TWriterVersion5LayerDataBlock::Process() {
  const bool compression = FWriter.Options().Contains(TWriterBaseOption::Compression);
  bool ok = true;
  for (int32_t i = 0; i < Document().Layer().Count(); ++i) {
    TPixelLayer* layer = Document().Layer().GetLayer(i);
    if (!layer || layer->Style() == TLayerStyle::Group)
      continue;
    const uint32_t id = FWriter.LayerID(layer);
    ok = TVersion5WriterData::WritePixelData(Stream(), VMDBlock::LayerData, id, layer->Pixel(), compression,
                                             GetDataProgressEvent(layer->Pixel().Height())) && ok;
    if (layer->HasImpasto())
      ok = TVersion5WriterData::WritePixelData(Stream(), VMDBlock::LayerData, id, layer->Impasto(), compression,
                                               GetDataProgressEvent(layer->Impasto().Height())) && ok;
  }
  return ok;
}

bool TWriterVersion5SelectionDataBlock::Process() {
  const bool compression = FWriter.Options().Contains(TWriterBaseOption::Compression);
  bool ok = true;
  for (int32_t i = 0; i < Document().Selections().Count(); ++i) {
    TSelectionItem* item = Document().Selections().Get(i);
    ok = TVersion5WriterData::WritePixelData(Stream(), VMDBlock::SelectionData, uint32_t(i), item->Mask(), compression,
                                             GetDataProgressEvent(item->Mask().Height())) && ok;
  }
  return ok;
}

bool TWriterVersion5ImageDataBlock::Process() {
  if (!FWriter.Options().Contains(TWriterBaseOption::Image) || FWriter.HasLowMemory())
    return true;
  TZTKBitmap composite;
  composite.SetFillColor({ZTKChannel16Full, ZTKChannel16Full, ZTKChannel16Full, ZTKChannel16Full});
  composite.SetSize(Document().Width(), Document().Height(), TZTKColorFormat::RGB8);
  TDocumentDataRenderer(Document()).RenderTo(composite, TRenderOptions::AutoImpasto, 255);
  return TVersion5WriterData::WritePixelData(Stream(), VMDBlock::ImageData, CompositeOwner, composite,
                                             FWriter.Options().Contains(TWriterBaseOption::Compression),
                                             GetDataProgressEvent(composite.Height()));
}
