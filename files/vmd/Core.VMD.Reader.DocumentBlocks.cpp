/*
 * Applies the blocks that describe the document as a whole to its grid, impasto, selections, print
 * settings, Exif data and tool settings. Each processor checks the size first, reads its fields in
 * file order and then passes them to the document's setters. The selections made here get masks
 * with a size and format but no pixels, which a later data block fills. Three of the blocks depend
 * on a reader option and are passed over when it is off.
 */
#include "files/vmd/Core.VMD.Reader.DocumentBlocks.h"

#include "core/Core.Logging.h"
#include "core/Core.StreamHelper.h"
#include "document/Core.DocumentData.h"
#include "engine/ZTK.UpdateBracket.h"

#include <exiv2/exiv2.hpp>

#include <algorithm>
#include <vector>

namespace {
// The file stores red, green, blue, while TColorRGB8 is initialised blue first. The separate
// declarators fix the order of the three reads.
TColorRGB8 ReadRGB(TStreamHelper& in) {
  const uint8_t r = in.ReadByte(), g = in.ReadByte(), b = in.ReadByte();
  return TColorRGB8{b, g, r};
}

TPoint ReadPoint(TStreamHelper& in) {
  const int32_t x = in.ReadInteger();
  return {x, in.ReadInteger()};
}

// Caps instead of wrapping: left 2000000000 plus width 1000000000 gives 3000000000, which becomes
// 2147483647.
int32_t Saturated(int64_t value) { return int32_t(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX)); }
}  // namespace

void TReaderVersion5GuidesBlock::Process(const TVMDBlockDescription5& block, TStream& payload) {
  if (!CheckSize(block, block.Size >= 3))
    return;
  TStreamHelper in(payload);
  const uint16_t count = in.ReadWord();
  const bool visible = in.ReadByte() != 0;
  // Without guides the document keeps its present guide visibility; the flag just read is not
  // applied.
  if (count == 0)
    return;
  std::vector<TZTKGuideItem> guides;
  // The guides are gathered first and added only when all could be read, so a count that reaches
  // past the block leaves the grid unchanged.
  const bool complete = ReadAll(block, count, [&](uint32_t) {
    const uint8_t orientation = in.ReadByte();
    const int32_t position = in.ReadInteger();
    // A guide with another orientation is dropped after both its fields were read, so the next one
    // still starts at the right byte.
    if (orientation <= 1)
      guides.push_back({TZTKGuideOrientation(orientation), position});
  });
  if (!complete)
    return;
  TGridAccess& grid = Document().Grid();
  for (const TZTKGuideItem& guide : guides)
    grid.AddGuide(guide.Position, guide.Orientation);
  grid.SetGuidesVisible(visible);
}

void TReaderVersion5ImpastoPropsBlock::Process(const TVMDBlockDescription5& block, TStream& payload) {
  if (!CheckSize(block, block.Size == 21))
    return;
  ReadVMDImpastoSettings(payload, Document());
}

void ReadVMDImpastoSettings(TStream& payload, TDocumentData& document) {
  TStreamHelper in(payload);
  const float x = in.ReadSingle(), y = in.ReadSingle();
  const float highlight = in.ReadSingle(), diffuse = in.ReadSingle(), specular = in.ReadSingle();
  const bool visible = in.ReadByte() != 0;
  TZTKImpasto& impasto = document.Data().Impasto();
  {
    // The scope closes both brackets before Calculate, which therefore runs once, after all six
    // values are set and the updates have ended.
    TZTKUpdateBracket documentUpdate(document.Data());
    TZTKUpdateBracket impastoUpdate(impasto);
    impasto.SetLightPosition(0, x);
    impasto.SetLightPosition(1, y);
    impasto.SetHighlight(highlight);
    impasto.SetDiffuse(diffuse);
    impasto.SetSpecular(specular);
    impasto.SetVisible(visible);
  }
  impasto.Calculate();
}

void TReaderVersion5SelectionPropsBlock::Process(const TVMDBlockDescription5& block, TStream& payload) {
  if (!CheckSize(block, block.Size >= 4))
    return;
  TStreamHelper in(payload);
  const uint16_t count = in.ReadWord();
  const uint16_t active = in.ReadWord();
  const TZTKColorFormat format = Document().ToColorFormat(TZTKColorFormat::Gray8);
  // Every field of a record is read before the first return in the lambda, so a refused selection
  // does not shift the reading of the next one.
  ReadAll(block, count, [&](uint32_t i) {
    // Read only to step over it; the value is not used.
    in.ReadWord();
    const QString name = ReadVMDFixedText(payload);
    const int32_t top = in.ReadInteger();
    const int32_t left = in.ReadInteger();
    const uint32_t width = in.ReadCardinal();
    const uint32_t height = in.ReadCardinal();
    // Asked before Add, so a refused mask leaves no item behind in the document.
    if (!FReader.CheckBitmap(width, height, format))
      return Refused(QStringLiteral("Selection %1 mask").arg(i), width, height);
    TSelectionItem* item = Document().Selections().Add();
    if (!item)
      return;
    item->SetName(name);
    // The sums are made in 64 bits because an unsigned width added to left may exceed the 32-bit
    // range of the rectangle.
    item->SetLocation({left, top, Saturated(int64_t(left) + width), Saturated(int64_t(top) + height)});
    item->Mask().SetSize(int32_t(width), int32_t(height), format);
  });
  Document().Selections().SetActiveIndex(active);
}

