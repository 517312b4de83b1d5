/*
 * Holds the one conversion state of the process and its lock, both built on first use. The
 * functions here do not take the lock themselves, so the caller must hold it around any of them.
 */
#include "files/recording/Velmira.Events.Loader.Migrator.Session.h"

TMigrationSession& MigrationSession() {
  static TMigrationSession session;
  return session;
}

std::mutex& MigrationSessionLock() {
  static std::mutex lock;
  return lock;
}

void ResetMigrationSession() {
  TMigrationSession& s = MigrationSession();
  // Counting starts with one layer and no selection, so the next names are "Layer 2" and
  // "Selection 1". Asking for a name leaves the counter alone; it moves only through the Inc
  // functions.
  s.LayerCount = 1;
  s.SelectionCount = 0;
  s.CurrentLayer = 0;
  s.CurrentSelection = 0;
  s.Foreground = TColorRGB8{0, 0, 0};
  s.Background = TColorRGB8{255, 255, 255};
  s.Presets = {QUuid(QStringLiteral("{8A27FBBA-82D8-4DDD-8DE5-144E8363F535}")),
               QUuid(QStringLiteral("{8A27FBBA-82D8-4DDD-8DE5-144E7B837B0C}")),
               QUuid(QStringLiteral("{8A27FBBA-82D8-4DDD-8DE5-144E3C203DE1}")),
               QUuid(QStringLiteral("{8A27FBBA-82D8-4DDD-8DE5-144E229054E7}")),
               QUuid(QStringLiteral("{8A27FBBA-82D8-4DDD-8DE5-144E1A4242D6}"))};
  s.ClipboardEmpty = true;
}

void IncLayerCount() { ++MigrationSession().LayerCount; }

void IncSelectionCount() { ++MigrationSession().SelectionCount; }

QString NextLayerName() { return QStringLiteral("Layer %1").arg(MigrationSession().LayerCount + 1); }

QString NextSelectionName() { return QStringLiteral("Selection %1").arg(MigrationSession().SelectionCount + 1); }
