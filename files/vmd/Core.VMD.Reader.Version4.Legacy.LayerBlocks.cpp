/*
 * Rebuilds the layers from their blocks: the image data sets the compression and the active index,
 * a layer data block creates a layer, and further blocks give it pixels, impasto, a Unicode name
 * and a colour. Those further blocks carry no layer id and act on the document's active layer, so
 * the order of the blocks decides where their content lands. Layers flagged as grouped wait in
 * LayersToGroup until the next group block links them and empties the list.
 */
#include "files/vmd/Core.VMD.Reader.Version4.Legacy.LayerBlocks.h"

#include "core/Core.Logging.h"
#include "core/Core.StreamHelper.h"
#include "document/Core.DocumentData.h"
#include "engine/ZTK.UpdateBracket.h"
#include "files/vmd/Core.VMD.PixelData.h"
#include "files/vmd/Core.VMD.Reader.Version4.Legacy.Converter.h"
#include "files/vmd/Core.VMD.Reader.Version4.Legacy.Data.h"
#include "files/vmd/Core.VMD.Reader.Version5.h"

#include <algorithm>

namespace {
// The fixed sizes are larger than what is read: image data uses 9 of its 12 bytes, layer data 60
// of 61 and a group 57 of 58.
constexpr uint32_t ImageDataSize = 12;
constexpr uint32_t LayerDataSize = 61;
constexpr uint32_t LayerGroupSize = 58;
constexpr uint32_t NormalLayerHeadSize = 16;
constexpr uint32_t ImpastoLayerHeadSize = 8;
constexpr uint32_t WideNameSize = 100;

// The parameters are 64-bit so that left + width cannot overflow, even with a width read as an
// unsigned 32-bit number.
TFloatRect PlacedRectLegacy(int64_t left, int64_t top, int64_t width, int64_t height) {
  return {float(left), float(top), float(left + width), float(top + height)};
}

// After rows that could not all be read: a damaged run-length row keeps the rows before it,
// unreadable rows give the format's default. Either way the layer is marked, so that the
// damage is seen rather than saved over; a format without a default ends the read.
void FinishPixels(TReaderVersion4Legacy& reader, const QString& name, TPixelLayer& layer, TZTKBitmap& bitmap,
                         TLegacyPixelsResult result) {
  if (result == TLegacyPixelsResult::Read)
    return;
  if (result == TLegacyPixelsResult::Damaged) {
    TLog<TReaderVersion4Legacy>::Warning("Read error");
  } else if (!FillVMDDefault(bitmap)) {
    TLog<TReaderVersion4Legacy>::Warning("Read error");
    reader.SetError(TReaderBlocksError::Abort, name);
  }
  MarkWarning(layer);
}
}  // namespace

void TReaderVersion4LegacyImageDataBlock::Process(const TVMDBlockDescription5& block, TStream& payload) {
  // The later pixel blocks rely on the compression set here, so a wrong size adds Abort to the
  // InvalidBlock error.
  if (block.Size != ImageDataSize) {
    FReader.SetError(TReaderBlocksError::InvalidBlock, Name());
    FReader.SetError(TReaderBlocksError::Abort, Name());
    return;
  }
  TStreamHelper in(payload);
  const uint32_t count = in.ReadCardinal();
  FReader.SetActiveLayer(in.ReadInteger());
  FReader.SetCompression(in.ReadByte());
  // Plans 20 steps per layer. A count of 200000000 would give 4000000000, beyond 32 bits, and is
  // cut to INT32_MAX.
  FReader.InitProgress(int32_t(std::min<int64_t>(int64_t(count) * 20, INT32_MAX)));
}

