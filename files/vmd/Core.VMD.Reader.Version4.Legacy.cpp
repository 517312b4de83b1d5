/*
 * Reads a version-4 document in one pass: the header is checked, an empty document is made from
 * its sizes, the block processors fill it, and a last step sets the active layer and renders text.
 * The processors share state through the reader they hold a reference to: the document, the active
 * layer index, the compression and two lists of layers. A failed check records an error on the
 * reader and throws nothing, so each processor has to return by itself.
 */
#include "files/vmd/Core.VMD.Reader.Version4.Legacy.h"

#include "core/Core.Logging.h"
#include "core/Core.StreamHelper.h"
#include "document/Core.DocumentData.h"
#include "engine/ZTK.UpdateBracket.h"
#include "files/vmd/Core.VMD.Reader.Version4.Legacy.DocumentBlocks.h"
#include "files/vmd/Core.VMD.Reader.Version4.Legacy.LayerBlocks.h"

#include <algorithm>
#include <cstring>

// Dereferences without a check, so it may be called only while ReadDocument holds the document, as
// it does during ParseBlocks.
TDocumentData& TReaderVersion4LegacyBaseBlock::Document() const { return *FReader.Document(); }

// The base is polymorphic, so typeid yields the derived processor and an error names the block
// that raised it.
QString TReaderVersion4LegacyBaseBlock::Name() const { return TypeName(typeid(*this)); }

bool TReaderVersion4LegacyBaseBlock::CheckSize(const TVMDBlockDescription5& block, bool fits) const {
  if (!fits)
    TLog<TReaderVersion4Legacy>::Warning("Block %d invalid size", int32_t(block.ID));
  return CheckSizeQuietly(fits);
}

bool TReaderVersion4LegacyBaseBlock::CheckSizeQuietly(bool fits) const {
  if (!fits)
    FReader.SetError(TReaderBlocksError::InvalidBlock, Name());
  return fits;
}

void TReaderVersion4LegacyBaseBlock::LayerNotFound() const {
  TLog<TReaderVersion4Legacy>::Warning("Layer not found");
  FReader.SetError(TReaderBlocksError::WrongBlockData, Name());
}

// Only logs: no error is set here, so damaged rows do not by themselves fail the read.
void TReaderVersion4LegacyBaseBlock::ReadError() { TLog<TReaderVersion4Legacy>::Warning("Read error"); }

TReaderVersion4Legacy::TReaderVersion4Legacy(TStream* stream, TReaderBaseOptions options)
    : TReaderBase(stream, options) {}

TReaderVersion4Legacy::~TReaderVersion4Legacy() = default;

void TReaderVersion4Legacy::RegisterBlocks() {
  Register(VMDLegacyBlock::ImageData, std::make_unique<TReaderVersion4LegacyImageDataBlock>(*this));
  Register(VMDLegacyBlock::LayerData, std::make_unique<TReaderVersion4LegacyLayerDataBlock>(*this));
  Register(VMDLegacyBlock::LayerGroup, std::make_unique<TReaderVersion4LegacyLayerGroupBlock>(*this));
  Register(VMDLegacyBlock::NormalLayer, std::make_unique<TReaderVersion4LegacyNormalLayerBlock>(*this));
  Register(VMDLegacyBlock::TextLayer, std::make_unique<TReaderVersion4LegacyTextLayerBlock>(*this));
  Register(VMDLegacyBlock::Guides, std::make_unique<TReaderVersion4LegacyGuidesBlock>(*this));
  Register(VMDLegacyBlock::PrintSettings, std::make_unique<TReaderVersion4LegacyPrintSettingsBlock>(*this));
  Register(VMDLegacyBlock::OldSelection, std::make_unique<TReaderVersion4LegacyOldSelectionBlock>(*this));
  Register(VMDLegacyBlock::ImpastoSettings, std::make_unique<TReaderVersion4LegacyImpastoSettingsBlock>(*this));
  Register(VMDLegacyBlock::ImpastoLayer, std::make_unique<TReaderVersion4LegacyImpastoLayerBlock>(*this));
  Register(VMDLegacyBlock::LayerWideName, std::make_unique<TReaderVersion4LegacyLayerWideNameBlock>(*this));
  Register(VMDLegacyBlock::Selections, std::make_unique<TReaderVersion4LegacySelectionsBlock>(*this));
  Register(VMDLegacyBlock::LayerColor, std::make_unique<TReaderVersion4LegacyLayerColorBlock>(*this));
  Register(VMDLegacyBlock::WideTextLines, std::make_unique<TReaderVersion4LegacyWideTextLinesBlock>(*this));
  Register(VMDLegacyBlock::WideFontName, std::make_unique<TReaderVersion4LegacyWideFontNameBlock>(*this));
}

