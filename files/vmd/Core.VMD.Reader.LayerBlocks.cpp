/*
 * Builds the layers of a document from their blocks. The info block sets the active layer and
 * progress and clears the id table, then each general block creates one layer and maps its file id
 * to it. The blocks that follow look the layer up by that id and add colour, bitmap, impasto, text
 * or group state, so the general block has to come before them. Layers that belong to a group wait
 * in LayersToGroup until the group's own block arrives and links them.
 */
#include "files/vmd/Core.VMD.Reader.LayerBlocks.h"

#include "core/Core.Logging.h"
#include "core/Core.StreamHelper.h"
#include "document/Core.DocumentData.h"
#include "files/vmd/Core.VMD.Codes.h"

#include <algorithm>

namespace {
constexpr uint32_t GeneralLayerSize = 527;
// A minimum, since the text lines follow the fixed fields; GeneralLayerSize in contrast is matched
// exactly.
constexpr uint32_t TextLayerSize = 541;
// The id (4), four option bytes, tracking and leading (4 each), alignment (1) and displacement (4)
// make 21 bytes.
constexpr uint32_t TextLayerExSize = 21;

// Width and height come as 64-bit values, so left + width is summed without overflow before it is
// turned into a float.
TFloatRect PlacedRect(int32_t left, int32_t top, int64_t width, int64_t height) {
  return {float(left), float(top), float(left + width), float(top + height)};
}
}  // namespace

void TReaderVersion5DocLayerInfoBlock::Process(const TVMDBlockDescription5& block, TStream& payload) {
  // InvalidBlock alone would let the walk go on. Without this block the id table and progress are
  // not set up, so Abort is added to end the walk.
  if (block.Size != 8) {
    FReader.SetError(TReaderBlocksError::InvalidBlock, Name());
    FReader.SetError(TReaderBlocksError::Abort, Name());
    return;
  }
  TStreamHelper in(payload);
  const uint32_t count = in.ReadCardinal();
  FReader.SetActiveLayer(int32_t(in.ReadCardinal()));
  // Twenty steps are planned per layer, so 3 layers give 60. The product is made in 64 bits and
  // capped: 200000000 layers would give 4000000000, which becomes 2147483647.
  FReader.InitProgress(int32_t(std::min<int64_t>(int64_t(count) * 20, INT32_MAX)));
  FReader.ClearLayerIDs();
}

void TReaderVersion5GeneralLayerBlock::Process(const TVMDBlockDescription5& block, TStream& payload) {
  if (!CheckSize(block, block.Size == GeneralLayerSize))
    return;
  TStreamHelper in(payload);
  const uint8_t kind = in.ReadByte();
  const uint32_t id = in.ReadCardinal();
  const uint32_t groupID = in.ReadCardinal();
  const QString name = ReadVMDFixedText(payload);
  const uint32_t flags = in.ReadCardinal();
  const int32_t opacity = VMDOpacityFromByte(in.ReadByte());
  const TZTKBlendMode blendMode = VMDBlendModeFromCode(in.ReadByte());
  TLayerAccess& layers = Document().Layer();
  TPixelLayer* layer = nullptr;
  switch (kind) {
  case VMDLayerKind::Background:
    layers.NewBackground(name, TColorRGB8{255, 255, 255}, TLayerColor::Default());
    // The background is fetched as layer 0, whereas the other kinds are fetched as the active
    // layer right after they are created.
    layer = layers.GetLayer(0);
    break;
  case VMDLayerKind::Pixel:
    layers.NewPixel(name, 0, 0, Document().ToColorFormat(TZTKColorFormat::RGBA8), TColorRGBA8{0, 0, 0, 0}, opacity,
                    TLayerColor::Default(), blendMode, false, -1);
    layer = layers.Active();
    break;
  case VMDLayerKind::Text:
    layers.NewText(name, opacity, TLayerColor::Default(), blendMode, false, -1);
    layer = layers.Active();
    break;
  case VMDLayerKind::Group: {
    layers.NewGroup(name, TLayerColor::Default(), false, -1);
    layer = layers.Active();
    auto* group = dynamic_cast<TGroupLayer*>(layer);
    // Takes every layer still waiting, whatever group id it was stored with: that id is only
    // compared with VMDNoLayer. Layers waiting as A, B, C are linked as C, B, A, and the list is
    // emptied so that the next group starts afresh.
    auto& pending = FReader.LayersToGroup();
    for (auto it = pending.rbegin(); group && it != pending.rend(); ++it)
      group->LinkLayer(*it, false);
    pending.clear();
    break;
  }
  default:
    TLog<TReaderVersion5>::Warning("Unsupported layer style %d", int32_t(kind));
  }
  // Done for an unsupported kind as well, with a null layer, before the error is reported.
  FReader.MapLayerID(id, layer);
  if (!layer) {
    LayerNotFound(id);
    return;
  }
  layer->SetVisible((flags & VMDLayerFlag::Visible) != 0);
  // A group takes only its visibility from the flags. It gets no locks and does not join the
  // waiting list, so it is not linked into another group here.
  if (kind == VMDLayerKind::Group)
    return;
  if (groupID != VMDNoLayer)
    FReader.LayersToGroup().push_back(layer);
  // The lock flags of a background are ignored.
  if (kind != VMDLayerKind::Background) {
    TLayerLocking locking;
    if (flags & VMDLayerFlag::LockPosition)
      locking.Include(TLayerLock::Position);
    if (flags & VMDLayerFlag::LockTransparency)
      locking.Include(TLayerLock::Transparency);
    if (flags & VMDLayerFlag::LockAll)
      locking.Include(TLayerLock::All);
    layer->SetLocking(locking);
  }
}

