#include "app/services/Velmira.ColorsHistory.h"

#include "app/services/Velmira.Colors.h"
#include "core/Core.TypesRegistry.h"

#include <utility>

namespace {
const QString ColorsHistoryKey = QStringLiteral("History");
}

TColorsHistory::TColorsHistory(std::shared_ptr<IMessenger> messenger) : FMessenger(std::move(messenger)) {}

bool TColorsHistory::LoadSession(const TSessionValues& values) {
  FItems.Clear();
  for (const auto& [number, text] : NumberedSessionValues(values, ColorsHistoryKey, MaxSessionKey)) {
    TColorRGB8 color{};
    if (HexToColor(text, color))
      FItems.Append(color);
  }
  return true;
}

bool TColorsHistory::SaveSession(TSessionValues& values) {
  for (int32_t i = 0; i < FItems.GetCount(); ++i)
    values[HistorySessionKey(ColorsHistoryKey, i + 1)] = ColorToHex(FItems.GetItem(i));
  return true;
}

void TColorsHistory::AddItem(TColorRGB8 value) {
  FItems.Insert(value);
  FMessenger->SendMessage(this, TColorsHistoryChanged());
}

void RegisterColorsHistoryTypes() { TTypesRegistry::Add<IColorsHistory, TColorsHistory>().AsSingleton(); }
