#pragma once
// Stand-ins for what the document frames use until the keyboard-shortcut editor is built, so
// that the frames run: the editor's helper gives the tools' names.

#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.KeyboardShortcutsEditorHelper.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"

#include <QString>

#include <memory>

namespace StandIn {

class TStandInShortcutsEditorHelper : public IKeyboardShortcutsEditorHelper {
public:
  using Inject = TInject<ILocalization>;
  explicit TStandInShortcutsEditorHelper(std::shared_ptr<ILocalization> localization);

  // The translated value name of the tool; empty for Unknown.
  QString GetToolName(TToolName name) const override;

private:
  std::shared_ptr<ILocalization> FLocalization;
};

} // namespace StandIn

void RegisterStandInDocumentFrameServicesTypes();
