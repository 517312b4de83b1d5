#pragma once
// Points the XDG folders and TMPDIR into a temporary root for a test (or into a given root,
// which stays) and the program's folders with them; restores both afterwards.

#include "app/environment/Velmira.BuildInformation.h"
#include "app/environment/Velmira.Folders.h"

#include <QDir>
#include <QTemporaryDir>

#include <optional>
#include <vector>

class TIsolatedFolders {
public:
  TIsolatedFolders() : TIsolatedFolders(QString()) {}
  explicit TIsolatedFolders(const QString& root) {
    if (root.isEmpty())
      FRoot.emplace();
    FRootPath = root.isEmpty() ? FRoot->path() : root;
    const QDir top(FRootPath);
    for (const char* name : Variables) {
      FSaved.push_back(qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt);
      const QString folder = top.filePath(QString::fromLatin1(name));
      QDir().mkpath(folder);
      qputenv(name, QFile::encodeName(folder));
    }
    InitializeFolders(ProgramBuildInformation());
  }
  ~TIsolatedFolders() {
    for (std::size_t i = 0; i < FSaved.size(); ++i)
      FSaved[i] ? qputenv(Variables[i], *FSaved[i]) : qunsetenv(Variables[i]);
    InitializeFolders(ProgramBuildInformation());
  }
  TIsolatedFolders(const TIsolatedFolders&) = delete;
  const QString& Root() const { return FRootPath; }
  TIsolatedFolders& operator=(const TIsolatedFolders&) = delete;

private:
  static constexpr const char* Variables[] = {"XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME", "TMPDIR"};
  std::optional<QTemporaryDir> FRoot;
  QString FRootPath;
  std::vector<std::optional<QByteArray>> FSaved;
};
