#pragma once
// The build date and the version numbers, read from one build string that the build makes:
// "YYMMDD-major.minor.release.build".

#include <QString>
#include <cstdint>

// One build string split into its parts. A part that is missing or not a decimal number
// counts as 0.
class TBuildInformation {
public:
  // Splits at the first hyphen into the date text and the version text.
  static TBuildInformation Parse(const QString& buildString);

  const QString& DateText() const { return FDateText; }
  const QString& VersionText() const { return FVersionText; }

  // 2000 + the first two digits of the date text.
  uint16_t Year() const;
  uint8_t Month() const;
  uint8_t Day() const;
  // "year/month/day" without leading zeros, e.g. "2024/1/5".
  QString Date() const;

  int32_t Major() const { return VersionNumber(0); }
  int32_t Minor() const { return VersionNumber(1); }
  int32_t Release() const { return VersionNumber(2); }
  int32_t Build() const { return VersionNumber(3); }
  // "major.minor", e.g. "1.10": each such release keeps its own user folders.
  QString ShortVersion() const;

private:
  int32_t VersionNumber(int index) const;
  int32_t DateNumber(int position) const;

  QString FDateText;
  QString FVersionText;
};

// The running program's build.
const TBuildInformation& ProgramBuildInformation();

uint16_t GetBuildYear();
uint8_t GetBuildMonth();
uint8_t GetBuildDay();
QString GetBuildDate();
int32_t GetVersionMajor();
int32_t GetVersionMinor();
int32_t GetVersionRelease();
int32_t GetVersionBuild();
QString GetVersion();
QString GetShortVersion();
