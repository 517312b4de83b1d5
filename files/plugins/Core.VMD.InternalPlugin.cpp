/*
 * Small helpers behind the VMD plug-ins: one builds the registry item, the others prepare the
 * creator text, file names and preference flags.
 */
#include "files/plugins/Core.VMD.InternalPlugin.h"

#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "core/contracts/Velmira.Interfaces.ProductInfo.h"

#include <QFileInfo>

std::unique_ptr<TPluginRegistryItem> CreateVMDPluginItem(const QByteArray& name, TPluginEntryPoint entry,
                                                         TPluginKind kind, const ILocalization& localization) {
  const TPluginEntries entries =
      FileFormatPluginEntries(localization.TranslateText(QStringLiteral("Velmira Document (*.Vmd)")), "vmd");
  return std::make_unique<TPluginRegistryItem>(name, entry, kind,
                                               TPluginProperties{TPluginProperty::NoCaching, TPluginProperty::Internal},
                                               TPluginSelectors{}, AllPluginColorModes(), AllPluginFeatures(), entries);
}

QString VMDCreatorText(IProductInfo& productInfo) {
  return QStringLiteral("Velmira %1").arg(productInfo.Version());
}

// For example, "/work/art/tree.vmd" gives "tree.vmd".
QString VMDBareFileName(const QString& fileName) { return QFileInfo(fileName).fileName(); }

// The stored value is not converted: a number or text in the preference counts as no answer and
// yields the fallback, as does an entry without a value.
bool VMDPreferenceFlag(const IPreferences& preferences, TPreferencesEntry entry, bool fallback) {
  const TVariantValue value = preferences.GetValue(entry);
  return value.IsBoolean() ? value.AsBoolean() : fallback;
}
