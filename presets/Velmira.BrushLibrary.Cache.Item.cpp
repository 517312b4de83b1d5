/*
 * Turns a cached record into a variant on first demand and hands out that same object afterwards.
 */
#include "presets/Velmira.BrushLibrary.Cache.Item.h"

#include "core/Core.Logging.h"
#include "core/Core.MemoryStream.h"

TBrushLibraryCacheItem::TBrushLibraryCacheItem(TMemoryStream* stream, int64_t position, TBrushVariantServices services,
                                               TBrushVariantReadOnlyRule readOnly)
    : FStream(stream), FPosition(position), FServices(std::move(services)), FReadOnly(std::move(readOnly)) {}

TBrushLibraryCacheItem::TBrushLibraryCacheItem(std::shared_ptr<TBrushVariant> variant, TBrushVariantServices services)
    : FVariant(std::move(variant)), FServices(std::move(services)) {}

std::shared_ptr<TBrushVariant> TBrushLibraryCacheItem::LoadVariant(const QString& fileName) {
  if (FVariant || !FStream)
    return FVariant;
  try {
    // The cache's items share one stream, so each load sets the position itself.
    FStream->Seek(FPosition, TSeekOrigin::Beginning);
    FVariant = TBrushVariant::CreateFromStream(fileName, FReadOnly && FReadOnly(fileName), *FStream, FServices);
  } catch (const EVelmiraError& e) {
    // FVariant is still null here, so another call would decode again; the cache drops the item
    // instead.
    TLog<TBrushLibraryCacheItem>::Warning(e, QStringLiteral("The brush cache's record of %1 is damaged").arg(fileName));
  }
  return FVariant;
}
