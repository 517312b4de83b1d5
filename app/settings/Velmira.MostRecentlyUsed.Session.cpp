#include "app/settings/Velmira.MostRecentlyUsed.Session.h"

#include "core/Core.TypesRegistry.h"

#include <utility>

TMostRecentlyUsedSession::TMostRecentlyUsedSession(std::shared_ptr<IMostRecentlyUsed> mostRecentlyUsed)
    : FMostRecentlyUsed(std::move(mostRecentlyUsed)) {}

TSessionSection TMostRecentlyUsedSession::GetSection() const { return TSessionSection::MRU; }

bool TMostRecentlyUsedSession::LoadValues(const TSessionValues& values) {
  return FMostRecentlyUsed->LoadSession(values);
}

bool TMostRecentlyUsedSession::SaveValues(TSessionValues& values) { return FMostRecentlyUsed->SaveSession(values); }

void RegisterMostRecentlyUsedSessionTypes() {
  TTypesRegistry::Add<ISessionEntry, TMostRecentlyUsedSession>(QStringLiteral("TMostRecentlyUsedSession"));
}
