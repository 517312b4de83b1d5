/*
 * Reads a version-5 document: ReadDocument checks the header, creates the document, lets
 * ParseBlocks hand the blocks to the registered processors and finishes text and the active layer.
 * Layers are addressed by file id: processors record each id in a map on the reader, and later
 * blocks look it up there, so the block that creates a layer must come before those that refer to
 * it. The helpers at the end serve reads of fixed text and layers whose pixels could not be read.
 */
#include "files/vmd/Core.VMD.Reader.Version5.h"

#include "core/Core.Logging.h"
#include "core/Core.StreamHelper.h"
#include "document/Core.DocumentData.h"
#include "engine/ZTK.BitmapHelper.h"
#include "engine/ZTK.UpdateBracket.h"
#include "files/vmd/Core.VMD.Block.h"
#include "files/vmd/Core.VMD.EventBlocks.h"
#include "files/vmd/Core.VMD.Reader.DataBlocks.h"
#include "files/vmd/Core.VMD.Reader.DocumentBlocks.h"
#include "files/vmd/Core.VMD.Reader.LayerBlocks.h"

#include <algorithm>

TDocumentData& TReaderVersion5BaseBlock::Document() const { return *FReader.Document(); }

// Reports the failure but throws nothing, so the caller must stop on false. ReadAll passes false
// when the stream ends in the middle of its items.
bool TReaderVersion5BaseBlock::CheckSize(const TVMDBlockDescription5& block, bool fits) const {
  if (!fits) {
    TLog<TReaderVersion5>::Warning("Block %d invalid size", int32_t(block.ID));
    FReader.SetError(TReaderBlocksError::InvalidBlock, Name());
  }
  return fits;
}

void TReaderVersion5BaseBlock::LayerNotFound(uint32_t id) const {
  TLog<TReaderVersion5>::Warning("Layer %d not found", int32_t(id));
  FReader.SetError(TReaderBlocksError::WrongBlockData, Name());
}

// Null stands for an unknown id as well as for a layer of another style; a caller that must tell
// them apart has to ask LayerByID.
TPixelLayer* TReaderVersion5BaseBlock::FindLayer(uint32_t id, std::initializer_list<TLayerStyle> styles) const {
  TPixelLayer* layer = FReader.LayerByID(id);
  if (!layer || std::find(styles.begin(), styles.end(), layer->Style()) == styles.end())
    return nullptr;
  return layer;
}

QString TReaderVersion5BaseBlock::Name() const { return TypeName(typeid(*this)); }

// The sizes are printed unsigned, as the file gave them, so a huge width does not show up as
// negative.
void TReaderVersion5BaseBlock::Refused(const QString& what, uint32_t width, uint32_t height) const {
  TLog<TReaderVersion5>::Warning("%s of %u x %u refused", what, width, height);
  FReader.SetError(TReaderBlocksError::WrongBlockData, Name());
}

TReaderVersion5::TReaderVersion5(TStream* stream, TReaderBaseOptions options) : TReaderBase(stream, options) {}

TReaderVersion5::~TReaderVersion5() = default;

