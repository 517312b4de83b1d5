#pragma once
// The running program's name and version numbers.

#include <QString>

#include <cstdint>

class IProductInfo {
public:
  virtual ~IProductInfo();
  virtual QString Name() = 0;
  // The first, second and third number of the version; 0 where it has none.
  virtual int32_t VersionMajor() = 0;
  virtual int32_t VersionMinor() = 0;
  virtual int32_t VersionRelease() = 0;
  // The full version text.
  virtual QString Version() = 0;
};
