#pragma once
// The main window's file dialogs, as the menu commands use them.

#include <QString>
#include <QStringList>

// The document open dialog: several files may be chosen.
class IDocumentOpenDialog {
public:
  virtual ~IDocumentOpenDialog() = default;
  virtual void SetInitialDir(const QString& dir) = 0;
  // Shows the dialog modally; False when the user cancelled.
  virtual bool Execute() = 0;
  // The chosen files, in the dialog's order.
  virtual QStringList FileNames() const = 0;
};

class IFileDialogsHelper {
public:
  virtual ~IFileDialogsHelper() = default;
  // The folder in which the open dialog starts.
  virtual QString GetOpenDialogInitialDir() = 0;
  virtual IDocumentOpenDialog& DocumentOpenDialog() = 0;
};
