#include "files/vmd/Core.VMD.Writer.DocumentBlocks.h"

#include "core/Core.Logging.h"
#include "core/Core.MemoryStream.h"
#include "core/Core.StreamHelper.h"
#include "document/Core.DocumentData.Renderer.h"
#include "document/Core.DocumentData.h"
#include "engine/composite/ZTK.BackBuffer.h"
#include "engine/composite/ZTK.Buffer.h"
#include "engine/base/ZTK.Rounding.h"
#include "files/vmd/Core.VMD.Codes.h"
#include "files/vmd/Core.VMD.Format.h"

#include <exiv2/exiv2.hpp>

#include <algorithm>
#include <array>

namespace {
// Unicode code points of the bytes 0x80..0x9F of Windows-1252; 0 where the byte is unused.
constexpr std::array<char16_t, 32> Windows1252High = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

void WriteRGB(TStreamHelper& out, TColorRGB8 color) {
  out.WriteByte(color.R);
  out.WriteByte(color.G);
  out.WriteByte(color.B);
}

// Ordinals 0..2 of the print options are bits 0..2, ordinals 3..6 bits 5..8.
uint32_t PrintOptionBits(TDocumentDataPrintSettingsOptions options) {
  uint32_t bits = 0;
  for (uint8_t ordinal = 0; ordinal <= uint8_t(TDocumentDataPrintSettingsOption::FitToPaper); ++ordinal)
    if (options.Contains(TDocumentDataPrintSettingsOption(ordinal)))
      bits |= 1u << (ordinal < 3 ? ordinal : ordinal + 2);
  return bits;
}
}  // namespace

QByteArray ToWindows1252(const QString& text) {
  QByteArray bytes;
  bytes.reserve(text.size());
  for (const QChar ch : text) {
    const char16_t unit = ch.unicode();
    if (unit < 0x80 || (unit >= 0xA0 && unit <= 0xFF)) {
      bytes.append(char(unit));
      continue;
    }
    const auto it = std::find(Windows1252High.begin(), Windows1252High.end(), unit);
    bytes.append(it != Windows1252High.end() && unit != 0 ? char(0x80 + (it - Windows1252High.begin())) : '?');
  }
  return bytes;
}

bool TWriterVersion5CreatorIDBlock::Process() {
  WriteBlock(VMDBlock::CreatorID, ToWindows1252(FWriter.GetCreatorID()));
  return true;
}

void TWriterVersion5ThumbnailBlock::ThumbnailSize(int32_t width, int32_t height, int32_t& thumbWidth,
                                                  int32_t& thumbHeight) {
  const float scale = height < width ? 128.0f / float(width) : 128.0f / float(height);
  thumbWidth = std::max(1, RoundToInt32(float(width) * scale));
  thumbHeight = std::max(1, RoundToInt32(float(height) * scale));
}

bool TWriterVersion5ThumbnailBlock::Process() {
  if (!FWriter.Options().Contains(TWriterBaseOption::Thumbnail) || FWriter.HasLowMemory() ||
      Document().Width() <= 0 || Document().Height() <= 0)
    return true;
  int32_t width = 0, height = 0;
  ThumbnailSize(Document().Width(), Document().Height(), width, height);
  TZTKBackBuffer buffer;
  buffer.SetSize(width, height, TZTKColorFormat::RGBA8);
  TZTKBufferHelper(buffer).Clear(uint32_t(0xFFFFFFFF));
  TDocumentDataRenderer(Document()).RenderTo(buffer, TRenderOptions::AutoImpasto, 255);
  QByteArray payload;
  payload.reserve(6 + width * height * 3);
  TMemoryStream header;
  TStreamHelper out(header);
  out.WriteByte(0);
  out.WriteByte(1);
  out.WriteWord(uint16_t(width));
  out.WriteWord(uint16_t(height));
  payload = header.Bytes();
  for (int32_t y = 0; y < height; ++y) {
    const uint8_t* row = buffer.GetScanLine(y);
    for (int32_t x = 0; x < width; ++x)
      payload.append(reinterpret_cast<const char*>(row + x * 4), 3);
  }
  WriteBlock(VMDBlock::Thumbnail, payload);
  return true;
}

bool TWriterVersion5GuidesBlock::Process() {
  const TGridAccess& grid = Document().Grid();
  const int32_t count = std::min(grid.GuidesCount(), 65535);
  if (count <= 0)
    return true;
  TMemoryStream payload;
  TStreamHelper out(payload);
  out.WriteWord(uint16_t(count));
  out.WriteByte(grid.GuidesVisible() ? 1 : 0);
  for (int32_t i = 0; i < count; ++i) {
    const TZTKGuideItem guide = grid.GetGuide(i);
    out.WriteByte(guide.Orientation == TZTKGuideOrientation::Horizontal ? 1 : 0);
    out.WriteInteger(guide.Position);
  }
  WriteBlock(VMDBlock::Guides, payload.Bytes());
  return true;
}

bool TWriterVersion5ImpastoPropsBlock::Process() {
  if (!Document().Layer().HasImpasto())
    return true;
  const TZTKImpasto& impasto = Document().Data().Impasto();
  TMemoryStream payload;
  TStreamHelper out(payload);
  out.WriteSingle(impasto.GetLightPosition(0));
  out.WriteSingle(impasto.GetLightPosition(1));
  out.WriteSingle(impasto.Highlight());
  out.WriteSingle(impasto.Diffuse());
  out.WriteSingle(impasto.Specular());
  out.WriteByte(impasto.Visible() ? 1 : 0);
  WriteBlock(VMDBlock::ImpastoProps, payload.Bytes());
  return true;
}

