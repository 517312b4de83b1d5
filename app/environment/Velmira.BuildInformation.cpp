/*
 * Splits a build string into date text and version text and reads single numbers out of them on
 * demand. The accessors pick a piece by position or index and pass it through DecimalOrZero, so
 * malformed input ends as 0, not as an error. The free functions at the end answer from one shared
 * instance, parsed on first use.
 */
#include "app/environment/Velmira.BuildInformation.h"

#include "app/environment/Velmira.BuildString.h"

#include <QStringList>

namespace {

// Plain decimal digits only: no sign, blanks or other bases, as a hand-edited build
// string must not turn into a surprising version.
int32_t DecimalOrZero(QStringView text) {
  if (text.isEmpty())
    return 0;
  for (QChar c : text)
    if (c < u'0' || c > u'9')
      return 0;
  bool ok = false;
  // Only digits get this far, so the conversion fails just on overflow: "2147483648" gives 0.
  const int32_t value = text.toInt(&ok, 10);
  return ok ? value : 0;
}

} // namespace

TBuildInformation TBuildInformation::Parse(const QString& buildString) {
  TBuildInformation result;
  const qsizetype hyphen = buildString.indexOf(u'-');
  result.FDateText = hyphen < 0 ? buildString : buildString.left(hyphen);
  result.FVersionText = hyphen < 0 ? QString() : buildString.mid(hyphen + 1);
  return result;
}

// Two digits give at most 99, so the callers' narrowing casts lose nothing. The value is not
// checked against the calendar: month 13 stays 13.
int32_t TBuildInformation::DateNumber(int position) const {
  return DecimalOrZero(QStringView(FDateText).mid(position, 2));
}

uint16_t TBuildInformation::Year() const { return static_cast<uint16_t>(2000 + DateNumber(0)); }

uint8_t TBuildInformation::Month() const { return static_cast<uint8_t>(DateNumber(2)); }

uint8_t TBuildInformation::Day() const { return static_cast<uint8_t>(DateNumber(4)); }

QString TBuildInformation::Date() const {
  return QStringLiteral("%1/%2/%3").arg(int(Year())).arg(int(Month())).arg(int(Day()));
}

int32_t TBuildInformation::VersionNumber(int index) const {
  // The parts are views into FVersionText, so nothing is copied. For "1.10", index 1 gives 10 and
  // index 2 gives 0.
  const QList<QStringView> parts = QStringView(FVersionText).split(u'.');
  return index < parts.size() ? DecimalOrZero(parts[index]) : 0;
}

QString TBuildInformation::ShortVersion() const { return QStringLiteral("%1.%2").arg(Major()).arg(Minor()); }

const TBuildInformation& ProgramBuildInformation() {
  static const TBuildInformation build = TBuildInformation::Parse(QString::fromLatin1(VelmiraBuildString));
  return build;
}

uint16_t GetBuildYear() { return ProgramBuildInformation().Year(); }
uint8_t GetBuildMonth() { return ProgramBuildInformation().Month(); }
uint8_t GetBuildDay() { return ProgramBuildInformation().Day(); }
QString GetBuildDate() { return ProgramBuildInformation().Date(); }
int32_t GetVersionMajor() { return ProgramBuildInformation().Major(); }
int32_t GetVersionMinor() { return ProgramBuildInformation().Minor(); }
int32_t GetVersionRelease() { return ProgramBuildInformation().Release(); }
int32_t GetVersionBuild() { return ProgramBuildInformation().Build(); }
QString GetVersion() { return ProgramBuildInformation().VersionText(); }
QString GetShortVersion() { return ProgramBuildInformation().ShortVersion(); }
