#pragma once
// View > Show: shows, hides or toggles grid elements (the grid, the guides and the parts of the
// perspective grid). A view setting: no history entry, no recording, the document stays
// unmodified.

#include "core/contracts/Velmira.Interfaces.Command.h"
#include "engine/ZTK.Grid.h"

#include <cstdint>

class TDocumentData;

enum class TShowGridAction : uint8_t { Show, Hide, Toggle };

class TShowGridCommandParameter : public TCommandParameter {
public:
  TShowGridCommandParameter(TZTKGridElements elements, TShowGridAction action) : FElements(elements), FAction(action) {}
  TShowGridCommandParameter(TZTKGridElement element, TShowGridAction action)
      : FElements{element}, FAction(action) {}

  TZTKGridElements FElements;
  TShowGridAction FAction;
};

class TShowGridCommand : public ICommand {
public:
  // NotSupported for an empty set; InvalidParameter for an element or action that does not exist.
  TCanExecuteResult CanExecute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) override;
  bool Execute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) override;
  void Update(std::shared_ptr<IDocument>& document) override;

private:
  TDocumentData* FDocumentData = nullptr;
};

void RegisterShowGridCommand();
