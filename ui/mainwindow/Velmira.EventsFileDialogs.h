#pragma once
// The main window's events dialogs over QFileDialog, which add the "vme" extension to a name
// typed without one.

#include "core/contracts/Velmira.Interfaces.FileDialogs.h"
#include "ui/mainwindow/Velmira.DocumentFileDialogs.h"

#include <QString>

class TEventsFileDialogs : public IEventsFileDialogs {
public:
  // The filter of both dialogs, in the program's form.
  static inline const QString Filter = QStringLiteral("Events (*.Vme)|*.vme");

  TEventsFileDialogs();
  IDocumentOpenDialog& OpenDialog() override { return FOpenDialog; }
  IDocumentSaveDialog& SaveDialog() override { return FSaveDialog; }

private:
  TDocumentOpenDialog FOpenDialog;
  TDocumentSaveDialog FSaveDialog;
};

void RegisterEventsFileDialogsTypes();
