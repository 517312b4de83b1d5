#include "app/standins/Velmira.StandIn.Presets.h"

#include "core/Core.TypesRegistry.h"

#include <utility>

namespace StandIn {

QString PresetLibraryName(TPresetLibrary library) {
  static const char* const names[] = {"Captured", "Papers", "Imagestamps", "Gradients", "Brushes", "CustomShapes",
                                      "PalettesLayouts"};
  return QString::fromLatin1(names[static_cast<int>(library)]);
}

IPresets::~IPresets() = default;

TStandInPresets::TStandInPresets(std::vector<std::shared_ptr<IBrushLibrary>> brushLibraries)
    : FBrushLibraries(std::move(brushLibraries)) {}
IPresetsMigrator::~IPresetsMigrator() = default;
IBitmapCache::~IBitmapCache() = default;

void TStandInPresets::LoadDocumentSizePresets(const QString& fileName, bool custom) {
  Record(QStringLiteral("LoadDocumentSizePresets %1 %2").arg(fileName, custom ? u"Custom" : u"Default"));
}
void TStandInPresets::SaveDocumentSizePresets(const QString& fileName) {
  Record(QStringLiteral("SaveDocumentSizePresets ") + fileName);
}
void TStandInPresets::LoadPresets(TPresetLibrary library, const QString& folder) {
  Record(QStringLiteral("LoadPresets %1 %2").arg(PresetLibraryName(library), folder));
}
void TStandInPresets::LoadColorSet(const QString& fileName) { Record(QStringLiteral("LoadColorSet ") + fileName); }
void TStandInPresets::LoadDefaultColorSet() { Record(QStringLiteral("LoadDefaultColorSet")); }
void TStandInPresets::SaveColorSet(const QString& fileName) { Record(QStringLiteral("SaveColorSet ") + fileName); }
void TStandInPresets::InitializeBrushes(const QString& settingsFolder) {
  Record(QStringLiteral("InitializeBrushes ") + settingsFolder);
}
void TStandInPresets::LoadBrushes(const QString& folder) { Record(QStringLiteral("LoadBrushes ") + folder); }
void TStandInPresets::ReleaseBrushes() { Record(QStringLiteral("ReleaseBrushes")); }
void TStandInPresets::LoadSession(TPresetLibrary library, const TSessionValues& values) {
  Record(QStringLiteral("LoadSession ") + PresetLibraryName(library));
  if (library == TPresetLibrary::Brushes)
    for (const auto& brushes : FBrushLibraries)
      brushes->LoadSession(values);
}
void TStandInPresets::SaveSession(TPresetLibrary library, TSessionValues& values) {
  Record(QStringLiteral("SaveSession ") + PresetLibraryName(library));
  if (library == TPresetLibrary::Brushes)
    for (const auto& brushes : FBrushLibraries)
      brushes->SaveSession(values);
}

void TStandInPresetsMigrator::Migrate() { Record(QStringLiteral("Migrate")); }

void TStandInBitmapCache::Initialize(const QString& cacheFileName) {
  Record(QStringLiteral("Initialize ") + cacheFileName);
}

} // namespace StandIn

void RegisterStandInPresetsTypes() {
  TTypesRegistry::Add<StandIn::IPresets, StandIn::TStandInPresets>().AsSingleton();
  TTypesRegistry::Add<StandIn::IPresetsMigrator, StandIn::TStandInPresetsMigrator>().AsSingleton();
  TTypesRegistry::Add<StandIn::IBitmapCache, StandIn::TStandInBitmapCache>().AsSingleton();
}
