#pragma once
// The pixel blocks (data access, pixel fetcher, area iterator, convert, memory) beside the
// document blocks, over real documents, with helpers that read and write layer pixels.

#include "core/Core.MainThread.h"
#include "document/Core.History.Item.PixelLayerData.h"
#include "engine/ZTK.Bitmap.h"
#include "engine/ZTK.BitmapHelper.h"
#include "plugins/blocks/Velmira.PluginHost.AreaIteratorBlock.Helper.h"
#include "plugins/blocks/Velmira.PluginHost.AreaIteratorBlock.h"
#include "plugins/blocks/Velmira.PluginHost.ConvertBlock.h"
#include "plugins/blocks/Velmira.PluginHost.DataAccessBlock.Helper.h"
#include "plugins/blocks/Velmira.PluginHost.DataAccessBlock.h"
#include "plugins/blocks/Velmira.PluginHost.MemoryBlock.h"
#include "plugins/blocks/Velmira.PluginHost.PixelFetcherBlock.Helper.h"
#include "plugins/blocks/Velmira.PluginHost.PixelFetcherBlock.h"
#include "tests/plugins/blocks/DocumentBlocksTestKit.h"

#include <cstring>
#include <vector>

class TPixelBlocksTest : public TDocumentBlocksTest {
protected:
  // The document blocks and the pixel blocks, in the order the program registers them.
  std::vector<std::shared_ptr<IPluginHostBlock>> PixelBlocks() {
    return {FDocumentBlock, FMemoryBlock,    FLayerBlock,   FDataBlock,    FConvertBlock, FGuidesBlock,
            FSelectionBlock, FFetcherBlock,  FIteratorBlock, FChannelBlock, FExifBlock};
  }

  // Starts a call on document as a filter run with undo.
  void Begin(TDocumentData* document, TPluginHostApplyOptions options = {TPluginHostApplyOption::CreateUndo}) {
    FSession->Setup(TPluginHostCall{"tpx.filter", QStringLiteral("Pixels"), {}, QStringLiteral("New"), options,
                                    document});
    for (const auto& block : PixelBlocks())
      block->Initialize(FSession);
    FUndo->BeginAdd(document);
  }
  void End(bool success = true) {
    FUndo->BeginEnd(success);
    for (const auto& block : PixelBlocks())
      block->Clear();
    FSession->Clear();
  }

  // Document id (21 unless told): width x height of mode with a white background and an RGBA8
  // (or RGBA16) layer "P" at index 1 whose pixel (x, y) has the bytes Pattern(x, y, 0 .. Bpp - 1).
  TDocumentData& OpenPatterned(int32_t width, int32_t height, TZTKColorMode mode = TZTKColorMode::RGB8,
                               int32_t id = 21) {
    TDocumentData& document = Open(id, width, height, mode);
    const TZTKColorFormat format = mode == TZTKColorMode::RGB16 ? TZTKColorFormat::RGBA16 : TZTKColorFormat::RGBA8;
    document.Layer().NewPixel(QStringLiteral("P"), width, height, format, TColorRGBA8{0, 0, 0, 0}, 100,
                              TLayerColor::Default(), TZTKBlendMode::Blend, false, -1);
    TZTKBitmap& pixels = document.Layer().GetLayer(1)->Pixel();
    const int32_t bpp = pixels.Bpp();
    std::vector<uint8_t> row(std::size_t(width) * bpp);
    for (int32_t y = 0; y < height; ++y) {
      for (int32_t x = 0; x < width; ++x)
        for (int32_t c = 0; c < bpp; ++c)
          row[std::size_t(x * bpp + c)] = Pattern(x, y, c);
      TZTKBitmapHelper(pixels).WriteHorzLine(0, y, width, row.data());
    }
    return document;
  }
  // Opaque, so that blending a result through a full selection gives the result itself.
  static uint8_t Pattern(int32_t x, int32_t y, int32_t channel) {
    return channel == 3 ? 255 : uint8_t(x * 7 + y * 13 + channel * 61);
  }

  // Every byte of a bitmap, row by row.
  static std::vector<uint8_t> Bytes(TZTKBitmap& bitmap) {
    std::vector<uint8_t> bytes(std::size_t(bitmap.Width()) * bitmap.Height() * bitmap.Bpp());
    TZTKBitmapHelper(bitmap).ReadRect(0, 0, bitmap.Width(), bitmap.Height(), bytes.data());
    return bytes;
  }
  static std::vector<uint8_t> Pixel(TZTKBitmap& bitmap, int32_t x, int32_t y) {
    std::vector<uint8_t> bytes(std::size_t(bitmap.Bpp()));
    TZTKBitmapHelper(bitmap).GetPixel(x, y, bytes.data());
    return bytes;
  }

  // The undo item's record of the layer's colour pixels, or null.
  std::shared_ptr<TZTKTileManager> Recorded(const TPixelLayer* layer) {
    THistoryItem* item = FUndo->GetItem();
    return item ? item->PixelLayerData().GetData(layer, TPixelDataItemContent::Pixel) : nullptr;
  }

  static bool UndoOnce(TDocumentData& document) {
    THistoryItemRestoreOptions options;
    return document.History().StepBack(options);
  }

  pPluginDocumentObject ActiveDocument() { return Documents().GetActive(); }
  pPluginLayerObject LayerHandle(int32_t index) { return Layers().Get(ActiveDocument(), index); }

  TPluginDataAccessBlock& Data() { return FDataBlock->Block(); }
  TPluginPixelFetcherBlock& Fetchers() { return FFetcherBlock->Block(); }
  TPluginAreaIteratorBlock& Iterator() { return FIteratorBlock->Block(); }
  TPluginConvertBlock& Convert() { return FConvertBlock->Block(); }
  TPluginMemoryBlock& Memory() { return FMemoryBlock->Block(); }

  std::shared_ptr<TPluginDataAccessBlockHelper> FDataHelper =
      std::make_shared<TPluginDataAccessBlockHelper>(FUndo, FSession, FCheck, FLayerHelper);
  std::shared_ptr<TPixelFetcherBlockHelper> FFetcherHelper = std::make_shared<TPixelFetcherBlockHelper>();
  std::shared_ptr<TPluginAreaIteratorBlockHelper> FIteratorHelper =
      std::make_shared<TPluginAreaIteratorBlockHelper>(FUndo, FSession, FProgress, FHelper, FCheck, FDataHelper);
  std::shared_ptr<TPluginHostDataAccessBlockFactory> FDataBlock = std::make_shared<TPluginHostDataAccessBlockFactory>(
      FUndo, FDataHelper, FDocumentHelper, FLayerHelper, FChannelHelper);
  std::shared_ptr<TPluginHostPixelFetcherBlockFactory> FFetcherBlock =
      std::make_shared<TPluginHostPixelFetcherBlockFactory>(FFetcherHelper, FDataHelper);
  std::shared_ptr<TPluginAreaIteratorBlockFactory> FIteratorBlock =
      std::make_shared<TPluginAreaIteratorBlockFactory>(FIteratorHelper, FLayerHelper);
  std::shared_ptr<TPluginConvertBlockFactory> FConvertBlock = std::make_shared<TPluginConvertBlockFactory>(FDocuments);
  std::shared_ptr<TPluginMemoryBlockFactory> FMemoryBlock = std::make_shared<TPluginMemoryBlockFactory>();
};