void TReaderVersion5LayerColorBlock::Process(const TVMDBlockDescription5& block, TStream& payload) {
  if (!CheckSize(block, block.Size == 7))
    return;
  TStreamHelper in(payload);
  const uint32_t id = in.ReadCardinal();
  const uint8_t r = in.ReadByte(), g = in.ReadByte(), b = in.ReadByte();
  TPixelLayer* layer = FReader.LayerByID(id);
  if (!layer)
    return LayerNotFound(id);
  layer->SetColor(TLayerColor::Create(r, g, b));
}

void TReaderVersion5BitmapLayerBlock::Process(const TVMDBlockDescription5& block, TStream& payload) {
  if (!CheckSize(block, block.Size == 22))
    return;
  TStreamHelper in(payload);
  const uint32_t id = in.ReadCardinal();
  // Top is stored before left, here and in the other layer and selection records.
  const int32_t top = in.ReadInteger();
  const int32_t left = in.ReadInteger();
  const uint32_t width = in.ReadCardinal();
  const uint32_t height = in.ReadCardinal();
  const TZTKColorFormat format = VMDLayerFormatFromCode(in.ReadByte());
  const bool impasto = in.ReadByte() != 0;
  TPixelLayer* layer = FindLayer(id, {TLayerStyle::Pixel});
  if (!layer)
    return LayerNotFound(id);
  // A format of the other channel depth would be composited with the wrong routines.
  const bool usable = ColorModeOf(format) == Document().Mode() && FReader.CheckBitmap(width, height, format);
  // A size of zero and a refused bitmap both end in the fallback below, but only the refusal is
  // reported.
  if (width != 0 && height != 0 && usable) {
    layer->SetSize(int32_t(width), int32_t(height), format, {});
    if (impasto)
      layer->AddImpasto();
    layer->SetLocation(PlacedRect(left, top, width, height));
    return;
  }
  if (width != 0 && height != 0)
    Refused(QStringLiteral("Layer %1 bitmap").arg(id), width, height);
  // The fallback spans the whole document in the format the layer already has, so the layer stays
  // usable and carries a warning.
  layer->SetSize(Document().Width(), Document().Height(), layer->Pixel().ColorFormat(), {});
  layer->SetLocation(PlacedRect(0, 0, Document().Width(), Document().Height()));
  MarkWarning(*layer);
}

void TReaderVersion5ImpastoLayerBlock::Process(const TVMDBlockDescription5& block, TStream& payload) {
  if (!CheckSize(block, block.Size == 20))
    return;
  TStreamHelper in(payload);
  const uint32_t id = in.ReadCardinal();
  // Two integers are stepped over to reach the width; their values are not used.
  in.ReadInteger();
  in.ReadInteger();
  const uint32_t width = in.ReadCardinal();
  const uint32_t height = in.ReadCardinal();
  // Text layers keep impasto too: the writer stores it for them.
  TPixelLayer* layer = FindLayer(id, {TLayerStyle::Pixel, TLayerStyle::Text});
  if (!layer)
    return LayerNotFound(id);
  if (width == 0 || height == 0)
    return;
  // The block carries no format, so the layer names the one its impasto must have. The data block
  // later compares its own format with this bitmap's.
  const TZTKColorFormat format = layer->GetImpastoFormat();
  if (!FReader.CheckBitmap(width, height, format))
    return Refused(QStringLiteral("Layer %1 impasto").arg(id), width, height);
  if (!layer->HasImpasto())
    layer->AddImpasto();
  // Impasto that already has the stored size and format is left as it is; otherwise it is resized
  // and a warning is logged.
  if (layer->Impasto().Width() != int32_t(width) || layer->Impasto().Height() != int32_t(height) ||
      layer->Impasto().ColorFormat() != format) {
    layer->Impasto().SetSize(int32_t(width), int32_t(height), format);
    TLog<TReaderVersion5>::Warning("Invalid impasto layer size");
  }
}