void TReaderVersion5::RegisterBlocks() {
  Register(VMDBlock::DocLayerInfo, std::make_unique<TReaderVersion5DocLayerInfoBlock>(*this));
  Register(VMDBlock::GeneralLayer, std::make_unique<TReaderVersion5GeneralLayerBlock>(*this));
  Register(VMDBlock::BitmapLayer, std::make_unique<TReaderVersion5BitmapLayerBlock>(*this));
  Register(VMDBlock::TextLayer, std::make_unique<TReaderVersion5TextLayerBlock>(*this));
  Register(VMDBlock::GroupLayer, std::make_unique<TReaderVersion5GroupLayerBlock>(*this));
  Register(VMDBlock::LayerColor, std::make_unique<TReaderVersion5LayerColorBlock>(*this));
  Register(VMDBlock::LayerData, std::make_unique<TReaderVersion5LayerDataBlock>(*this));
  Register(VMDBlock::Guides, std::make_unique<TReaderVersion5GuidesBlock>(*this));
  Register(VMDBlock::ImpastoProps, std::make_unique<TReaderVersion5ImpastoPropsBlock>(*this));
  Register(VMDBlock::SelectionProps, std::make_unique<TReaderVersion5SelectionPropsBlock>(*this));
  Register(VMDBlock::SelectionData, std::make_unique<TReaderVersion5SelectionDataBlock>(*this));
  Register(VMDBlock::PrintProps, std::make_unique<TReaderVersion5PrintPropsBlock>(*this));
  Register(VMDBlock::TextLayerEx, std::make_unique<TReaderVersion5TextLayerExBlock>(*this));
  Register(VMDBlock::ImpastoLayer, std::make_unique<TReaderVersion5ImpastoLayerBlock>(*this));
  Register(VMDBlock::ExifProps, std::make_unique<TReaderVersion5ExifPropsBlock>(*this));
  Register(VMDBlock::PerspectiveGridProps, std::make_unique<TReaderVersion5PerspectiveGridPropsBlock>(*this));
  Register(VMDBlock::MirrorPainting, std::make_unique<TReaderVersion5MirrorPaintingBlock>(*this));
  Register(VMDBlock::FontEngine, std::make_unique<TReaderVersion5FontEngineBlock>(*this));
  Register(VMDBlock::TextData, std::make_unique<TReaderVersion5TextDataBlock>(*this));
  Register(VMDBlock::EventData, std::make_unique<TReaderVersion5EventDataBlock>(*this));
  Register(VMDBlock::EventVersionEx, std::make_unique<TReaderVersion5EventVersionExBlock>(*this));
  Register(VMDBlock::EventDataEx, std::make_unique<TReaderVersion5EventDataExBlock>(*this));
  // The writer's own blocks that opening a document has no use for: the thumbnail is for
  // previews, the composite is rebuilt from the layers, the creator text is not shown.
  for (const uint32_t id : {VMDBlock::Thumbnail, VMDBlock::ImageProps, VMDBlock::ImageData, VMDBlock::CreatorID})
    Skip(id);
}

bool TReaderVersion5::CheckHeader() {
  uint8_t bytes[TVMDFileHeader5::ByteSize];
  if (!ReadVMDHeaderBytes(FStream, bytes))
    return false;
  // Stored before it is judged, so Header() holds the parsed values even for a file that is turned
  // down.
  FHeader = TVMDFileHeader5::Parse(bytes);
  return FHeader.HasID && FHeader.Version == 5 && FHeader.ColorMode <= 3;
}

std::unique_ptr<TDocumentData> TReaderVersion5::ReadDocument(const QString& fileName, const QString& undoCaption,
                                                             int32_t historyCount, const QString& appName,
                                                             bool& readResult) {
  EnsureBlocks();
  if (!CheckHeader()) {
    readResult = false;
    return nullptr;
  }
  // Just one of the accepted colour modes gives a 16-bit document; the others are all opened as
  // RGB8.
  const TZTKColorMode mode = FHeader.ColorMode == VMDColorMode16Bit ? TZTKColorMode::RGB16 : TZTKColorMode::RGB8;
  // Each size is capped before the cast: 3000000000 becomes 2147483647, where a bare cast would
  // give a negative number.
  FDocument = std::make_unique<TDocumentData>(fileName, int32_t(std::min<uint32_t>(FHeader.DocumentWidth, INT32_MAX)),
                                              int32_t(std::min<uint32_t>(FHeader.DocumentHeight, INT32_MAX)),
                                              int32_t(std::min<uint32_t>(FHeader.Resolution, INT32_MAX)), mode,
                                              undoCaption, historyCount, true, appName);
  {
    // Lives in its own braces so that it ends before a failed document is reset, and before a good
    // one is handed to the caller.
    TZTKUpdateBracket update(FDocument->Data());
    readResult = ParseBlocks();
    // Text is laid out only for a document that is kept, since a failed one is dropped right
    // after.
    if (readResult)
      FinishDocument();
  }
  if (!readResult)
    FDocument.reset();
  return std::move(FDocument);
}

