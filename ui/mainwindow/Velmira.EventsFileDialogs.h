#pragma once
// The main window's two events dialogs: "Open Events", where several existing files may be
// chosen, and "Save Events", which asks before it replaces a file. Both offer event files
// only and add the "vme" extension to a name typed without one.

#include "core/contracts/Velmira.Interfaces.FileDialogs.h"
#include "ui/mainwindow/Velmira.DocumentFileDialogs.h"

#include <QString>

class IEventsFileDialogs {
public:
  // The filter of both dialogs, in the program's form.
  static inline const QString Filter = QStringLiteral("Events (*.Vme)|*.vme");

  virtual ~IEventsFileDialogs() = default;
  virtual IDocumentOpenDialog& OpenDialog() = 0;
  virtual IDocumentSaveDialog& SaveDialog() = 0;
};

class TEventsFileDialogs : public IEventsFileDialogs {
public:
  TEventsFileDialogs();
  IDocumentOpenDialog& OpenDialog() override { return FOpenDialog; }
  IDocumentSaveDialog& SaveDialog() override { return FSaveDialog; }

private:
  TDocumentOpenDialog FOpenDialog;
  TDocumentSaveDialog FSaveDialog;
};

// The name with the events extension: as it is when it ends in ".vme" in any letter case,
// with ".vme" appended otherwise, so that Open Events and the command line take the file.
QString WithEventsExtension(const QString& fileName);

void RegisterEventsFileDialogsTypes();
