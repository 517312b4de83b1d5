#pragma once
// Writes one palette layout file: its UID, its name and its layout values.

#include "core/contracts/Velmira.Interfaces.SessionStore.h"

#include <QUuid>

class TPalettesLayoutXMLWriter {
public:
  // With a new UID.
  TPalettesLayoutXMLWriter(const QString& name, const TSessionValues& data);
  TPalettesLayoutXMLWriter(const QString& name, const QUuid& id, const TSessionValues& data);

  // Writes the whole file anew through a temporary file; shortVersion is the program's
  // "major.minor" for the header. False without values, and nothing is written then. Raises
  // when the file cannot be written, leaving an old file whole.
  bool WriteFile(const QString& fileName, const QString& shortVersion) const;
  QUuid Id() const { return FId; }

private:
  QUuid FId;
  QString FName;
  const TSessionValues& FData;
};
