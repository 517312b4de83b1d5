#pragma once
// The lines of the system information: a label filled with blanks to 24 characters, then the
// value; a line without value is left out. Values are masked before they are written: the
// user's home folder and login name, in any letter case, become "***". Without a login name
// nothing is masked, since there would be nothing to recognise the user by.

#include <QString>
#include <QStringList>

class TSystemInformationLines {
public:
  static constexpr int LabelWidth = 24;

  TSystemInformationLines(QString loginName, QString homePath);

  void Add(const QString& label, const QString& value);
  void AddRaw(const QString& line) { FLines.append(line); }
  QString Mask(QString value) const;
  const QStringList& Lines() const { return FLines; }

private:
  QString FLoginName;
  QString FHomePath;
  QStringList FLines;
};
