/*
 * Writes each call to the inherited log as one line of text and loads no plug-in. The types are
 * registered as a singleton, so callers that resolve the interface share one log.
 */
#include "app/standins/Velmira.StandIn.PluginHost.h"

#include "core/Core.TypesRegistry.h"

namespace StandIn {

IPluginHost::~IPluginHost() = default;

void TStandInPluginHost::Initialize() { Record(QStringLiteral("Initialize")); }

void TStandInPluginHost::RegisterPlugins(const QString& cacheFileName, const std::vector<TPluginRegisterItem>& items) {
  QString call = QStringLiteral("RegisterPlugins ") + cacheFileName;
  // Items keep their given order: cache "c" with a required item "a" is logged as "RegisterPlugins
  // c a:true".
  for (const TPluginRegisterItem& item : items)
    call += QStringLiteral(" %1:%2").arg(item.FileName, item.ExceptionOnError ? u"true" : u"false");
  Record(call);
}

void TStandInPluginHost::Release() { Record(QStringLiteral("Release")); }

} // namespace StandIn

void RegisterStandInPluginHostTypes() {
  TTypesRegistry::Add<StandIn::IPluginHost, StandIn::TStandInPluginHost>().AsSingleton();
}
