/*
 * Builds the program's paths from a few base folders and fixed names. The base folders are
 * computed once, on first use, and kept in a function-local static that InitializeFolders can
 * overwrite for another build. Setting them also hands the program folder to SetResourcesPath, so
 * the two stay in step. JoinPath does the joining throughout, and the named functions differ only
 * in their base and parts.
 */
#include "app/environment/Velmira.Folders.h"

#include "app/environment/Velmira.BuildInformation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <initializer_list>

namespace {

struct TBaseFolders {
  QString Program;
  QString ExecutableName;
  QString UserData;
  QString PublicData;
  QString CacheData;
};

TBaseFolders ComputeBaseFolders(const TBuildInformation& build) {
  // The process's own path, which neither the working folder nor argv[0] can fake.
  const QFileInfo executable(QFile::symLinkTarget(QStringLiteral("/proc/self/exe")));
  // Only major and minor enter the folder name: 1.10.3 and 1.10.4 share "Velmira/1.10", while 1.11
  // gets its own folder.
  const QString product = JoinPath(QStringLiteral("Velmira"), build.ShortVersion());
  TBaseFolders folders;
  folders.Program = executable.absolutePath();
  folders.ExecutableName = executable.fileName();
  folders.UserData = JoinPath(GetHomePath(), product);
  folders.PublicData = JoinPath(GetPublicPath(), product);
  folders.CacheData = JoinPath(GetCachePath(), product);
  return folders;
}

// Returns a changeable reference without a lock, which is how InitializeFolders replaces the
// folders. The language guards only the first computation against several threads, not a later
// assignment.
TBaseFolders& BaseFolders() {
  // Nothing called in this initializer may come back to BaseFolders(), since re-entering a
  // static's initialization is undefined. GetHomePath, GetPublicPath and GetCachePath must
  // therefore stay independent of it.
  static TBaseFolders folders = [] {
    TBaseFolders computed = ComputeBaseFolders(ProgramBuildInformation());
    SetResourcesPath(computed.Program);
    return computed;
  }();
  return folders;
}

// The parts are read as UTF-8 and added in order: base "/data" with "Papers" and "Custom
// Paper.pap" gives "/data/Papers/Custom Paper.pap".
QString Join(const QString& base, std::initializer_list<const char*> parts) {
  QString path = base;
  for (const char* part : parts)
    path = JoinPath(path, QString::fromUtf8(part));
  return path;
}

QString InStandard(std::initializer_list<const char*> parts) { return Join(GetStandardPath(), parts); }
QString InUserData(std::initializer_list<const char*> parts) { return Join(BaseFolders().UserData, parts); }

} // namespace

void InitializeFolders(const TBuildInformation& build) {
  // If this is the first use, the folders for the program's own build are computed as well and
  // then overwritten.
  BaseFolders() = ComputeBaseFolders(build);
  // Needed here too, because the static's initializer runs only once and would not pass on a later
  // change.
  SetResourcesPath(BaseFolders().Program);
}

QString JoinPath(const QString& base, const QString& part) {
  // Without this, an empty base would turn the relative "Logs" into "/Logs" at the root.
  if (base.isEmpty())
    return part;
  // All slashes at the joint are dropped and one is put back: "/data//" and "/Logs" give
  // "/data/Logs". A base of "/" shrinks to nothing and still gives "/Logs". An empty part leaves a
  // trailing slash, "/data/".
  qsizetype end = base.size();
  while (end > 0 && base[end - 1] == u'/')
    --end;
  qsizetype start = 0;
  while (start < part.size() && part[start] == u'/')
    ++start;
  return base.left(end) + u'/' + part.mid(start);
}

QString GetExecutablePath() { return BaseFolders().Program; }
QString GetExecutableFileName() { return BaseFolders().ExecutableName; }
QString GetLibrariesPath() { return BaseFolders().Program; }

QString GetHomePath() { return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation); }

QString GetPublicPath() {
  // The XDG base directories ignore a relative value.
  const QString state = qEnvironmentVariable("XDG_STATE_HOME");
  if (!state.isEmpty() && QDir::isAbsolutePath(state))
    return state;
  // The XDG default, used when the variable is unset, empty or relative: a home of "/home/u" gives
  // "/home/u/.local/state".
  return JoinPath(QDir::homePath(), QStringLiteral(".local/state"));
}

QString GetCachePath() { return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation); }

QString GetTempPath() {
  const QString system = QDir::tempPath();
  // The system's answer is taken only if it exists as a folder; a symbolic link to a folder passes
  // too.
  if (!system.isEmpty() && QFileInfo(system).isDir())
    return system;
  // TMPDIR is not checked for existence. "/var/tmp" gives "/var/tmp/", and an unset variable gives
  // an empty string, which callers must expect.
  QString temp = qEnvironmentVariable("TMPDIR");
  if (!temp.isEmpty() && !temp.endsWith(u'/'))
    temp += u'/';
  return temp;
}

