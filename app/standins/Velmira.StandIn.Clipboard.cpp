/*
 * Records each ClearData call by name, and registers the recording class as the one shared
 * clipboard service.
 */
#include "app/standins/Velmira.StandIn.Clipboard.h"

#include "core/Core.TypesRegistry.h"

namespace StandIn {

IClipboard::~IClipboard() = default;

void TStandInClipboard::ClearData() { Record(QStringLiteral("ClearData")); }

} // namespace StandIn

void RegisterStandInClipboardTypes() {
  TTypesRegistry::Add<StandIn::IClipboard, StandIn::TStandInClipboard>().AsSingleton();
}
