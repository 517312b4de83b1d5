#pragma once
// The base of the crop tool's sub-handlers: the tool and the look-ups they share.

#include "tools/crop/Velmira.Tools.Crop.Base.h"

#include <cstdint>
#include <memory>

class TCropToolEventHandlerBase : public THandleEditSubHandler {
public:
  explicit TCropToolEventHandlerBase(TCropToolBase& cropTool) : FCropTool(cropTool) {}

protected:
  // Null when the ID names no open document.
  std::shared_ptr<IDocument> GetDocument(int32_t documentID) const;
  // Hides the selection's outline, repainting where it was, or shows it again.
  void SetOutlineVisible(int32_t documentID, bool visible) const;

  TCropToolBase& FCropTool;
};
