#pragma once
// Makes the layer a text change works on: checks that a document-sized layer fits in memory,
// and creates a new text layer above the active one or selects the text layer at an index.

#include "core/contracts/Velmira.Interfaces.Check.h"
#include "core/contracts/Velmira.Interfaces.Documents.h"
#include "tools/Velmira.Tools.Text.Types.h"

#include <cstdint>
#include <functional>
#include <memory>

class TTextLayer;

using TTextLayerInitializer = std::function<void(TTextLayer&)>;

class TTextToolHelper {
public:
  TTextToolHelper(std::shared_ptr<IDocuments> documents, std::shared_ptr<ICheck> check);

  // A grey layer of the document's size in physical memory, then an RGBA one in virtual memory.
  bool CheckMemory(int32_t documentID) const;
  // Create or index -1: a new text layer above the active one, made active and handed to
  // initialize. Otherwise the text layer at index, made active; null for a layer of another
  // kind or an index out of range, which then changes nothing.
  TTextLayer* CreateOrSelectTextLayer(int32_t documentID, int32_t index, TTextToolMode mode,
                                      const TTextLayerInitializer& initialize) const;

private:
  std::shared_ptr<IDocuments> FDocuments;
  std::shared_ptr<ICheck> FCheck;
};
