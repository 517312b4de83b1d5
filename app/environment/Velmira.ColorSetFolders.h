#pragma once
// The colour-set folders of this installation and user.

#include "core/contracts/Velmira.Interfaces.ColorSetFolders.h"

class TColorSetFolders : public IColorSetFolders {
public:
  QString StandardFolder() override;
  QString UserFolder() override;
};

void RegisterColorSetFoldersTypes();