void TReaderVersion5TextLayerBlock::Process(const TVMDBlockDescription5& block, TStream& payload) {
  if (!CheckSize(block, block.Size >= TextLayerSize))
    return;
  TStreamHelper in(payload);
  const uint32_t id = in.ReadCardinal();
  const int32_t top = in.ReadInteger();
  const int32_t left = in.ReadInteger();
  const uint32_t width = in.ReadCardinal();
  const uint32_t height = in.ReadCardinal();
  QString fontName = ReadVMDFixedText(payload);
  const int16_t fontSize = int16_t(in.ReadWord());
  TLayerFontStyle fontStyle = VMDFontStyleFromCode(in.ReadByte());
  const bool antiAlias = in.ReadByte() != 0;
  const uint8_t r = in.ReadByte(), g = in.ReadByte(), b = in.ReadByte();
  const uint16_t count = in.ReadWord();
  auto* layer = dynamic_cast<TTextLayer*>(FindLayer(id, {TLayerStyle::Text}));
  if (!layer)
    return LayerNotFound(id);
  // The lines are read before the layer changes: a count past the block is damage, not
  // a reason to read the blocks that follow.
  QStringList lines;
  if (!ReadAll(block, count, [&](uint32_t) { lines.append(ReadVMDFixedText(payload)); }))
    return;
  const TZTKColorFormat format = Document().ToColorFormat(TZTKColorFormat::RGBA8);
  if (FReader.CheckBitmap(width, height, format)) {
    layer->SetSize(int32_t(width), int32_t(height), format, {});
    layer->SetLocation(PlacedRect(left, top, width, height));
  } else {
    Refused(QStringLiteral("Layer %1 bitmap").arg(id), width, height);
    // A refused bitmap keeps the text at its stored corner with an empty rectangle; the font and
    // lines below are still applied.
    layer->SetLocation(PlacedRect(left, top, 0, 0));
  }
  layer->SetFontSize(fontSize);
  // The message names the font the file asked for, not the one that replaces it.
  const QString requested = fontName;
  // May replace both the name and the style, so the setters have to come after it.
  const bool present = FReader.ValidateFont(fontName, fontStyle);
  layer->SetFontName(fontName);
  layer->SetFontStyle(fontStyle);
  layer->SetFontOptions(antiAlias ? TLayerFontOptions{TLayerFontOption::AntiAlias} : TLayerFontOptions{});
  layer->SetFontColor(TColorRGB8{b, g, r});
  layer->TextData() = lines;
  if (!present) {
    MarkWarning(*layer);
    FReader.AddMessage(TReaderBaseMessage::MissingFont, requested);
  }
}

void TReaderVersion5TextLayerExBlock::Process(const TVMDBlockDescription5& block, TStream& payload) {
  if (!FReader.Options().Contains(TReaderBaseOption::TextEx) || !CheckSize(block, block.Size >= 6))
    return;
  // Zeroed first, so a block that ends early gives 0 for the bytes it lacks.
  uint8_t bytes[TextLayerExSize] = {};
  const int64_t size = std::min<int64_t>(block.Size, TextLayerExSize);
  payload.ReadBuffer(bytes, size);
  // Assembles four bytes, lowest first: 10 02 00 00 in hex gives 0x210, which is 528.
  const auto cardinal = [&](int at) {
    return uint32_t(bytes[at]) | uint32_t(bytes[at + 1]) << 8 | uint32_t(bytes[at + 2]) << 16 |
           uint32_t(bytes[at + 3]) << 24;
  };
  const uint32_t id = cardinal(0);
  auto* layer = dynamic_cast<TTextLayer*>(FindLayer(id, {TLayerStyle::Text}));
  if (!layer)
    return LayerNotFound(id);
  // Starts from the options the layer has, so the anti-alias choice made by the text layer block
  // survives. That block replaces the whole set and therefore has to come first.
  TLayerFontOptions options = layer->FontOptions();
  const auto set = [&](TLayerFontOption option, uint8_t value) {
    if (value != 0)
      options.Include(option);
    else
      options.Exclude(option);
  };
  set(TLayerFontOption::StrikeOut, bytes[4]);
  set(TLayerFontOption::Underline, bytes[5]);
  // A block of exactly 6 bytes holds just the id, strike-out and underline; the layer then keeps
  // its kerning, spacing, alignment and displacement.
  if (size > 6) {
    set(TLayerFontOption::Kerning, bytes[6]);
    set(TLayerFontOption::AllCaps, bytes[7]);
    layer->SetFontTracking(int32_t(cardinal(8)));
    layer->SetFontLeading(int32_t(cardinal(12)));
    layer->SetTextAlignment(VMDTextAlignmentFromCode(bytes[16]));
    layer->SetDisplacement(int32_t(cardinal(17)));
  }
  layer->SetFontOptions(options);
}

void TReaderVersion5GroupLayerBlock::Process(const TVMDBlockDescription5& block, TStream& payload) {
  if (!CheckSize(block, block.Size == 6))
    return;
  TStreamHelper in(payload);
  const uint32_t id = in.ReadCardinal();
  const uint16_t flags = in.ReadWord();
  // The cast gives null both for a missing layer and for one that is not a group, and both are
  // reported as not found. Bit 0 of the flags is the expanded state.
  if (auto* group = dynamic_cast<TGroupLayer*>(FindLayer(id, {TLayerStyle::Group})))
    group->SetExpanded((flags & 1) != 0);
  else
    LayerNotFound(id);
  // Runs whether or not the group was found, so a missing group does not hold the progress back.
  FReader.StepProgressToNextSlice();
}
