/*
 * Carries the product updater's pairs between the session's own container and the QMap that
 * LoadSession and SaveSession of the updater work on, and registers the class as a session entry.
 */
#include "app/updates/Velmira.ProductUpdater.Session.h"

#include "core/Core.TypesRegistry.h"

TProductUpdaterSession::TProductUpdaterSession(std::shared_ptr<IProductUpdater> updater)
    : FUpdater(std::move(updater)) {}

bool TProductUpdaterSession::LoadValues(const TSessionValues& values) {
  QMap<QString, QString> section;
  for (const auto& [name, value] : values)
    section.insert(name, value);
  return FUpdater->LoadSession(&section);
}

bool TProductUpdaterSession::SaveValues(TSessionValues& values) {
  QMap<QString, QString> section;
  // Filled with the stored pairs first, as the updater may look at them; when it fails, values has
  // not been touched yet.
  for (const auto& [name, value] : values)
    section.insert(name, value);
  if (!FUpdater->SaveSession(&section))
    return false;
  for (auto it = section.cbegin(); it != section.cend(); ++it)
    values[it.key()] = it.value();
  return true;
}

void RegisterProductUpdaterSessionTypes() {
  TTypesRegistry::Add<ISessionEntry, TProductUpdaterSession>(QStringLiteral("TProductUpdaterSession"));
}
