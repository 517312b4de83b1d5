#pragma once
// The user's data folder at a path the test chooses and may change between calls.

#include "core/contracts/Velmira.Interfaces.UserDataFolder.h"

class TStandInUserDataFolder : public IUserDataFolder {
public:
  explicit TStandInUserDataFolder(QString path = {}) : FPath(std::move(path)) {}
  QString Path() override { return FPath; }
  QString FPath;
};
