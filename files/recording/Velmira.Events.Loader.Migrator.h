#pragma once
// Converts an event file of the older item format into a temporary copy in today's format
// before it is read. The copy is created exclusively under an unpredictable name in the
// system's temporary folder and removed when the migrator goes, whatever happened.

#include <QString>
#include <QTemporaryFile>

#include <memory>

class TEventsMigrator {
public:
  explicit TEventsMigrator(const QString& originalFileName);
  ~TEventsMigrator();
  TEventsMigrator(const TEventsMigrator&) = delete;
  TEventsMigrator& operator=(const TEventsMigrator&) = delete;

  // Converts on the first call; the converted copy's path when one was made, else the file
  // the migrator was made for.
  QString GetFileName();

private:
  // True when the file has the older format; its damage is logged and answers False.
  bool NeedsMigration();
  void Migrate();

  QString FOriginalFileName;
  bool FAttempted = false;
  std::unique_ptr<QTemporaryFile> FMigrated;
};