bool TWriterVersion5SelectionPropsBlock::Process() {
  const TSelections& selections = Document().Selections();
  const int32_t count = std::min(selections.Count(), 65535);
  if (count <= 0)
    return true;
  TMemoryStream payload;
  TStreamHelper out(payload);
  out.WriteWord(uint16_t(count));
  out.WriteWord(uint16_t(selections.ActiveIndex()));
  for (int32_t i = 0; i < count; ++i) {
    const TSelectionItem* item = selections.Get(i);
    out.WriteWord(uint16_t(i));
    WriteVMDFixedText(out, item->Name());
    out.WriteInteger(item->Location().Top);
    out.WriteInteger(item->Location().Left);
    out.WriteCardinal(uint32_t(item->Mask().Width()));
    out.WriteCardinal(uint32_t(item->Mask().Height()));
    FWriter.AddProgressItem();
  }
  WriteBlock(VMDBlock::SelectionProps, payload.Bytes());
  return true;
}

bool TWriterVersion5PrintPropsBlock::Process() {
  const TDocumentDataPrintSettings& settings = Document().PrintSettings();
  if (!settings.Valid())
    return true;
  TMemoryStream payload;
  TStreamHelper out(payload);
  out.WriteInteger(settings.Position().Y);
  out.WriteInteger(settings.Position().X);
  out.WriteInteger(settings.Scale());
  out.WriteCardinal(PrintOptionBits(settings.Options()));
  WriteRGB(out, settings.Background());
  WriteBlock(VMDBlock::PrintProps, payload.Bytes());
  return true;
}

bool TWriterVersion5ImagePropsBlock::Process() {
  if (!FWriter.Options().Contains(TWriterBaseOption::Image) || FWriter.HasLowMemory())
    return true;
  TMemoryStream payload;
  TStreamHelper out(payload);
  out.WriteInteger(-2);
  out.WriteCardinal(uint32_t(Document().Width()));
  out.WriteCardinal(uint32_t(Document().Height()));
  out.WriteCardinal(uint32_t(Document().Dpi()));
  out.WriteByte(1);
  WriteBlock(VMDBlock::ImageProps, payload.Bytes());
  FWriter.AddProgressItem();
  return true;
}

bool TWriterVersion5ExifPropsBlock::Process() {
  if (!FWriter.Options().Contains(TWriterBaseOption::Exif) || Document().Exif().ExifData().empty())
    return true;
  try {
    Document().Exif().Update(FWriter.GetCreatorID());
    Exiv2::Blob blob;
    Exiv2::ExifParser::encode(blob, Exiv2::littleEndian, Document().Exif().ExifData());
    WriteBlock(VMDBlock::ExifProps, QByteArray(reinterpret_cast<const char*>(blob.data()), qsizetype(blob.size())));
  } catch (const std::exception& e) {
    TLog<TWriterVersion5ExifPropsBlock>::Warning(e, "Exif data not written");
    FWriter.SetError(TWriterBaseError::Exception, QStringLiteral("TWriterVersion5ExifPropsBlock"));
  }
  return true;
}

bool TWriterVersion5PerspectiveGridPropsBlock::Process() {
  if (!FWriter.Options().Contains(TWriterBaseOption::PersGrid) || !Document().ToolSettings().PerspectiveGridCustomized())
    return true;
  const TGridAccess& grid = Document().Grid();
  TMemoryStream payload;
  TStreamHelper out(payload);
  out.WriteByte(grid.PerspectiveVisible() ? 1 : 0);
  out.WriteByte(grid.PerspectiveVVisible() ? 1 : 0);
  out.WriteByte(grid.PerspectiveHVisible() ? 1 : 0);
  out.WriteInteger(grid.PerspectivePoint1().X);
  out.WriteInteger(grid.PerspectivePoint1().Y);
  out.WriteInteger(grid.PerspectivePoint2().X);
  out.WriteInteger(grid.PerspectivePoint2().Y);
  out.WriteInteger(grid.PerspectiveSpacing());
  WriteRGB(out, grid.PerspectiveHColor());
  WriteRGB(out, grid.PerspectiveVColor());
  WriteBlock(VMDBlock::PerspectiveGridProps, payload.Bytes());
  return true;
}

bool TWriterVersion5MirrorPaintingPropsBlock::Process() {
  const TDocumentDataToolSettings& settings = Document().ToolSettings();
  if (!FWriter.Options().Contains(TWriterBaseOption::MirrorPainting) ||
      !settings.Contents().Contains(TDocumentDataToolSettingsContent::BrushMirror))
    return true;
  TMemoryStream payload;
  TStreamHelper out(payload);
  out.WriteByte(settings.BrushMirrorMode() != TPaintCoreMirrorMode::None ? 1 : 0);
  out.WriteInteger(settings.BrushMirrorCenter().X);
  out.WriteInteger(settings.BrushMirrorCenter().Y);
  out.WriteByte(VMDMirrorModeCode(settings.BrushMirrorMode()));
  WriteBlock(VMDBlock::MirrorPainting, payload.Bytes());
  return true;
}