void TReaderVersion4LegacyLayerDataBlock::Process(const TVMDBlockDescription5& block, TStream& payload) {
  if (!CheckSize(block, block.Size == LayerDataSize))
    return;
  TStreamHelper in(payload);
  const uint8_t style = in.ReadByte();
  const QString name = ReadLegacyText(payload, 51);
  const bool grouped = in.ReadByte() != 0;
  // Read just to move past it to the visibility flag.
  in.ReadByte();
  const bool visible = LegacyFlag(in.ReadByte());
  const int32_t opacity = LegacyOpacity(in.ReadByte());
  const TZTKBlendMode blendMode = LegacyBlendMode(in.ReadByte());
  const uint8_t lockPosition = in.ReadByte(), lockTransparency = in.ReadByte(), lockAll = in.ReadByte();
  TLayerAccess& layers = Document().Layer();
  bool created = false;
  // The first layer becomes the white background whatever style it states, and its opacity and
  // blend mode are not used.
  if (layers.Count() == 0)
    created = layers.NewBackground(name, TColorRGB8{255, 255, 255}, TLayerColor::Default());
  else if (style == 0)
    created = layers.NewPixel(name, 0, 0, TZTKColorFormat::RGBA8, TColorRGBA8{0, 0, 0, 0}, opacity,
                              TLayerColor::Default(), blendMode, false, -1);
  else if (style == 1)
    created = layers.NewText(name, opacity, TLayerColor::Default(), blendMode, false, -1);
  else
    TLog<TReaderVersion4Legacy>::Warning("Unsupported layer style %d", int32_t(style));
  // When nothing was created, Active() could still return the previous layer, and the settings
  // below would land on it.
  TPixelLayer* layer = created ? layers.Active() : nullptr;
  if (!layer || layer->Style() == TLayerStyle::Group)
    return LayerNotFound();
  layer->SetVisible(visible);
  // The background keeps the locks it was made with.
  if (layer->Pixel().ColorFormat() != TZTKColorFormat::RGB8)
    layer->SetLocking(LegacyLocking(lockPosition, lockTransparency, lockAll));
  // The list holds plain pointers to layers of the document; the next group block uses them.
  if (grouped)
    FReader.LayersToGroup().push_back(layer);
}

void TReaderVersion4LegacyLayerGroupBlock::Process(const TVMDBlockDescription5& block, TStream& payload) {
  if (!CheckSize(block, block.Size == LayerGroupSize))
    return;
  TStreamHelper in(payload);
  in.ReadCardinal();
  const QString name = ReadLegacyText(payload, 51);
  // Zero means expanded here, while the visibility after it needs 0xFF.
  const bool expanded = in.ReadByte() == 0;
  const bool visible = LegacyFlag(in.ReadByte());
  TLayerAccess& layers = Document().Layer();
  layers.NewGroup(name, TLayerColor::Default(), false, -1);
  auto* group = dynamic_cast<TGroupLayer*>(layers.Active());
  auto& pending = FReader.LayersToGroup();
  // Links from the last layer read to the first: pending A, B, C are linked as C, B, A.
  for (auto it = pending.rbegin(); group && it != pending.rend(); ++it)
    group->LinkLayer(*it, false);
  // Emptied even when no group could be made, so that these layers do not end up in a later group.
  pending.clear();
  if (group) {
    group->SetVisible(visible);
    group->SetExpanded(expanded);
  } else {
    LayerNotFound();
  }
  FReader.StepProgressToNextSlice();
}