QString GetUserDataPath() { return BaseFolders().UserData; }
QString GetPublicDataPath() { return BaseFolders().PublicData; }
QString GetCacheDataPath() { return BaseFolders().CacheData; }

// Many of these names, such as "Brushes" and "Papers", occur again below the user data folder, so
// only the base tells the standard files from the user's.
QString GetStandardMessagesFileName() { return InStandard({"Messages.dat"}); }
QString GetStandardBrushesPath() { return InStandard({"Brushes"}); }
QString GetStandardCapturedPath() { return InStandard({"Captured"}); }
QString GetStandardPapersPath() { return InStandard({"Papers"}); }
QString GetStandardImagestampsPath() { return InStandard({"Imagestamps"}); }
QString GetStandardGradientsPath() { return InStandard({"Gradients"}); }
QString GetStandardColorSetsPath() { return InStandard({"Color Sets"}); }
QString GetStandardPalettesLayoutsPath() { return InStandard({"Palettes Layouts"}); }
QString GetStandardCustomShapesPath() { return InStandard({"Custom Shapes"}); }
QString GetStandardKeyboardShortcutsPath() { return InStandard({"Keyboard Shortcuts"}); }
// The folder name is written out again here and in the two brush images below, so renaming a
// folder means changing each place.
QString GetDefaultKeyboardShortcutsFileName() { return InStandard({"Keyboard Shortcuts", "Velmira Default.vks"}); }
QString GetNewBrushCategoryImageFileName() { return InStandard({"Brushes", "New Brush Category.jpg"}); }
QString GetNewABRBrushCategoryImageFileName() { return InStandard({"Brushes", "New ABR Brush Category.jpg"}); }
QString GetStandardDocumentPresetsFileName() { return InStandard({"New Document Presets.xml"}); }

QString GetFilterLibraryFileName() { return Join(GetLibrariesPath(), {"Filter.plg"}); }
QString GetUpdateLibraryFileName() { return Join(GetLibrariesPath(), {"libvelmira-updater.so"}); }
// Plugins and locales hang on the resources folder, which SetResourcesPath can move, whereas the
// two libraries above stay beside the executable.
QString GetPluginsPath() { return Join(GetResourcesPath(), {"Plugins"}); }
QString GetLocalesPath() { return Join(GetResourcesPath(), {"Locales"}); }

QString GetPreferencesFileName() { return InUserData({"Preferences.xml"}); }
QString GetSessionFileName() { return InUserData({"Session.xml"}); }
QString GetPluginSettingsFileName() { return InUserData({"Plugin Settings.xml"}); }
QString GetUserDocumentPresetsFileName() { return InUserData({"New Document Presets.xml"}); }
QString GetUserBrushSettingsPath() { return InUserData({"Brush Settings"}); }
QString GetUserBrushesPath() { return InUserData({"Brushes"}); }
QString GetUserMessagesFileName() { return InUserData({"Messages.dat"}); }
QString GetUserCapturedPath() { return InUserData({"Captured"}); }
// The custom file lies inside the folder of the function above it; the same holds for the paper,
// imagestamp and gradient files.
QString GetCustomCapturedFileName() { return InUserData({"Captured", "Custom Captured.cbr"}); }
QString GetUserPapersPath() { return InUserData({"Papers"}); }
QString GetCustomPaperFileName() { return InUserData({"Papers", "Custom Paper.pap"}); }
QString GetUserImagestampsPath() { return InUserData({"Imagestamps"}); }
QString GetCustomImagestampFileName() { return InUserData({"Imagestamps", "Custom Imagestamp.ims"}); }
QString GetUserGradientsPath() { return InUserData({"Gradients"}); }
QString GetCustomGradientFileName() { return InUserData({"Gradients", "Custom Gradient.grd"}); }
QString GetColorSetFileName() { return InUserData({"Color Set.aco"}); }
QString GetLogsPath() { return InUserData({"Logs"}); }
QString GetUserColorSetsPath() { return InUserData({"Color Sets"}); }
QString GetUserPalettesLayoutsPath() { return InUserData({"Palettes Layouts"}); }
QString GetUserCustomShapesPath() { return InUserData({"Custom Shapes"}); }
QString GetKeyboardShortcutsFileName() { return InUserData({"Keyboard Shortcuts.vks"}); }
QString GetUserKeyboardShortcutsPath() { return InUserData({"Keyboard Shortcuts"}); }
QString GetCustomPalettesPath() { return InUserData({"Custom Palettes"}); }
QString GetRecoveryPath() { return InUserData({"Recovery"}); }

// These lie below the cache home, whose contents a user may delete at any time, so readers have to
// cope with a missing file. With a cache home of "/home/u/.cache", version 1.10 gives
// "/home/u/.cache/Velmira/1.10/Plugin Cache".
QString GetPluginCachePath() { return Join(BaseFolders().CacheData, {"Plugin Cache"}); }
QString GetPreviewCachePath() { return Join(BaseFolders().CacheData, {"Preview Cache"}); }
QString GetPendingSavesPath() { return Join(BaseFolders().CacheData, {"Pending Saves"}); }
