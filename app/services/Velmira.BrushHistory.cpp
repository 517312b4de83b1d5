/*
 * Keeps brush variant ids in a short list and turns it into numbered text values and back,
 * checking ids against the brush library on loading.
 */
#include "app/services/Velmira.BrushHistory.h"

#include "core/Core.TypesRegistry.h"

#include <utility>

namespace {
const QString BrushHistoryKey = QStringLiteral("BrushVariant.History");

// Only the braced form "{8-4-4-4-12}" that the session stores.
bool ParseGuid(const QString& text, QUuid& id) {
  // 32 digits, 4 hyphens and 2 braces make 38 characters.
  if (text.size() != 38 || !text.startsWith(QLatin1Char('{')))
    return false;
  id = QUuid::fromString(text);
  // A failed parse also yields the null id, so a null result counts only if the text really spells
  // it.
  return !id.isNull() || text == QUuid().toString(QUuid::WithBraces);
}
} // namespace

const QUuid TBrushHistory::DefaultVariant = QUuid::fromString(QStringLiteral("{8A27FBBA-82D8-4DDD-8DE5-144E81E2A8E5}"));

TBrushHistory::TBrushHistory(std::shared_ptr<IBrushLibrary> brushLibrary) : FBrushLibrary(std::move(brushLibrary)) {}

bool TBrushHistory::LoadSession(const TSessionValues& values) {
  FItems.Clear();
  for (const auto& [number, text] : NumberedSessionValues(values, BrushHistoryKey, MaxSessionKey)) {
    QUuid id;
    if (!ParseGuid(text, id))
      return false;
    // An unknown variant is skipped and loading goes on, unlike unreadable text.
    if (FBrushLibrary->HasVariant(id))
      FItems.Append(id);
  }
  if (FItems.GetCount() == 0 && FBrushLibrary->HasVariant(DefaultVariant))
    FItems.Append(DefaultVariant);
  return true;
}

bool TBrushHistory::SaveSession(TSessionValues& values) {
  // Session numbers start at 1, so item 0 is stored under number 1.
  for (int32_t i = 0; i < FItems.GetCount(); ++i)
    values[HistorySessionKey(BrushHistoryKey, i + 1)] = FItems.GetItem(i).toString(QUuid::WithBraces).toUpper();
  return true;
}

void RegisterBrushHistoryTypes() { TTypesRegistry::Add<IBrushHistory, TBrushHistory>().AsSingleton(); }
