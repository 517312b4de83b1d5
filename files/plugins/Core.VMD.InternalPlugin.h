#pragma once
// What the program's own VMD reader and writer plug-ins share: their registry item, the
// creator text and the bare file name their messages show.

#include "core/contracts/Velmira.Interfaces.Preferences.h"
#include "plugins/Core.Plugin.Registry.h"

#include <QByteArray>
#include <QString>

#include <memory>

class ILocalization;
class IProductInfo;

inline constexpr char VMDReaderPluginName[] = "VM_INTERNAL_VMD_READER";
inline constexpr char VMDWriterPluginName[] = "VM_INTERNAL_VMD_WRITER";

// The item of a file-format plug-in for VMD documents: not cached, internal, every colour mode
// and feature, "vmd" and the translated file description.
std::unique_ptr<TPluginRegistryItem> CreateVMDPluginItem(const QByteArray& name, TPluginEntryPoint entry,
                                                         TPluginKind kind, const ILocalization& localization);

// "Velmira", a blank and the program's version.
QString VMDCreatorText(IProductInfo& productInfo);
// The file's name without its folders.
QString VMDBareFileName(const QString& fileName);
// The Boolean preference, or fallback when it holds no Boolean.
bool VMDPreferenceFlag(const IPreferences& preferences, TPreferencesEntry entry, bool fallback);
