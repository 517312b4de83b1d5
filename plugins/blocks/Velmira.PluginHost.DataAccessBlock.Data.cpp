/*
 * Builds the state behind one data object and settles its undo options once, at construction.
 * Afterwards only Exclude changes them, by an atomic update, while the bitmap, rows and layer
 * identity stay as they were set.
 */
#include "plugins/blocks/Velmira.PluginHost.DataAccessBlock.Data.h"

#include "document/Core.Layer.h"
#include "engine/ZTK.Bitmap.h"
#include "plugins/blocks/Velmira.PluginHost.DataAccessBlock.Rows.h"

namespace {

TDataAccessOptions Normalized(TDataAccessOptions options) {
  // Both options rule out an undo record: NeedUndo with Readonly becomes Readonly alone.
  if (options.Contains(TDataAccessOption::Readonly) || options.Contains(TDataAccessOption::Temporary))
    options.Exclude(TDataAccessOption::NeedUndo);
  return options;
}

}  // namespace

// The rows refer to the bitmap, so FBitmap must stay declared before FRows. Without a layer the
// document is dropped too, which makes PushUndoData return at once.
TDataAccessData::TDataAccessData(TPixelLayer* layer, TDocumentData* document, std::unique_ptr<TZTKBitmap> bitmap,
                                 TDataAccessOptions options)
    : FOptions(Normalized(options).Bits()),
      FBitmap(std::move(bitmap)),
      FRows(FBitmap ? std::make_unique<TDataAccessRows>(*FBitmap) : nullptr),
      FLayer(layer),
      FLayerID(layer ? layer->ID() : -1),
      FDocumentData(layer ? document : nullptr) {}

TDataAccessData::~TDataAccessData() = default;

void TDataAccessData::Exclude(TDataAccessOption option) {
  FOptions.fetch_and(~TDataAccessOptions::Bit(option), std::memory_order_acq_rel);
}

bool TDataAccessData::HoldsImpasto() const {
  const TZTKColorFormat format = FBitmap->ColorFormat();
  return format == TZTKColorFormat::Impasto8 || format == TZTKColorFormat::Impasto16;
}
