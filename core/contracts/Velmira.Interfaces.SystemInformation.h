#pragma once
// The machine, the installation and the running program as aligned text lines.

#include "engine/base/ZTK.EnumSet.h"

#include <QString>
#include <QStringList>

#include <cstdint>

enum class TSystemInformationContent : uint8_t { Defaults, Errors, FileVersions, SessionData, PersonalData };
using TSystemInformationContents = TZTKEnumSet<TSystemInformationContent>;

class ISystemInformation {
public:
  virtual ~ISystemInformation() = default;
  // The lines of the asked parts, in the order Defaults, Errors, FileVersions; errorMsg is the
  // first line of Errors. Never raises: a query that fails gives "Unknown" or no line.
  virtual QStringList Get(TSystemInformationContents contents, const QString& errorMsg) = 0;
};
