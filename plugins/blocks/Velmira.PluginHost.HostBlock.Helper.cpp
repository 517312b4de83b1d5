/*
 * Answers three questions for the host block from injected services, replacing a missing main
 * window, product info or localisation with a neutral value. The version is computed by the static
 * HostVersion, which GetHostVersion feeds from the product info. The progress text depends on the
 * session, whose interface and name lead to the registry entry of the running plug-in.
 */
#include "plugins/blocks/Velmira.PluginHost.HostBlock.Helper.h"

#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "core/contracts/Velmira.Interfaces.MainForm.h"
#include "core/contracts/Velmira.Interfaces.ProductInfo.h"
#include "engine/base/ZTK.Rounding.h"
#include "plugins/Core.Plugin.Registry.h"
#include "plugins/Core.Plugin.h"
#include "plugins/Velmira.PluginHost.Session.h"

#include <cmath>
#include <limits>

namespace {

constexpr int32_t FallbackHostVersion = 1000;

}  // namespace

IPluginHostBlockHelper::~IPluginHostBlockHelper() = default;

TPluginHostBlockHelper::TPluginHostBlockHelper(std::shared_ptr<IPluginHostSession> session,
                                               std::shared_ptr<ILocalization> localization,
                                               std::shared_ptr<IMainForm> mainForm,
                                               std::shared_ptr<IProductInfo> productInfo)
    : FSession(std::move(session)),
      FLocalization(std::move(localization)),
      FMainForm(std::move(mainForm)),
      FProductInfo(std::move(productInfo)) {}

TPluginHostBlockHelper::~TPluginHostBlockHelper() = default;

uint64_t TPluginHostBlockHelper::GetApplicationHandle() {
  return FMainForm ? FMainForm->GetHandle() : 0;
}

// The digits of minor and release are joined, not weighted: 7, 1, 2 reads as "7.12" and gives
// 7120. A negative minor or release makes the text unparsable and gives the fallback.
int32_t TPluginHostBlockHelper::HostVersion(int32_t major, int32_t minor, int32_t release) {
  bool ok = false;
  const double number = QStringLiteral("%1.%2%3").arg(major).arg(minor).arg(release).toDouble(&ok);
  const double scaled = number * 1000;
  // Checked before rounding, because a double outside the int32_t range has no valid conversion.
  if (!ok || !std::isfinite(scaled) || std::fabs(scaled) > std::numeric_limits<int32_t>::max())
    return FallbackHostVersion;
  return RoundToInt32(scaled);
}

int32_t TPluginHostBlockHelper::GetHostVersion() {
  try {
    if (!FProductInfo)
      return FallbackHostVersion;
    return HostVersion(FProductInfo->VersionMajor(), FProductInfo->VersionMinor(), FProductInfo->VersionRelease());
  } catch (const std::exception&) {
    return FallbackHostVersion;
  }
}

// The general text stays for a missing interface, an unregistered name and the other kinds.
QString TPluginHostBlockHelper::GetProgressText() {
  QString text = QStringLiteral("Processing command");
  TPluginInterface* pluginInterface = FSession->GetInterface();
  if (const TPluginRegistryItem* item =
          pluginInterface ? pluginInterface->Registry().Get(FSession->GetName()) : nullptr) {
    if (item->FKind == TPluginKind::FileOpen)
      text = QStringLiteral("Reading document");
    else if (item->FKind == TPluginKind::FileSave)
      text = QStringLiteral("Writing document");
  }
  return FLocalization ? FLocalization->TranslateText(text) : text;
}
