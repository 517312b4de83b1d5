#pragma once
// The document dialogs' filters built from the file-format plug-ins, the filter that fits a
// document, what a save format cannot hold of a document, iterative file names and the
// dialogs' starting folders.

#include "core/Core.Container.h"
#include "core/base/Core.Exception.h"
#include "core/contracts/Velmira.Interfaces.FileDialogs.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "core/contracts/Velmira.Interfaces.PluginHost.h"
#include "core/contracts/Velmira.Interfaces.Preferences.h"
#include "plugins/Core.Plugin.Registry.h"

#include <QString>

#include <memory>

class IDocument;

// Raised when every iterative name of a file is taken.
class EIterativeFileNameError : public EVelmiraError {
public:
  using EVelmiraError::EVelmiraError;
};

class TFileDialogsHelper : public IFileDialogsHelper {
public:
  // The highest number an iterative name takes.
  static constexpr int32_t MaxIterativeNumber = 99999;

  using Inject = TInject<IPluginHost, ILocalization, IPreferences, IDocumentFileDialogs>;
  TFileDialogsHelper(std::shared_ptr<IPluginHost> pluginHost, std::shared_ptr<ILocalization> localization,
                     std::shared_ptr<IPreferences> preferences, std::shared_ptr<IDocumentFileDialogs> fileDialogs);

  // "All formats|every pattern|format|patterns|...": the open formats after one entry of all.
  QString GetOpenDialogFilter(const QString& allFormatsText);
  // The save formats only: index 1 is the first save format.
  QString GetSaveDialogFilter();
  // The 1-based entry of filter whose patterns hold the document's extension; else the entry
  // holding "*.vmd", else 1. Never raises.
  int GetBestFilterIndex(IDocument* document, const QString& filter);
  // False when no save format has the extension of format (a file name); otherwise the
  // features of the document that the format cannot hold.
  bool TryGetUnsupportedFormatFeatures(const QString& format, IDocument* document, TPluginFeatures& features);
  bool FormatSupportsDocument(const QString& format, IDocument* document);
  // "name_n.ext" beside fileName with the lowest free n from 1; raises EIterativeFileNameError
  // when all are taken, so that no file is ever overwritten.
  QString GetIterativeFileName(const QString& fileName);
  QString GetOpenDialogInitialDir() override;
  QString GetSaveDialogInitialDir();
  // The main window's dialogs, their filters brought up to the plug-ins registered now.
  IDocumentOpenDialog& DocumentOpenDialog() override;
  IDocumentSaveDialog& DocumentSaveDialog();
  bool ShowFileDialog(TFileDialogRequest& request) override;

private:
  QString BuildFilter(TPluginKind kind, const QString& allFormatsText);
  QString PreferenceText(TPreferencesEntry entry) const;

  std::shared_ptr<IPluginHost> FPluginHost;
  std::shared_ptr<ILocalization> FLocalization;
  std::shared_ptr<IPreferences> FPreferences;
  std::shared_ptr<IDocumentFileDialogs> FFileDialogs;
};

// A plug-in's extension list ("png,jpg") as dialog patterns ("*.png", "*.jpg"): blanks and
// entries that are no plain extension (wildcards, separators, line breaks) are left out.
QStringList ExtensionPatterns(const QString& extensions);

void RegisterFileDialogsHelperTypes();
