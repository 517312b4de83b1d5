#pragma once
// The user's data folder of this version, as the services below the shell ask for it.

#include "core/contracts/Velmira.Interfaces.UserDataFolder.h"

class TUserDataFolder : public IUserDataFolder {
public:
  QString Path() override;
};

void RegisterUserDataFolderTypes();
