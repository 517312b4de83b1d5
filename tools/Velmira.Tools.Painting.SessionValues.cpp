#include "tools/Velmira.Tools.Painting.SessionValues.h"

QString SessionBooleanText(bool value) { return value ? QStringLiteral("-1") : QStringLiteral("0"); }

std::optional<bool> SessionBoolean(const QString& text) {
  bool ok = false;
  const qlonglong number = text.toLongLong(&ok);
  if (ok)
    return number != 0;
  if (text.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0)
    return true;
  if (text.compare(QStringLiteral("False"), Qt::CaseInsensitive) == 0)
    return false;
  return std::nullopt;
}

std::optional<uint32_t> SessionNumber(const QString& text, uint32_t max) {
  bool ok = false;
  const qlonglong number = text.toLongLong(&ok);
  if (!ok || number < 0 || number > qlonglong(max))
    return std::nullopt;
  return uint32_t(number);
}

std::optional<QString> SessionValue(const TSessionValues& values, const QString& key) {
  const auto found = values.find(key);
  return found != values.end() ? std::optional<QString>(found->second) : std::nullopt;
}
