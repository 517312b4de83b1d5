#pragma once
// One entry of the brush cache: a variant record in the loaded cache file, decoded into a
// variant on first request, or a variant the library read from its XML file.

#include "presets/Velmira.BrushLibrary.Variant.h"

#include <functional>
#include <memory>

class TMemoryStream;

// Decides a variant's read-only flag from its file name.
using TBrushVariantReadOnlyRule = std::function<bool(const QString& fileName)>;

class TBrushLibraryCacheItem {
public:
  // Backed by the record at position of the cache's stream, which outlives the item.
  TBrushLibraryCacheItem(TMemoryStream* stream, int64_t position, TBrushVariantServices services,
                         TBrushVariantReadOnlyRule readOnly);
  // Holding a variant; no record.
  TBrushLibraryCacheItem(std::shared_ptr<TBrushVariant> variant, TBrushVariantServices services);

  // The variant once created.
  bool Valid() const { return FVariant != nullptr; }
  const std::shared_ptr<TBrushVariant>& Variant() const { return FVariant; }
  // The held variant, decoded from the record under fileName the first time; null for a record
  // that ends early or does not fit the file (nothing is kept then).
  std::shared_ptr<TBrushVariant> LoadVariant(const QString& fileName);

private:
  std::shared_ptr<TBrushVariant> FVariant;
  TMemoryStream* FStream = nullptr;
  int64_t FPosition = 0;
  TBrushVariantServices FServices;
  TBrushVariantReadOnlyRule FReadOnly;
};
