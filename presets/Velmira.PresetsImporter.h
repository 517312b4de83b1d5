#pragma once
// The preset importer: hands a file to the first registered format that claims its extension.

#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.PresetsImporter.h"

#include <memory>
#include <vector>

class TPresetsImporter : public IPresetsImporter {
public:
  using Inject = TInject<TAll<IPresetsImporterFormat>>;

  explicit TPresetsImporter(std::vector<std::shared_ptr<IPresetsImporterFormat>> formats);

  TPresetsImporterResult Import(const QString& fileName) override;

private:
  std::vector<std::shared_ptr<IPresetsImporterFormat>> FFormats;
};

// The importer and every import format.
void RegisterPresetsImporterTypes();
