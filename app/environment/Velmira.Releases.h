#pragma once
// The program's releases as the presets migrator searches them: each keeps its per-user
// folders in "Velmira/<major.minor>" below the data and cache homes. This is the first
// release, so the list holds it alone and nothing is migrated until a second one exists.

#include "core/contracts/Velmira.Interfaces.PresetsMigrator.h"

class TVelmiraReleases : public IVelmiraReleases {
public:
  TVelmiraReleaseHistory History() override;
};

void RegisterVelmiraReleasesTypes();
