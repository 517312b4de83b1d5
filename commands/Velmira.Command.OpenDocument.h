#pragma once
// The parameter of the OpenDocument command: one file to open. Not recorded: opening a file
// is not part of a document's history.

#include "core/contracts/Velmira.Interfaces.Command.h"

#include <QString>

class TOpenDocumentCommandParameter : public TCommandParameter {
public:
  TOpenDocumentCommandParameter() = default;
  TOpenDocumentCommandParameter(QString fileName, bool updateMRU)
      : FileName(std::move(fileName)), UpdateMRU(updateMRU) {}

  QString FileName;
  // Puts the file at the top of the recent-files list once it opened.
  bool UpdateMRU = true;
};
