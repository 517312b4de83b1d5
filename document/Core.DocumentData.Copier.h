#pragma once
// Makes a new document from an existing one with the chosen contents: the layers (as they
// are, sharing their tiles, or flattened into one), the impasto lighting, the guides and
// grids, the saved selections and the recorded events. The live selection, the print and
// tool settings and the Exif data other than the software name stay behind.

#include "engine/base/ZTK.EnumSet.h"

#include <QString>

#include <cstdint>
#include <memory>

class TDocumentData;

enum class TDocumentCopierContent : uint8_t { Layer, Impasto, Grid, Selections, Events };
using TDocumentCopierContents = TZTKEnumSet<TDocumentCopierContent>;

class TDocumentDataCopier {
public:
  // document is the source.
  explicit TDocumentDataCopier(TDocumentData& document) : FDocument(document) {}

  // The new document, named name, of the source's size, resolution, colour mode and history
  // capacity. Flattened, the layers become one layer (a white background when the source
  // has a background) holding the visible layers at flattenOpacity percent.
  std::unique_ptr<TDocumentData> CopyTo(const QString& name, TDocumentCopierContents contents,
                                        const QString& undoCaption, bool flatten, const QString& flattenName,
                                        uint8_t flattenOpacity);

private:
  void CopyLayers(TDocumentData& target);
  void CopyFlattened(TDocumentData& target, const QString& flattenName, uint8_t flattenOpacity);
  void CopyImpasto(TDocumentData& target);
  void CopyGrid(TDocumentData& target);
  void CopySelections(TDocumentData& target);
  void CopyEvents(TDocumentData& target);

  TDocumentData& FDocument;
};
