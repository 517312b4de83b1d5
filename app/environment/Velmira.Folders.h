#pragma once
// Every folder and file of the program's own, one function each. The functions answer
// paths and never create anything; callers create the folders they write to.
//
// The base folders follow the XDG base directories: user data below the data home, the
// cache below the cache home and public data below the state home, each in
// "Velmira/<major.minor>", so that every such release keeps its own. The installation's
// folders (program, libraries, resources) are the folder of the running executable.

#include "core/Velmira.ResourcePaths.h"

#include <QString>

class TBuildInformation;

// Fixes the base folders for the build's version and sets the resources folder of
// ResourcePaths. Done for the program's own build at first use of any function below;
// called again only on the main thread while no other thread asks (the start, tests).
void InitializeFolders(const TBuildInformation& build);

// Joins a path part to a base with exactly one separator, whether or not the base ends
// with one; an empty base leaves the part alone.
QString JoinPath(const QString& base, const QString& part);

// The installation.
QString GetExecutablePath();
QString GetExecutableFileName();
QString GetLibrariesPath();

// The system's folders, asked each time: the data home, the state home, the cache home
// and the temporary folder. The temporary folder falls back on $TMPDIR, with a trailing
// separator, when the system's answer is empty or no folder.
QString GetHomePath();
QString GetPublicPath();
QString GetCachePath();
QString GetTempPath();

// The program's own folders in them, for this version.
QString GetUserDataPath();
QString GetPublicDataPath();
QString GetCacheDataPath();

// In the Standard folder.
QString GetStandardMessagesFileName();
QString GetStandardBrushesPath();
QString GetStandardCapturedPath();
QString GetStandardPapersPath();
QString GetStandardImagestampsPath();
QString GetStandardGradientsPath();
QString GetStandardColorSetsPath();
QString GetStandardPalettesLayoutsPath();
QString GetStandardCustomShapesPath();
QString GetStandardKeyboardShortcutsPath();
QString GetDefaultKeyboardShortcutsFileName();
QString GetNewBrushCategoryImageFileName();
QString GetNewABRBrushCategoryImageFileName();
QString GetStandardDocumentPresetsFileName();

// In the libraries and resources folders.
QString GetFilterLibraryFileName();
QString GetUpdateLibraryFileName();
QString GetPluginsPath();
QString GetLocalesPath();

// In the user data folder.
QString GetPreferencesFileName();
QString GetSessionFileName();
QString GetPluginSettingsFileName();
QString GetUserDocumentPresetsFileName();
QString GetUserBrushSettingsPath();
QString GetUserBrushesPath();
QString GetUserMessagesFileName();
QString GetUserCapturedPath();
QString GetCustomCapturedFileName();
QString GetUserPapersPath();
QString GetCustomPaperFileName();
QString GetUserImagestampsPath();
QString GetCustomImagestampFileName();
QString GetUserGradientsPath();
QString GetCustomGradientFileName();
QString GetColorSetFileName();
QString GetLogsPath();
QString GetUserColorSetsPath();
QString GetUserPalettesLayoutsPath();
QString GetUserCustomShapesPath();
// "Keyboard Shortcuts.vks" directly in the user data folder, not in "Keyboard Shortcuts".
QString GetKeyboardShortcutsFileName();
QString GetUserKeyboardShortcutsPath();
QString GetCustomPalettesPath();
QString GetRecoveryPath();

// In the cache folder: the cache files themselves, without extension.
QString GetPluginCachePath();
QString GetPreviewCachePath();
// Where saves note their temporary files while they are written.
QString GetPendingSavesPath();
