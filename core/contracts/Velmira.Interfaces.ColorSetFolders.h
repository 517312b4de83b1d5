#pragma once
// Where colour-set files lie: the installation's folder and the user's own.

#include <QString>

class IColorSetFolders {
public:
  virtual ~IColorSetFolders() = default;
  virtual QString StandardFolder() = 0;
  virtual QString UserFolder() = 0;
};