void TReaderVersion5PrintPropsBlock::Process(const TVMDBlockDescription5& block, TStream& payload) {
  if (!CheckSize(block, block.Size == 19))
    return;
  TStreamHelper in(payload);
  const int32_t vertical = in.ReadInteger();
  const int32_t horizontal = in.ReadInteger();
  const int32_t scale = in.ReadInteger();
  const uint32_t bits = in.ReadCardinal();
  const TColorRGB8 background = ReadRGB(in);
  TDocumentDataPrintSettings& settings = Document().PrintSettings();
  // Starts from the defaults, so whatever the block does not store has a defined value.
  settings.SetDefaults();
  settings.SetPosition({horizontal, vertical});
  settings.SetScale(scale);
  TDocumentDataPrintSettingsOptions options;
  // Options 0 to 2 test the bit of their own number, later ones the bit two higher: option 3 tests
  // bit 5. Bits 3 and 4 are ignored, so 0x21 selects options 0 and 3.
  for (uint8_t ordinal = 0; ordinal <= uint8_t(TDocumentDataPrintSettingsOption::FitToPaper); ++ordinal)
    if (bits & (1u << (ordinal < 3 ? ordinal : ordinal + 2)))
      options.Include(TDocumentDataPrintSettingsOption(ordinal));
  settings.SetOptions(options);
  settings.SetBackground(background);
}

void TReaderVersion5ExifPropsBlock::Process(const TVMDBlockDescription5& block, TStream& payload) {
  // The option is tested first, so with Exif switched off the size is not even checked. The
  // perspective grid and mirror blocks keep the same order.
  if (!FReader.Options().Contains(TReaderBaseOption::Exif) || !CheckSize(block, block.Size >= 6))
    return;
  // Exiv2 sees the payload only, never the blocks after it.
  std::vector<uint8_t> data(size_t(payload.Size()));
  payload.ReadBuffer(data.data(), int64_t(data.size()));
  Exiv2::ExifData& exif = Document().Exif().ExifData();
  try {
    Exiv2::ExifParser::decode(exif, data.data(), uint32_t(data.size()));
  } catch (const std::exception& e) {
    // Damaged metadata is not worth the document: open it without.
    TLog<TReaderVersion5>::Warning(e, "Exif data dropped");
    exif.clear();
    // WrongBlockData does not make the read invalid, so the walk goes on and the document still
    // opens.
    FReader.SetError(TReaderBlocksError::WrongBlockData, Name());
  }
}

void TReaderVersion5PerspectiveGridPropsBlock::Process(const TVMDBlockDescription5& block, TStream& payload) {
  if (!FReader.Options().Contains(TReaderBaseOption::PersGrid) || !CheckSize(block, block.Size == 29))
    return;
  TStreamHelper in(payload);
  const bool visible = in.ReadByte() != 0;
  const bool vVisible = in.ReadByte() != 0;
  const bool hVisible = in.ReadByte() != 0;
  const TPoint point1 = ReadPoint(in);
  const TPoint point2 = ReadPoint(in);
  const int32_t spacing = in.ReadInteger();
  const TColorRGB8 hColor = ReadRGB(in);
  const TColorRGB8 vColor = ReadRGB(in);
  // Marks the grid as customized before the stored values are set.
  Document().ToolSettings().SetPerspectiveGridCustomized(true);
  TGridAccess& grid = Document().Grid();
  grid.SetPerspectivePoint1(point1);
  grid.SetPerspectivePoint2(point2);
  grid.SetPerspectiveSpacing(spacing);
  grid.SetPerspectiveHColor(hColor);
  grid.SetPerspectiveVColor(vColor);
  grid.SetPerspectiveVVisible(vVisible);
  grid.SetPerspectiveHVisible(hVisible);
  grid.SetPerspectiveVisible(visible);
}

void TReaderVersion5MirrorPaintingBlock::Process(const TVMDBlockDescription5& block, TStream& payload) {
  if (!FReader.Options().Contains(TReaderBaseOption::MirrorPainting) || !CheckSize(block, block.Size >= 10))
    return;
  TStreamHelper in(payload);
  const bool on = in.ReadByte() != 0;
  const TPoint center = ReadPoint(in);
  const uint8_t code = in.ReadByte();
  TDocumentDataToolSettings& settings = Document().ToolSettings();
  // The centre is stored even when mirroring is off.
  settings.SetBrushMirrorCenter(center);
  // Stays None unless the flag is set and the code is known: on with code 1 gives Horizontal, on
  // with code 3 gives None.
  TPaintCoreMirrorMode mode = TPaintCoreMirrorMode::None;
  if (on && code <= 2)
    mode = code == 0 ? TPaintCoreMirrorMode::Vertical
           : code == 1 ? TPaintCoreMirrorMode::Horizontal
                       : TPaintCoreMirrorMode::DualAxis;
  settings.SetBrushMirrorMode(mode);
}
