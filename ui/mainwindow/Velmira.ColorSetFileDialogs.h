#pragma once
// The colour-set palette's dialogs over QFileDialog, which add the "aco" extension to a name
// typed without one.

#include "core/contracts/Velmira.Interfaces.FileDialogs.h"
#include "ui/mainwindow/Velmira.DocumentFileDialogs.h"

#include <QString>

class TColorSetFileDialogs : public IColorSetFileDialogs {
public:
  // The filter of both dialogs, in the program's form.
  static inline const QString Filter = QStringLiteral("Color Set (*.aco)|*.aco");

  TColorSetFileDialogs();
  IDocumentOpenDialog& OpenDialog() override { return FOpenDialog; }
  IDocumentSaveDialog& SaveDialog() override { return FSaveDialog; }

private:
  TDocumentOpenDialog FOpenDialog;
  TDocumentSaveDialog FSaveDialog;
};

void RegisterColorSetFileDialogsTypes();
