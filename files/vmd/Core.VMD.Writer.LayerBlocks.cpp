#include "files/vmd/Core.VMD.Writer.LayerBlocks.h"

#include "core/Core.MemoryStream.h"
#include "core/Core.StreamHelper.h"
#include "document/Core.DocumentData.h"
#include "engine/base/ZTK.Rounding.h"
#include "files/vmd/Core.VMD.Codes.h"
#include "files/vmd/Core.VMD.Format.h"

#include <algorithm>

namespace {
uint8_t LayerKind(const TPixelLayer& layer) {
  switch (layer.Style()) {
  case TLayerStyle::Pixel: return layer.IsBackground() ? VMDLayerKind::Background : VMDLayerKind::Pixel;
  case TLayerStyle::Text: return VMDLayerKind::Text;
  case TLayerStyle::Group: return VMDLayerKind::Group;
  }
  return VMDLayerKind::Other;
}

uint32_t LayerFlags(const TPixelLayer& layer) {
  if (layer.Style() == TLayerStyle::Group)
    return VMDLayerFlag::Group | (layer.Visible() ? VMDLayerFlag::Visible : 0);
  bool visible = layer.Visible();
  // A member's own flag follows its group; the file keeps what the group remembers for it.
  if (layer.Options().Contains(TLayerOption::Grouped) && layer.Master())
    visible = layer.Master()->GetLinkedLayerVisibility(&layer);
  uint32_t flags = visible ? VMDLayerFlag::Visible : 0;
  if (layer.Locking().Contains(TLayerLock::Position))
    flags |= VMDLayerFlag::LockPosition;
  if (layer.Locking().Contains(TLayerLock::Transparency))
    flags |= VMDLayerFlag::LockTransparency;
  if (layer.Locking().Contains(TLayerLock::All))
    flags |= VMDLayerFlag::LockAll;
  return flags;
}

// Top first, then left, each rounded.
void WritePosition(TStreamHelper& out, const TPixelLayer& layer) {
  out.WriteInteger(RoundToInt32(layer.Location().Top));
  out.WriteInteger(RoundToInt32(layer.Location().Left));
}
}  // namespace

bool TWriterVersion5DocLayerInfoBlock::Process() {
  TMemoryStream payload;
  TStreamHelper out(payload);
  out.WriteCardinal(uint32_t(Document().Layer().Count()));
  out.WriteCardinal(uint32_t(Document().Layer().ActiveIndex()));
  WriteBlock(VMDBlock::DocLayerInfo, payload.Bytes());
  return true;
}

bool TWriterVersion5LayerPropsBlock::Process() {
  bool ok = true;
  for (int32_t i = 0; i < Document().Layer().Count(); ++i) {
    const TPixelLayer* layer = Document().Layer().GetLayer(i);
    if (!layer || FWriter.LayerID(layer) == VMDNoLayer) {
      ok = false;
      continue;
    }
    WriteGeneral(*layer);
    if (layer->Color().Valid)
      WriteColor(*layer);
    switch (layer->Style()) {
    case TLayerStyle::Pixel:
      WriteBitmap(*layer);
      if (layer->HasImpasto())
        WriteImpasto(*layer);
      break;
    case TLayerStyle::Text:
      WriteText(static_cast<const TTextLayer&>(*layer));
      if (FWriter.Options().Contains(TWriterBaseOption::TextEx))
        WriteTextEx(static_cast<const TTextLayer&>(*layer));
      if (layer->HasImpasto())
        WriteImpasto(*layer);
      break;
    case TLayerStyle::Group:
      WriteGroup(static_cast<const TGroupLayer&>(*layer));
      break;
    }
  }
  return ok;
}

void TWriterVersion5LayerPropsBlock::WriteGeneral(const TPixelLayer& layer) {
  TMemoryStream payload;
  TStreamHelper out(payload);
  const bool group = layer.Style() == TLayerStyle::Group;
  out.WriteByte(LayerKind(layer));
  out.WriteCardinal(FWriter.LayerID(&layer));
  out.WriteCardinal(FWriter.LayerID(layer.Master()));
  WriteVMDFixedText(out, layer.Name());
  out.WriteCardinal(LayerFlags(layer));
  out.WriteByte(group ? 255 : VMDOpacityToByte(layer.Opacity()));
  out.WriteByte(group ? 0 : VMDBlendModeCode(layer.BlendMode()));
  WriteBlock(VMDBlock::GeneralLayer, payload.Bytes());
}