bool TReaderVersion4Legacy::CheckHeader() {
  uint8_t bytes[TVMDFileHeader5::ByteSize];
  if (!ReadVMDHeaderBytes(FStream, bytes))
    return false;
  // Copies four bytes in the host's byte order; memcpy avoids an unaligned read from the byte
  // buffer.
  const auto cardinal = [&](int at) {
    uint32_t value = 0;
    std::memcpy(&value, bytes + at, 4);
    return value;
  };
  // The version is the plain byte value 4 after the three letters, not the character. The header
  // is stored even when the check then fails.
  FHeader = {std::memcmp(bytes, "VMD", 3) == 0, bytes[3], cardinal(4), cardinal(8), cardinal(12), cardinal(16),
             cardinal(20)};
  return FHeader.HasID && FHeader.Version == 4;
}

std::unique_ptr<TDocumentData> TReaderVersion4Legacy::ReadDocument(const QString& fileName,
                                                                   const QString& undoCaption, int32_t historyCount,
                                                                   const QString& appName, bool& readResult) {
  EnsureBlocks();
  if (!CheckHeader()) {
    readResult = false;
    return nullptr;
  }
  // Limits a value to the signed range, so 0xFFFFFFFF becomes 2147483647 and not -1.
  const auto side = [](uint32_t value) { return int32_t(std::min<uint32_t>(value, INT32_MAX)); };
  FDocument = std::make_unique<TDocumentData>(fileName, side(FHeader.Width), side(FHeader.Height), side(FHeader.Dpi),
                                              TZTKColorMode::RGB8, undoCaption, historyCount, true, appName);
  {
    // The inner braces close this bracket before the document can be reset below; otherwise it
    // would end on freed data.
    TZTKUpdateBracket update(FDocument->Data());
    readResult = ParseBlocks();
    // Rendering text costs time; a document that is thrown away needs none.
    if (readResult)
      FinishDocument();
  }
  // Both lists hold plain pointers to layers, so they are emptied before the document is freed or
  // handed over.
  FLayersToGroup.clear();
  FLayersToRender.clear();
  if (!readResult)
    FDocument.reset();
  // The move is explicit because a member is not moved implicitly; afterwards Document() answers
  // null.
  return std::move(FDocument);
}

void TReaderVersion4Legacy::StepProgressToNextSlice() {
  for (int i = 0; i < 20; ++i)
    StepProgress();
}

void TReaderVersion4Legacy::FinishDocument() {
  // Set before the early return, so a document without text layers gets its active layer too.
  FDocument->Layer().SetActiveIndex(FActiveLayer);
  if (FLayersToRender.empty())
    return;
  for (TTextLayer* text : FLayersToRender) {
    TZTKUpdateBracket update(text->Pixel());
    text->UpdateText();
    // A name the file supplied is kept; only a nameless layer is named here, after its text was
    // updated.
    if (text->Name().isEmpty())
      text->UpdateName();
  }
  // Sent once per document, however many text layers were rendered.
  AddMessage(TReaderBaseMessage::TextLayerConvert, QString());
}
