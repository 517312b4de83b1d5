/*
 * Restores text layers, guides, print settings, saved selections and the impasto lighting from
 * their blocks. Each block's size is checked before its payload is read. The text blocks name no
 * layer and work on the active one, so they depend on the layer having been created just before;
 * the Unicode blocks then replace the lines or the font that the 8-bit text block set. Both
 * selection blocks go through ReadSelections and differ in how they read a record.
 */
#include "files/vmd/Core.VMD.Reader.Version4.Legacy.DocumentBlocks.h"

#include "core/Core.Logging.h"
#include "core/Core.StreamHelper.h"
#include "document/Core.DocumentData.h"
#include "engine/ZTK.UpdateBracket.h"
#include "files/vmd/Core.VMD.Reader.DocumentBlocks.h"
#include "files/vmd/Core.VMD.Reader.Version4.Legacy.Converter.h"
#include "files/vmd/Core.VMD.Reader.Version4.Legacy.Data.h"
#include "files/vmd/Core.VMD.Reader.Version5.h"

#include <algorithm>
#include <functional>

namespace {
// The fields up to and including the line count: 16 bytes of place, 51 of font name, 3 of size,
// style and options, 3 of colour, 27 skipped and 1 for the count.
constexpr uint32_t TextLayerHeadSize = 101;
constexpr uint32_t PrintSettingsSize = 44;
constexpr uint32_t ImpastoSettingsSize = 21;
constexpr uint32_t SelectionsHeadSize = 8;
constexpr uint32_t WideFontNameSize = 200;

// Keeps a far edge inside 32 bits: 2147483600 + 100 becomes 2147483647 instead of wrapping to a
// negative value.
int32_t SaturatedLegacy(int64_t value) { return int32_t(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX)); }

TTextLayer* ActiveText(TDocumentData& document) {
  TPixelLayer* layer = document.Layer().Active();
  return layer && layer->Style() == TLayerStyle::Text ? dynamic_cast<TTextLayer*>(layer) : nullptr;
}

// Passes the font through the caller's check and keeps what it chose. An available font is
// marked until the layer is rendered at the end of the read.
void ValidateLayerFont(TReaderBase& reader, TTextLayer& layer, QString font, TLayerFontStyle style) {
  // The check may replace both font and style, so the setters have to come after it.
  const bool present = reader.ValidateFont(font, style);
  layer.SetFontName(font);
  layer.SetFontStyle(style);
  if (present)
    MarkWarning(layer);
}

struct TLegacySelection {
  QString Name;
  int32_t Left = 0, Top = 0, Width = 0, Height = 0;
};

// Both generations of saved selections: a count, the active index, then records and masks.
void ReadSelections(TReaderVersion4Legacy& reader, const QString& blockName, TStream& payload,
                    const std::function<TLegacySelection(TStreamHelper&)>& readRecord) {
  // The helper and payload share one position, so records read through either and the mask rows
  // follow one another without any seeking.
  TStreamHelper in(payload);
  const int32_t count = in.ReadInteger();
  const int32_t active = in.ReadInteger();
  // Without records the document's selections and their active index stay as they are.
  if (count <= 0)
    return;
  TDocumentData& document = *reader.Document();
  for (int32_t i = 0; i < count; ++i) {
    const TLegacySelection record = readRecord(in);
    // The mask's size comes from the file: a refused one leaves no way to find the next record.
    if (!reader.CheckBitmap(record.Width, record.Height, TZTKColorFormat::Gray8)) {
      TLog<TReaderVersion4Legacy>::Warning("Selection mask of %d x %d refused", record.Width, record.Height);
      reader.SetError(TReaderBlocksError::WrongBlockData, blockName);
      break;
    }
    TSelectionItem* item = document.Selections().Add();
    if (!item)
      break;
    item->SetName(record.Name);
    item->SetLocation({record.Left, record.Top, SaturatedLegacy(int64_t(record.Left) + record.Width),
                       SaturatedLegacy(int64_t(record.Top) + record.Height)});
    // ReadMaskPixels takes its width and height from the bitmap, so the mask must have its size
    // before the rows are read.
    item->Mask().SetSize(record.Width, record.Height, TZTKColorFormat::Gray8);
    ReadMaskPixels(payload, item->Mask(), reader.Compression(), {});
  }
  // Set after the loop, because the entry it names is added there.
  document.Selections().SetActiveIndex(active);
}

