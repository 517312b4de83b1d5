#pragma once
// The recent files of the File menu, kept in section MRU of the session.

#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.MostRecentlyUsed.h"
#include "core/contracts/Velmira.Interfaces.Preferences.h"

#include <memory>

class TMostRecentlyUsed : public IMostRecentlyUsed {
public:
  using Inject = TInject<IPreferences, IMessenger>;

  // The capacity is the MRUCount preference at construction; later changes count at the next start.
  TMostRecentlyUsed(std::shared_ptr<IPreferences> preferences, std::shared_ptr<IMessenger> messenger);

  bool LoadSession(const TSessionValues& values) override;
  bool SaveSession(TSessionValues& values) override;
  void AddFileName(const QString& fileName) override;
  void RemoveFileName(const QString& fileName) override;
  QStringList GetFileNames() const override;
  int32_t Count() const override;
  void Clear() override;

private:
  QStringList FFileNames;
  int32_t FMaxCount;
  std::shared_ptr<IMessenger> FMessenger;

  void Changed();
};

void RegisterMostRecentlyUsedTypes();
