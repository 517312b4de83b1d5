#pragma once
// Keeps the product updater's state in section ProductUpdate of the session.

#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.ProductUpdater.h"
#include "core/contracts/Velmira.Interfaces.SessionStore.h"

#include <memory>

class TProductUpdaterSession : public ISessionEntry {
public:
  using Inject = TInject<IProductUpdater>;
  explicit TProductUpdaterSession(std::shared_ptr<IProductUpdater> updater);

  TSessionSection GetSection() const override { return TSessionSection::ProductUpdate; }
  bool LoadValues(const TSessionValues& values) override;
  // Adds the updater's pairs; pairs of the section it does not know stay.
  bool SaveValues(TSessionValues& values) override;

private:
  std::shared_ptr<IProductUpdater> FUpdater;
};

void RegisterProductUpdaterSessionTypes();