void TWriterVersion5LayerPropsBlock::WriteColor(const TPixelLayer& layer) {
  TMemoryStream payload;
  TStreamHelper out(payload);
  out.WriteCardinal(FWriter.LayerID(&layer));
  out.WriteByte(layer.Color().R);
  out.WriteByte(layer.Color().G);
  out.WriteByte(layer.Color().B);
  WriteBlock(VMDBlock::LayerColor, payload.Bytes());
}

void TWriterVersion5LayerPropsBlock::WritePlace(TStreamHelper& out, const TPixelLayer& layer, const TZTKBitmap& bitmap) {
  out.WriteCardinal(FWriter.LayerID(&layer));
  WritePosition(out, layer);
  out.WriteCardinal(uint32_t(bitmap.Width()));
  out.WriteCardinal(uint32_t(bitmap.Height()));
}

void TWriterVersion5LayerPropsBlock::WriteBitmap(const TPixelLayer& layer) {
  TMemoryStream payload;
  TStreamHelper out(payload);
  WritePlace(out, layer, layer.Pixel());
  out.WriteByte(VMDLayerFormatCode(layer.Pixel().ColorFormat()));
  out.WriteByte(layer.HasImpasto() ? 1 : 0);
  WriteBlock(VMDBlock::BitmapLayer, payload.Bytes());
  FWriter.AddProgressItem();
}

void TWriterVersion5LayerPropsBlock::WriteImpasto(const TPixelLayer& layer) {
  TMemoryStream payload;
  TStreamHelper out(payload);
  WritePlace(out, layer, layer.Impasto());
  WriteBlock(VMDBlock::ImpastoLayer, payload.Bytes());
  FWriter.AddProgressItem();
}

void TWriterVersion5LayerPropsBlock::WriteText(const TTextLayer& layer) {
  TMemoryStream payload;
  TStreamHelper out(payload);
  WritePlace(out, layer, layer.Pixel());
  WriteVMDFixedText(out, layer.FontName());
  out.WriteWord(uint16_t(int16_t(layer.FontSize())));
  out.WriteByte(uint8_t(layer.FontStyle()));
  out.WriteByte(layer.FontOptions().Contains(TLayerFontOption::AntiAlias) ? 1 : 0);
  out.WriteByte(layer.FontColor().R);
  out.WriteByte(layer.FontColor().G);
  out.WriteByte(layer.FontColor().B);
  // The full lines follow in the text data block; these are the first 65535, cut to 255.
  const int32_t lines = std::min<int32_t>(int32_t(layer.TextData().size()), 65535);
  out.WriteWord(uint16_t(lines));
  for (int32_t i = 0; i < lines; ++i)
    WriteVMDFixedText(out, layer.TextData()[i]);
  WriteBlock(VMDBlock::TextLayer, payload.Bytes());
  FWriter.AddProgressItem();
}

void TWriterVersion5LayerPropsBlock::WriteTextEx(const TTextLayer& layer) {
  TMemoryStream payload;
  TStreamHelper out(payload);
  const TLayerFontOptions options = layer.FontOptions();
  out.WriteCardinal(FWriter.LayerID(&layer));
  out.WriteByte(options.Contains(TLayerFontOption::StrikeOut) ? 1 : 0);
  out.WriteByte(options.Contains(TLayerFontOption::Underline) ? 1 : 0);
  out.WriteByte(options.Contains(TLayerFontOption::Kerning) ? 1 : 0);
  out.WriteByte(options.Contains(TLayerFontOption::AllCaps) ? 1 : 0);
  out.WriteInteger(layer.FontTracking());
  out.WriteInteger(layer.FontLeading());
  out.WriteByte(uint8_t(layer.TextAlignment()));
  out.WriteInteger(layer.Displacement());
  WriteBlock(VMDBlock::TextLayerEx, payload.Bytes());
}

void TWriterVersion5LayerPropsBlock::WriteGroup(const TGroupLayer& layer) {
  TMemoryStream payload;
  TStreamHelper out(payload);
  out.WriteCardinal(FWriter.LayerID(&layer));
  out.WriteWord(layer.Expanded() ? 1 : 0);
  WriteBlock(VMDBlock::GroupLayer, payload.Bytes());
}
