#pragma once
// The dialogs that ask for a new size of the active document or layer, by kind, for the menu
// commands that hand them to the command factory. Each one's form returns its command's
// parameter when confirmed.

#include "core/contracts/Velmira.Interfaces.Command.h"

#include <cstdint>

// ScaleDocument: "Document Size"; ResizeDocument: "Canvas Size"; SeamCarveLayer:
// "Content-Aware Scale".
enum class TDocumentSizeDialogKind : uint8_t { ScaleDocument, ResizeDocument, SeamCarveLayer };

class IDocumentSizeDialogs {
public:
  virtual ~IDocumentSizeDialogs() = default;
  virtual TCommandDialogClass DialogClass(TDocumentSizeDialogKind kind) const = 0;
};
