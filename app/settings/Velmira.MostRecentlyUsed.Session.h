#pragma once
// Keeps the recent files in section MRU of the session.

#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.MostRecentlyUsed.h"
#include "core/contracts/Velmira.Interfaces.SessionStore.h"

#include <memory>

class TMostRecentlyUsedSession : public ISessionEntry {
public:
  using Inject = TInject<IMostRecentlyUsed>;

  explicit TMostRecentlyUsedSession(std::shared_ptr<IMostRecentlyUsed> mostRecentlyUsed);

  TSessionSection GetSection() const override;
  bool LoadValues(const TSessionValues& values) override;
  bool SaveValues(TSessionValues& values) override;

private:
  std::shared_ptr<IMostRecentlyUsed> FMostRecentlyUsed;
};

void RegisterMostRecentlyUsedSessionTypes();