void ReadPlace(TStreamHelper& in, TLegacySelection& record) {
  record.Left = in.ReadInteger();
  record.Top = in.ReadInteger();
  record.Width = in.ReadInteger();
  record.Height = in.ReadInteger();
}
}  // namespace

void TReaderVersion4LegacyTextLayerBlock::Process(const TVMDBlockDescription5& block, TStream& payload) {
  if (!CheckSize(block, block.Size >= TextLayerHeadSize))
    return;
  TStreamHelper in(payload);
  // The file puts top before left and height before width; the reads must keep this order.
  const int32_t top = in.ReadInteger();
  const int32_t left = in.ReadInteger();
  const int32_t height = in.ReadInteger();
  const int32_t width = in.ReadInteger();
  const QString font = ReadLegacyText(payload, 51);
  const int32_t size = LegacyFontSize(in.ReadByte());
  const TLayerFontStyle style = LegacyFontStyle(in.ReadByte());
  const TLayerFontOptions options = LegacyFontOptions(in.ReadByte());
  // Separate declarators are evaluated from left to right, which keeps the bytes in file order.
  // Reading them inside a call's argument list would leave that order open.
  const uint8_t r = in.ReadByte(), g = in.ReadByte(), b = in.ReadByte();
  // The fields so far take 73 bytes; skipping 27 leads to the line count at offset 100.
  payload.Seek(27, TSeekOrigin::Current);
  const uint8_t count = in.ReadByte();
  TTextLayer* layer = ActiveText(Document());
  if (!layer)
    return LayerNotFound();
  QStringList lines;
  // A line fills 256 bytes of the block however short its text is.
  for (uint8_t i = 0; i < count; ++i)
    lines.append(ReadLegacyText(payload, 256));
  {
    TZTKUpdateBracket update(layer->Pixel());
    // The far edges are added in 64 bits, as left + width from the file can exceed 32 bits.
    layer->SetLocation({float(left), float(top), float(int64_t(left) + width), float(int64_t(top) + height)});
    layer->SetFontSize(size);
    layer->SetFontOptions(options);
    layer->SetFontColor(TColorRGB8{b, g, r});
    ValidateLayerFont(FReader, *layer, font, style);
    layer->TextData() = lines;
    // The text has no pixels yet; the layers in this list are rendered at the end of the read,
    // after later blocks have had the chance to change lines and font.
    FReader.LayersToRender().push_back(layer);
  }
  FReader.StepProgressToNextSlice();
}

void TReaderVersion4LegacyWideTextLinesBlock::Process(const TVMDBlockDescription5& block, TStream& payload) {
  if (!CheckSize(block, block.Size >= 1))
    return;
  TStreamHelper in(payload);
  const uint8_t count = in.ReadByte();
  TTextLayer* layer = ActiveText(Document());
  if (!layer)
    return LayerNotFound();
  QStringList lines;
  for (uint8_t i = 0; i < count; ++i)
    lines.append(in.ReadFixedUnicodeString(256));
  TZTKUpdateBracket update(layer->Pixel());
  // The layer is not queued again: once the 8-bit text block has put it in the render list, it is
  // drawn with these lines.
  layer->TextData() = lines;
}

void TReaderVersion4LegacyWideFontNameBlock::Process(const TVMDBlockDescription5& block, TStream& payload) {
  if (!CheckSize(block, block.Size == WideFontNameSize))
    return;
  const QString font = TStreamHelper(payload).ReadFixedUnicodeString(100);
  TTextLayer* layer = ActiveText(Document());
  if (!layer)
    return LayerNotFound();
  TZTKUpdateBracket update(layer->Pixel());
  // This block carries no style, so the name is checked together with the one already set on the
  // layer.
  ValidateLayerFont(FReader, *layer, font, layer->FontStyle());
}

