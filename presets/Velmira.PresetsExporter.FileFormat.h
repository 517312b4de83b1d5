#pragma once
// The export of one preset into a library file of its kind. The entry goes into a copy of the
// file (or a new file) made beside it, which replaces the file only when the entry was
// written: a refusal or a failure leaves an existing file byte-identical and nothing beside it.

#include "core/Core.AtomicFile.h"
#include "core/Core.TypesRegistry.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "core/contracts/Velmira.Interfaces.PresetsExporter.h"

#include <QDir>
#include <QFileInfo>

#include <memory>

// Copies the bytes of source into target, which exists; raises EVelmiraError naming source.
void CopyIntoExportFile(const QString& source, const QString& target);

// TKind names the kind accepted (Preset), the library contract (TLibrary) and how one item
// is appended through the kind's updater (Insert, answering the entry's data position).
template <class TKind>
class TPresetsExporterFileFormat : public IPresetsExporterFormat {
public:
  using TLibrary = typename TKind::TLibrary;

  TPresetsExporterFileFormat(std::shared_ptr<TLibrary> library, std::shared_ptr<ILocalization> localization)
      : FLibrary(std::move(library)), FLocalization(std::move(localization)) {}

  bool CanExport(TPresetsExporterPreset preset) override { return preset == TKind::Preset; }

  bool Export(const QUuid& value, const QString& fileName) override {
    if (value.isNull() || fileName.isEmpty())
      return false;
    const auto item = FLibrary->GetItem(value);
    if (!item)
      return false;
    const QString name = FLocalization ? FLocalization->TranslatePreset(item->GetName()) : item->GetName();
    const QFileInfo target(fileName);
    if (!QDir().mkpath(target.absolutePath()))
      return false;
    TReplacementFile replacement(fileName);
    if (target.isFile())
      CopyIntoExportFile(fileName, replacement.FileName());
    const uint32_t position = TKind::Insert(replacement.FileName(), *FLibrary, *item, QUuid::createUuid(), name);
    if (position == 0)
      return false;
    replacement.Commit();
    return true;
  }

private:
  std::shared_ptr<TLibrary> FLibrary;
  std::shared_ptr<ILocalization> FLocalization;
};

// Registers TFormat for IPresetsExporterFormat under name, over its kind's library.
template <class TFormat>
void RegisterPresetsExporterFileFormat(const QString& name) {
  TTypesRegistry::Add(typeid(IPresetsExporterFormat), typeid(TFormat), name,
                      [](TContainer& container) -> std::shared_ptr<void> {
                        std::shared_ptr<IPresetsExporterFormat> format = std::make_shared<TFormat>(
                            container.Resolve<typename TFormat::TLibrary>(),
                            container.HasService<ILocalization>() ? container.Resolve<ILocalization>() : nullptr);
                        return format;
                      })
      .AsSingleton();
}
