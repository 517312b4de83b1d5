/*
 * Adapts a service to the session store: the section is fixed at compile time, and the values and
 * the service's bool answer pass straight through.
 */
#pragma once
// A session entry that hands its section to one service's LoadSession and SaveSession.

#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.SessionStore.h"

#include <memory>
#include <utility>

template <class IService, TSessionSection Section>
class TServiceSessionEntry : public ISessionEntry {
public:
  using Inject = TInject<IService>;

  explicit TServiceSessionEntry(std::shared_ptr<IService> service) : FService(std::move(service)) {}

  TSessionSection GetSection() const override { return Section; }
  bool LoadValues(const TSessionValues& values) override { return FService->LoadSession(values); }
  bool SaveValues(TSessionValues& values) override { return FService->SaveSession(values); }

private:
  // Shared, so the service lives at least as long as the entry.
  std::shared_ptr<IService> FService;
};
