#pragma once
// What the older item format left implicit while a file is converted: the current layer and
// selection, the colours, the counters behind new names and the presets referred to by slot.
// The state is process-wide and reset by each NewImage event; a conversion holds the lock for
// its whole run, so two loads never interleave their state.

#include "engine/base/ZTK.ColorTypes.h"

#include <QString>
#include <QUuid>

#include <array>
#include <mutex>

struct TMigrationSession {
  int32_t LayerCount = 0;
  int32_t SelectionCount = 0;
  int32_t CurrentLayer = 0;
  int32_t CurrentSelection = 0;
  TColorRGB8 Foreground{};
  TColorRGB8 Background{};
  // Slots 1..5 at indices 0..4; slot 3 is the gradient of fills and gradient maps.
  std::array<QUuid, 5> Presets{};
  bool ClipboardEmpty = false;
};

// The state; use it only while holding MigrationSessionLock.
TMigrationSession& MigrationSession();
std::mutex& MigrationSessionLock();

void ResetMigrationSession();
void IncLayerCount();
void IncSelectionCount();
// "Layer %d" and "Selection %d" with the counter + 1.
QString NextLayerName();
QString NextSelectionName();
