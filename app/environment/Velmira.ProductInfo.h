#pragma once
// The running program's name and version, from its build information.

#include "core/contracts/Velmira.Interfaces.ProductInfo.h"

class TProductInfo : public IProductInfo {
public:
  // "Velmira".
  QString Name() override;
  int32_t VersionMajor() override;
  int32_t VersionMinor() override;
  int32_t VersionRelease() override;
  // "major.minor.release.build".
  QString Version() override;
};

// Registers IProductInfo as a singleton.
void RegisterProductInfoTypes();