void TReaderVersion4LegacyGuidesBlock::Process(const TVMDBlockDescription5& block, TStream& payload) {
  if (!CheckSizeQuietly(block.Size >= 5))
    return;
  TStreamHelper in(payload);
  const int32_t count = in.ReadInteger();
  // Any value but zero counts as visible here, unlike the flags that need 0xFF.
  const bool visible = in.ReadByte() != 0;
  if (count <= 0)
    return;
  TGridAccess& grid = Document().Grid();
  for (int32_t i = 0; i < count; ++i) {
    const uint8_t orientation = in.ReadByte();
    const int32_t position = in.ReadInteger();
    // An unknown orientation drops the guide, but its five bytes have been read, so the next
    // record stays aligned.
    if (orientation <= 1)
      grid.AddGuide(position, TZTKGuideOrientation(orientation));
  }
  grid.SetGuidesVisible(visible);
}

void TReaderVersion4LegacyPrintSettingsBlock::Process(const TVMDBlockDescription5& block, TStream& payload) {
  if (!CheckSizeQuietly(block.Size == PrintSettingsSize))
    return;
  uint8_t bytes[PrintSettingsSize];
  payload.ReadBuffer(bytes, sizeof bytes);
  TDocumentDataPrintSettingsOptions options;
  const auto flag = [&](int at, TDocumentDataPrintSettingsOption option) {
    if (LegacyFlag(bytes[at]))
      options.Include(option);
  };
  flag(24, TDocumentDataPrintSettingsOption::FitToPaper);
  flag(25, TDocumentDataPrintSettingsOption::Center);
  flag(26, TDocumentDataPrintSettingsOption::SelectionOnly);
  flag(41, TDocumentDataPrintSettingsOption::CutMarks);
  flag(42, TDocumentDataPrintSettingsOption::Caption);
  flag(43, TDocumentDataPrintSettingsOption::Negative);
  TDocumentDataPrintSettings& settings = Document().PrintSettings();
  // The defaults come first; called later, they would overwrite the options and background taken
  // from the file.
  settings.SetDefaults();
  settings.SetOptions(options);
  settings.SetBackground(TColorRGB8{bytes[37], bytes[38], bytes[39]});
}

void TReaderVersion4LegacyOldSelectionBlock::Process(const TVMDBlockDescription5& block, TStream& payload) {
  if (!CheckSizeQuietly(block.Size >= SelectionsHeadSize))
    return;
  // A record is a 256-byte name field and 16 bytes of place, 272 in all, with the mask rows right
  // behind it.
  ReadSelections(FReader, Name(), payload, [&payload](TStreamHelper& in) {
    TLegacySelection record;
    record.Name = ReadLegacyText(payload, 256);
    ReadPlace(in, record);
    return record;
  });
}

void TReaderVersion4LegacySelectionsBlock::Process(const TVMDBlockDescription5& block, TStream& payload) {
  if (!CheckSizeQuietly(block.Size >= SelectionsHeadSize))
    return;
  ReadSelections(FReader, Name(), payload, [&payload](TStreamHelper& in) {
    TLegacySelection record;
    record.Name = in.ReadFixedUnicodeString(50);
    ReadPlace(in, record);
    // These 256 bytes lie between the place and the mask and are not used; without the skip the
    // mask would be decoded from them.
    payload.Seek(256, TSeekOrigin::Current);
    return record;
  });
}

void TReaderVersion4LegacyImpastoSettingsBlock::Process(const TVMDBlockDescription5& block, TStream& payload) {
  // A block of any other size leaves the document's lighting untouched.
  if (!CheckSizeQuietly(block.Size == ImpastoSettingsSize))
    return;
  ReadVMDImpastoSettings(payload, Document());
}
