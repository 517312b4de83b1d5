#pragma once
// The user's data folder of this version of the program, where settings files lie.

#include <QString>

class IUserDataFolder {
public:
  virtual ~IUserDataFolder() = default;
  virtual QString Path() = 0;
};
