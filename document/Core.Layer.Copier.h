#pragma once
// Copies one layer, or a group with its members, of a source document into the copier's
// document. The copy shares the source's tiles copy-on-write; pixels are converted only
// where the channel depth, or the alpha channel, must change.

#include "engine/base/ZTK.EnumSet.h"

#include <QString>

#include <cstdint>

class TDocumentData;
class TGroupLayer;
class TPixelLayer;
class TTextLayer;

enum class TLayerCopierOption : uint8_t {
  // The copy takes the name given, the locks, Warning, colour tag, blend mode, opacity and
  // visibility of the source (and a group's expanded state).
  CopyProperties,
  // The copy's pixels take the destination's RGBA format: a background becomes an ordinary
  // layer with alpha.
  ConvertBackground,
};
using TLayerCopierOptions = TZTKEnumSet<TLayerCopierOption>;

class TLayerCopier {
public:
  explicit TLayerCopier(TDocumentData& document) : FDocument(document) {}

  // Copies the source layer at srcIndex (clamped into the list) directly above srcIndex, in
  // the group the destination's active layer stands for; the copy becomes active. Answers
  // the copy's index; -1, nothing changed, when the source has no layers.
  int32_t CopyFrom(TDocumentData& srcDocument, int32_t srcIndex, const QString& newName, TLayerCopierOptions options);

private:
  int32_t CopyPixel(const TPixelLayer& source, int32_t index, const QString& newName, TLayerCopierOptions options);
  int32_t CopyText(const TTextLayer& source, int32_t index, const QString& newName, TLayerCopierOptions options);
  int32_t CopyGroup(TDocumentData& srcDocument, const TGroupLayer& source, int32_t index, const QString& newName,
                    TLayerCopierOptions options);
  // The source's location and pixels, shared tile by tile.
  static void MapContent(const TPixelLayer& source, TPixelLayer& copy);
  static void CopyProperties(const TPixelLayer& source, TPixelLayer& copy, const QString& newName, bool withLocks);

  TDocumentData& FDocument;
};
