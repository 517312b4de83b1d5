/*
 * Replaces the live selection with a mask of the layer's size, filled from the layer's alpha block
 * by block on several threads. ExtractAlpha turns a block of pixels into mask values, going
 * between 8 and 16 bits where layer and mask differ. The update bracket spans the release of the
 * old mask, the filling and the trimming.
 */
#include "document/Core.Selection.Selector.h"

#include "document/Core.DocumentData.h"
#include "document/Core.Layer.Iterator.h"
#include "engine/tiles/ZTK.TileManager.h"
#include "engine/ZTK.UpdateBracket.h"
#include "engine/base/ZTK.Rounding.h"
#include "engine/composite/ZTK.ColorConversion.h"

#include <cstring>
#include <vector>

namespace {

// The alpha of count pixels as mask values of the mask's depth; false for a format without
// alpha.
bool ExtractAlpha(const uint8_t* pixels, TZTKColorFormat format, int32_t count, bool wideMask, uint8_t* out) {
  for (int32_t i = 0; i < count; ++i) {
    uint16_t a;
    if (format == TZTKColorFormat::RGBA8) {
      a = wideMask ? Channel8To16[pixels[i * 4 + 3]] : pixels[i * 4 + 3];
    } else if (format == TZTKColorFormat::RGBA16) {
      // An RGBA16 pixel takes 8 bytes with alpha in the last two, so pixel 2 is read from bytes 22
      // and 23. Copying the bytes avoids a 16-bit access through a pointer that may not be
      // aligned.
      std::memcpy(&a, pixels + i * 8 + 6, 2);
      if (!wideMask) a = Channel16To8[a];
    } else {
      return false;
    }
    if (wideMask)
      std::memcpy(out + i * 2, &a, 2);
    else
      out[i] = uint8_t(a);
  }
  return true;
}

}  // namespace

bool TSelectionSelector::SelectAlpha(int32_t layerIndex) {
  TPixelLayer* layer = FDocument.Layer().GetLayer(layerIndex);
  // These checks come before the old mask is released, which is what keeps the selection on a
  // refusal.
  if (layer == nullptr || layer->Style() == TLayerStyle::Group || layer->IsBackground()) return false;
  TZTKSelection& selection = FDocument.Data().Selection();
  TZTKUpdateBracket update(selection);
  FDocument.Selection().ReleaseMask();
  const TFloatRect& at = layer->Location();
  selection.CreateMask(layer->Pixel().Width(), layer->Pixel().Height(), RoundToInt32(at.Top), RoundToInt32(at.Left));
  TZTKBitmap& mask = selection.Mask();
  bool result = false;
  if (!mask.Empty()) {
    const bool wideMask = mask.ColorFormat() == TZTKColorFormat::Gray16;
    // Mask and layer bitmap share their coordinates; each block writes its own rectangle.
    result = TLayerIterator(FDocument, layerIndex)
                 .Process({TLayerIteratorSource::Pixel}, TZTKParallelMode::MultiThreaded,
                          {TBitmapIteratorProcessMode::Read}, [&](const TRect& block, TZTKBuffer& buffer) {
                            const int32_t count = int32_t(block.Width() * block.Height());
                            // The buffer belongs to one call of the lambda, so threads share no
                            // scratch memory. Rows are packed without padding, matching the stride
                            // passed to WriteTileData.
                            std::vector<uint8_t> values(size_t(count) * size_t(mask.Bpp()));
                            if (!ExtractAlpha(buffer.Bits(), buffer.ColorFormat(), count, wideMask, values.data()))
                              return;
                            // Block edges are exclusive while the last column and row passed here
                            // are inclusive: a block from 0 to 256 writes 0 to 255.
                            mask.TileManager()->WriteTileData(block.Left, block.Top, block.Right - 1, block.Bottom - 1,
                                                              values.data(), int32_t(block.Width()) * mask.Bpp());
                          });
  }
  // Trimming depends on the finished alpha values, so it follows the iteration.
  selection.TrimMask();
  FDocument.Changes().Record(TDocumentChange::Selection);
  return result;
}
