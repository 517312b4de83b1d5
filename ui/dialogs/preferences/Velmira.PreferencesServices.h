#pragma once
// What the preferences window and its pages reach: the services, and the few facts of the
// installation and the machine that the shell supplies.

#include "core/contracts/Velmira.Interfaces.Colors.h"
#include "core/contracts/Velmira.Interfaces.Command.h"
#include "core/contracts/Velmira.Interfaces.Dialogs.h"
#include "core/contracts/Velmira.Interfaces.ErrorHandler.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "core/contracts/Velmira.Interfaces.Messenger.h"
#include "core/contracts/Velmira.Interfaces.Preferences.h"
#include "core/contracts/Velmira.Interfaces.PreferencesPlugin.h"

#include <QString>

#include <cstdint>
#include <limits>
#include <memory>

struct TPreferencesServices {
  std::shared_ptr<IPreferences> Preferences;
  std::shared_ptr<ILocalization> Localization;
  std::shared_ptr<IMessenger> Messenger;
  std::shared_ptr<IDialogs> Dialogs;
  std::shared_ptr<IColorDialog> ColorDialog;
  std::shared_ptr<ICommandFactory> CommandFactory;
  // Null when no plug-in host offers pages, or no error handler is there to report a page's fault.
  std::shared_ptr<IPreferencesPlugin> Plugin;
  std::shared_ptr<IErrorHandler> ErrorHandler;
  // The folder of the language files, the plug-in cache file and the language file used when
  // the stored one is missing.
  QString LocalesPath;
  QString PluginCachePath;
  QString DefaultLanguageFile;
  // Bytes of physical memory, and what the image engine may use at most.
  int64_t TotalRam = 0;
  int64_t MaxUsableMemory = std::numeric_limits<int64_t>::max();
};
