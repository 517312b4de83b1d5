#pragma once
// The document open and save dialogs over QFileDialog. Filters arrive in the program's form,
// "description|p1; p2|...", and are shown as Qt's name filters "description (p1 p2)".

#include "core/contracts/Velmira.Interfaces.FileDialogs.h"

#include <QStringList>

// Qt's name filters for a filter in the program's form; a last description without patterns
// is dropped.
QStringList ToNameFilters(const QString& filter);

class TDocumentOpenDialog : public IDocumentOpenDialog {
public:
  // title empty: the platform's own.
  explicit TDocumentOpenDialog(QString title = {}) : FTitle(std::move(title)) {}
  void SetInitialDir(const QString& dir) override { FInitialDir = dir; }
  void SetFilter(const QString& filter) override { FFilter = filter; }
  bool Execute() override;
  QStringList FileNames() const override { return FFileNames; }

private:
  QString FTitle;
  QString FInitialDir;
  QString FFilter;
  QStringList FFileNames;
};

class TDocumentSaveDialog : public IDocumentSaveDialog {
public:
  explicit TDocumentSaveDialog(QString title = {}) : FTitle(std::move(title)) {}
  void SetFileName(const QString& fileName) override { FFileName = fileName; }
  QString FileName() const override { return FFileName; }
  void SetFilter(const QString& filter) override { FFilter = filter; }
  QString Filter() const override { return FFilter; }
  void SetFilterIndex(int filterIndex) override { FFilterIndex = filterIndex; }
  int FilterIndex() const override { return FFilterIndex; }
  void SetInitialDir(const QString& dir) override { FInitialDir = dir; }
  // A name typed without an extension takes the first one of the chosen format.
  bool Execute() override;

private:
  QString FTitle;
  QString FFileName;
  QString FFilter;
  int FFilterIndex = 1;
  QString FInitialDir;
};

class TDocumentFileDialogs : public IDocumentFileDialogs {
public:
  IDocumentOpenDialog& OpenDialog() override { return FOpenDialog; }
  IDocumentSaveDialog& SaveDialog() override { return FSaveDialog; }

private:
  TDocumentOpenDialog FOpenDialog;
  TDocumentSaveDialog FSaveDialog;
};

void RegisterDocumentFileDialogsTypes();
