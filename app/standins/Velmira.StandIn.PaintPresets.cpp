#include "app/standins/Velmira.StandIn.PaintPresets.h"

#include "core/Core.TypesRegistry.h"

namespace {
const QString ActiveVariantKey = QStringLiteral("BrushVariant");
} // namespace

const QUuid TStandInBrushVariantLibrary::DefaultActiveVariant{
    QStringLiteral("{8A27FBBA-82D8-4DDD-8DE5-144E81E2A8E5}")};

bool TStandInBrushVariantLibrary::LoadSession(const TSessionValues& values) {
  QUuid wished = DefaultActiveVariant;
  bool loaded = true;
  if (const auto found = values.find(ActiveVariantKey); found != values.end()) {
    // Only the braced form the session stores; QUuid would also take bare or truncated text.
    const QUuid id = QUuid::fromString(found->second);
    if (found->second.size() != 38 || id.toString(QUuid::WithBraces).compare(found->second, Qt::CaseInsensitive) != 0)
      loaded = false;
    else if (HasVariant(id))
      wished = id;
  }
  SetActiveVariant(wished);
  return loaded;
}

bool TStandInBrushVariantLibrary::SaveSession(TSessionValues& values) {
  values[ActiveVariantKey] = GetActiveVariant().toString(QUuid::WithBraces).toUpper();
  return true;
}

TStandInProgramPaintPresets::TStandInProgramPaintPresets() {
  // The standard library's pen and eraser variants.
  BrushLibrary->AddActive(QUuid::fromString(QStringLiteral("{8A27FBBA-82D8-4DDD-8DE5-144E81E2A8E5}")));
  BrushLibrary->AddActive(QUuid::fromString(QStringLiteral("{8A27FBBA-82D8-4DDD-8DE5-144E16FFD524}")));
  BrushLibrary->AddActive(StandInDefaultBrushID);
}

void RegisterStandInPaintPresetsTypes() {
  TTypesRegistry::Add<IPaintPresets, TStandInProgramPaintPresets>().AsSingleton();
}
