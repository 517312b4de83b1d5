#pragma once
// The selection validator for tests: records each call and, like the program's, drops a live
// selection that selects nothing.

#include "core/contracts/Velmira.Interfaces.SelectionValidator.h"
#include "document/Core.DocumentData.h"

#include <mutex>
#include <vector>

class TFakeSelectionValidator : public ISelectionValidator {
public:
  struct TCall {
    int32_t DocumentID;
    bool Force;
    // Whether the selection selected nothing and was dropped.
    bool Released;
  };

  void Validate(const std::shared_ptr<IDocument>& document, bool forceValidation) override {
    bool released = false;
    if (TDocumentData* data = document ? document->Data() : nullptr) {
      TSelectionAccess& selection = data->Selection();
      if ((selection.IsPresent() || forceValidation) &&
          (!selection.IsPresent() || data->Data().Selection().MaxMaskValue() == 0)) {
        selection.ReleaseMask();
        released = true;
      }
    }
    std::lock_guard lock(FLock);
    FCalls.push_back({DocumentID(document), forceValidation, released});
  }

  std::vector<TCall> Calls() const {
    std::lock_guard lock(FLock);
    return FCalls;
  }

private:
  mutable std::mutex FLock;
  std::vector<TCall> FCalls;
};
