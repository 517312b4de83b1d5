#pragma once
// The preset exporter: hands a preset to the first registered format that takes its kind.

#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.PresetsExporter.h"

#include <memory>
#include <vector>

class TPresetsExporter : public IPresetsExporter {
public:
  using Inject = TInject<TAll<IPresetsExporterFormat>>;

  explicit TPresetsExporter(std::vector<std::shared_ptr<IPresetsExporterFormat>> formats);

  bool Export(TPresetsExporterPreset preset, const QUuid& value, const QString& fileName) override;

private:
  std::vector<std::shared_ptr<IPresetsExporterFormat>> FFormats;
};

// The exporter and every export format.
void RegisterPresetsExporterTypes();
