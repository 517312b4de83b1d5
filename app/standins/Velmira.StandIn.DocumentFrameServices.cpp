/*
 * Supplies tool names for the document frames by passing each tool's value name through the
 * injected localization service, and registers that helper as a singleton.
 */
#include "app/standins/Velmira.StandIn.DocumentFrameServices.h"

#include "core/Core.TypesRegistry.h"
#include "tools/Velmira.Tools.h"

namespace StandIn {

TStandInShortcutsEditorHelper::TStandInShortcutsEditorHelper(std::shared_ptr<ILocalization> localization)
    : FLocalization(std::move(localization)) {}

QString TStandInShortcutsEditorHelper::GetToolName(TToolName name) const {
  // Unknown is answered before the lookup, so no translation is requested for it.
  return name == TToolName::Unknown ? QString() : FLocalization->TranslateText(ToolNameToString(name));
}

} // namespace StandIn

void RegisterStandInDocumentFrameServicesTypes() {
  using namespace StandIn;
  TTypesRegistry::Add<IKeyboardShortcutsEditorHelper, TStandInShortcutsEditorHelper>().AsSingleton();
}
