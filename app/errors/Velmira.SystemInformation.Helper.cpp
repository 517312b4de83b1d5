/*
 * Builds the report's lines, masking each labelled value as it is added.
 */
#include "app/errors/Velmira.SystemInformation.Helper.h"

TSystemInformationLines::TSystemInformationLines(QString loginName, QString homePath)
    : FLoginName(std::move(loginName)), FHomePath(std::move(homePath)) {}

// A home path of one character, "/", is not replaced, since that would turn each slash into "***".
QString TSystemInformationLines::Mask(QString value) const {
  if (FLoginName.isEmpty())
    return value;
  const QString masked = QStringLiteral("***");
  // The home folder first: it need not hold the login name.
  if (FHomePath.size() > 1)
    value.replace(FHomePath, masked, Qt::CaseInsensitive);
  return value.replace(FLoginName, masked, Qt::CaseInsensitive);
}

void TSystemInformationLines::Add(const QString& label, const QString& value) {
  if (value.isEmpty())
    return;
  // Justifying does not shorten a label longer than LabelWidth.
  FLines.append(label.leftJustified(LabelWidth, u' ') + Mask(value));
}
