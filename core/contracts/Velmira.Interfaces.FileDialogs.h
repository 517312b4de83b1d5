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
  // The file types offered, in the save dialog's form.
  virtual void SetFilter(const QString& filter) { (void)filter; }
};

// The document save dialog. Filters are "description|patterns|description|patterns", the
// patterns of one entry separated by "; "; the index of the chosen entry counts from 1.
class IDocumentSaveDialog {
public:
  virtual ~IDocumentSaveDialog() = default;
  virtual void SetFileName(const QString& fileName) = 0;
  // The chosen file, with its folder, after Execute.
  virtual QString FileName() const = 0;
  virtual void SetFilter(const QString& filter) = 0;
  virtual QString Filter() const = 0;
  virtual void SetFilterIndex(int filterIndex) = 0;
  virtual int FilterIndex() const = 0;
  virtual void SetInitialDir(const QString& dir) = 0;
  // Shows the dialog modally; False when the user cancelled.
  virtual bool Execute() = 0;
};

// The main window's two document dialogs.
class IDocumentFileDialogs {
public:
  virtual ~IDocumentFileDialogs() = default;
  virtual IDocumentOpenDialog& OpenDialog() = 0;
  virtual IDocumentSaveDialog& SaveDialog() = 0;
};

// The main window's two events dialogs: "Open Events", where several existing files may be
// chosen, and "Save Events", which asks before it replaces a file. Both offer event files only.
class IEventsFileDialogs {
public:
  virtual ~IEventsFileDialogs() = default;
  virtual IDocumentOpenDialog& OpenDialog() = 0;
  virtual IDocumentSaveDialog& SaveDialog() = 0;
};

// A file dialog as a plug-in sets it up: one file to open (existing, in an existing folder) or
// to save (the user is asked before an existing file is replaced). The filter is in the
// program's form "description|patterns|..."; an empty title leaves the platform's own, an
// empty folder the one the preferences name.
struct TFileDialogRequest {
  bool Save = false;
  QString Title;
  QString FileName;
  QString InitialDir;
  // Added to a typed name without an extension.
  QString DefaultExt;
  QString Filter;
};

class IFileDialogsHelper {
public:
  virtual ~IFileDialogsHelper() = default;
  // The folder in which the open dialog starts.
  virtual QString GetOpenDialogInitialDir() = 0;
  virtual IDocumentOpenDialog& DocumentOpenDialog() = 0;
  // Shows the dialog modally, on the main thread; False when the user cancelled. A chosen
  // file replaces request.FileName, with its folder.
  virtual bool ShowFileDialog(TFileDialogRequest& request) = 0;
};

// The colour-set palette's two dialogs: "Load Color Set", where existing files are chosen, and
// "Save Color Set", which asks before it replaces a file. Both offer colour-set files only.
class IColorSetFileDialogs {
public:
  virtual ~IColorSetFileDialogs() = default;
  virtual IDocumentOpenDialog& OpenDialog() = 0;
  virtual IDocumentSaveDialog& SaveDialog() = 0;
};
