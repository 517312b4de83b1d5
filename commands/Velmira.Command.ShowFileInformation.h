#pragma once
// File > File Info...: shows the document's Exif data in the file information window.

#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.Command.h"
#include "core/contracts/Velmira.Interfaces.FileInformationForm.h"

#include <memory>

class TShowFileInformationCommand : public ICommand {
public:
  using Inject = TInject<IFileInformationForm>;
  explicit TShowFileInformationCommand(std::shared_ptr<IFileInformationForm> form);

  // InvalidParameter without a document, NotSupported when it holds no Exif data.
  TCanExecuteResult CanExecute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) override;
  bool Execute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) override;
  void Update(std::shared_ptr<IDocument>& document) override;

private:
  std::shared_ptr<IFileInformationForm> FFileInformationForm;
};

void RegisterShowFileInformationCommand();