TPixelLayer* TReaderVersion5::LayerByID(uint32_t id) const {
  // Uses find because operator[] would add a null entry for each unknown id.
  const auto it = FLayerIDMapping.find(id);
  return it == FLayerIDMapping.end() ? nullptr : it->second;
}

void TReaderVersion5::StepProgressToNextSlice() {
  for (int i = 0; i < 20; ++i)
    StepProgress();
}

void TReaderVersion5::FinishDocument() {
  TLayerAccess& layers = FDocument->Layer();
  layers.SetActiveIndex(FActiveLayer);
  // The version starts at 1 and stays so unless a processor sets it, so a file that does not state
  // its font engine is treated as one of the first engine. Version 2 text is left as it was read;
  // any other version is rendered again, but only version 1 is also moved.
  if (FFontEngineVersion == 2)
    return;
  bool converted = false;
  for (int32_t i = 0; i < layers.Count(); ++i) {
    auto* text = dynamic_cast<TTextLayer*>(layers.GetLayer(i));
    // Both tests are needed: the cast rules out other layer classes, the style rules out a text
    // object that is not currently a text layer.
    if (!text || text->Style() != TLayerStyle::Text)
      continue;
    if (FFontEngineVersion == 1) {
      // The first font engine placed text by the font's cell; move it to the current origin.
      const float size = float(text->FontSize());
      // The shift grows with the font size: at size 40, q is 10, so the text moves 4 to the left
      // and 30 up (10 down, then 40 up).
      const float q = size / 4;
      const float left = text->Location().Left - q / 2.5f;
      const float top = text->Location().Top + q - size;
      // Right and bottom repeat left and top, so only the origin is carried over and the old
      // extent is discarded. This comes before UpdateText so that the text is rendered at its new
      // place.
      text->SetLocation({left, top, left, top});
    }
    text->UpdateText();
    converted = true;
  }
  // One message covers the whole document, and none is sent when no text layer was found.
  if (converted)
    AddMessage(TReaderBaseMessage::TextLayerConvert, QString());
}

QString ReadVMDFixedText(TStream& stream) {
  char16_t units[256];
  // Takes all 512 bytes wherever the text ends, so the stream stands at the next field afterwards.
  stream.ReadBuffer(units, sizeof units);
  qsizetype length = 0;
  while (length < 256 && units[length] != 0)
    ++length;
  // The length is passed explicitly because a text that fills all 256 units has no closing zero.
  return QString::fromUtf16(units, length);
}

void MarkWarning(TPixelLayer& layer) {
  // Changes a copy of the options and sets it back, so the options already present are kept.
  TLayerOptions options = layer.Options();
  options.Include(TLayerOption::Warning);
  layer.SetOptions(options);
}

// The default depends on whether the format has alpha: RGBA becomes fully transparent, while RGB,
// which cannot be transparent, becomes white. The 8-bit and 16-bit cases are separate because each
// needs its own colour type.
bool FillVMDDefault(TZTKBitmap& bitmap) {
  TZTKBitmapHelper helper(bitmap);
  switch (bitmap.ColorFormat()) {
  case TZTKColorFormat::Gray8: helper.Clear(TColorGray8(0)); return true;
  case TZTKColorFormat::RGB8: helper.Clear(TColorRGB8{255, 255, 255}); return true;
  case TZTKColorFormat::RGBA8: helper.Clear(TColorRGBA8{0, 0, 0, 0}); return true;
  case TZTKColorFormat::Impasto8: helper.Clear(TColorImp8{128, 128, 0}); return true;
  case TZTKColorFormat::Gray16: helper.Clear(TColorGray16(0)); return true;
  case TZTKColorFormat::RGB16: helper.Clear(TColorRGB16{ZTKChannel16Full, ZTKChannel16Full, ZTKChannel16Full}); return true;
  case TZTKColorFormat::RGBA16: helper.Clear(TColorRGBA16{0, 0, 0, 0}); return true;
  case TZTKColorFormat::Impasto16: helper.Clear(TColorImp16{16448, 16448, 0}); return true;
  // The bitmap is left untouched here, so after false its pixels are whatever the failed read
  // left.
  default: return false;
  }
}