void TReaderVersion4LegacyNormalLayerBlock::Process(const TVMDBlockDescription5& block, TStream& payload) {
  if (!CheckSize(block, block.Size >= NormalLayerHeadSize))
    return;
  TStreamHelper in(payload);
  const int32_t top = in.ReadInteger();
  const int32_t left = in.ReadInteger();
  const uint32_t height = in.ReadCardinal();
  const uint32_t width = in.ReadCardinal();
  TPixelLayer* layer = Document().Layer().Active();
  // A text layer is turned away too, as its pixels come from rendering its lines.
  if (!layer || layer->Style() != TLayerStyle::Pixel)
    return LayerNotFound();
  TZTKBitmap& bitmap = layer->Pixel();
  TZTKUpdateBracket update(bitmap);
  const TZTKColorFormat format = bitmap.ColorFormat();
  // The sizes are unsigned, so zero is the one empty case, and CheckBitmap has to accept them
  // before they are cast to int32_t.
  if (width != 0 && height != 0 && FReader.CheckBitmap(width, height, format)) {
    bitmap.SetSize(int32_t(width), int32_t(height), format);
    // Placed before the rows are read, so even a layer with damaged rows has its right size and
    // position.
    layer->SetLocation(PlacedRectLegacy(left, top, width, height));
    TReaderVersion4Legacy* reader = &FReader;
    const TLegacyRowProgress progress = SliceProgressEvent(int32_t(height), [reader] { reader->StepProgress(); });
    FinishPixels(FReader, Name(), *layer, bitmap, ReadLayerPixels(payload, bitmap, FReader.Compression(), progress));
    return;
  }
  // Reached with an empty or a refused size. An empty one is no error; both get a bitmap of the
  // document's size at the origin and a marked layer.
  if (width != 0 && height != 0) {
    TLog<TReaderVersion4Legacy>::Warning("Layer bitmap of %u x %u refused", width, height);
    FReader.SetError(TReaderBlocksError::WrongBlockData, Name());
  }
  bitmap.SetSize(Document().Width(), Document().Height(), format);
  layer->SetLocation(PlacedRectLegacy(0, 0, Document().Width(), Document().Height()));
  MarkWarning(*layer);
}

void TReaderVersion4LegacyImpastoLayerBlock::Process(const TVMDBlockDescription5& block, TStream& payload) {
  if (!CheckSize(block, block.Size >= ImpastoLayerHeadSize))
    return;
  TStreamHelper in(payload);
  const int32_t width = in.ReadInteger();
  const int32_t height = in.ReadInteger();
  TPixelLayer* layer = Document().Layer().Active();
  if (!layer)
    return LayerNotFound();
  TZTKUpdateBracket layerUpdate(*layer);
  TZTKUpdateBracket pixelUpdate(layer->Pixel());
  // An impasto bitmap the layer already has is kept, and an empty size adds none; neither counts
  // as an error.
  if (width <= 0 || height <= 0 || layer->HasImpasto())
    return;
  // The format is asked of the layer because its impasto bitmap does not exist yet; a refusal here
  // leaves the layer without one.
  if (!FReader.CheckBitmap(width, height, layer->GetImpastoFormat())) {
    TLog<TReaderVersion4Legacy>::Warning("Impasto bitmap of %d x %d refused", width, height);
    FReader.SetError(TReaderBlocksError::WrongBlockData, Name());
    return;
  }
  layer->AddImpasto();
  TZTKBitmap& impasto = layer->Impasto();
  impasto.SetSize(width, height, impasto.ColorFormat());
  // Passes no row callback, so impasto rows do not move the progress.
  FinishPixels(FReader, Name(), *layer, impasto, ReadLayerPixels(payload, impasto, FReader.Compression(), {}));
}

void TReaderVersion4LegacyLayerWideNameBlock::Process(const TVMDBlockDescription5& block, TStream& payload) {
  if (!CheckSize(block, block.Size == WideNameSize))
    return;
  TPixelLayer* layer = Document().Layer().Active();
  if (!layer)
    return LayerNotFound();
  // Replaces the 8-bit name the layer was created with.
  layer->SetName(TStreamHelper(payload).ReadFixedUnicodeString(50));
}

void TReaderVersion4LegacyLayerColorBlock::Process(const TVMDBlockDescription5& block, TStream& payload) {
  if (!CheckSize(block, block.Size == 3))
    return;
  TStreamHelper in(payload);
  // Stored blue first, while Create takes red first.
  const uint8_t b = in.ReadByte(), g = in.ReadByte(), r = in.ReadByte();
  TPixelLayer* layer = Document().Layer().Active();
  if (!layer)
    return LayerNotFound();
  layer->SetColor(TLayerColor::Create(r, g, b));
}
