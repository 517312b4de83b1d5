#pragma once
// Converts the whole document between 8 and 16 bits per channel: every layer's pixels and
// impasto and every saved mask; the live selection is released.

#include "document/Core.DocumentData.Operation.h"

class TDocumentDataConverter : public TDocumentDataOperation {
public:
  using TDocumentDataOperation::TDocumentDataOperation;

  // False, nothing changed, for the current mode or None.
  bool Convert(TZTKColorMode newMode);
};
