#pragma once
// Saves a document's recording as an event file, optionally fully protected and optionally
// with the presets it uses embedded in front of the recorded items. The document's own list
// is never changed: the file is written from a list of its own.

#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.Events.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "core/contracts/Velmira.Interfaces.RecordingPresets.h"
#include "core/contracts/Velmira.Interfaces.Progress.h"

#include <QUuid>

#include <memory>
#include <vector>

class TEventsSaver : public IEventsSaver {
public:
  using Inject = TInject<IProgress, ILocalization, IRecordingPresets>;
  TEventsSaver(std::shared_ptr<IProgress> progress, std::shared_ptr<ILocalization> localization,
               std::shared_ptr<IRecordingPresets> presets);

  // Protection Full and Password both write full protection. An exception from writing
  // passes on; the old file is then left as it was.
  bool SaveToFile(TEvents* events, int32_t historyCount, const QString& fileName, TEventsProtectionKind protection,
                  bool embedPresets) override;

  // The distinct, non-empty GUIDs the items' GUID properties name, in order of first use.
  static std::vector<QUuid> CollectGUIDs(const TEvents& events);

private:
  // Puts one preset item per GUID found in a library in front of the list.
  void EmbedPresets(TEvents& events);

  std::shared_ptr<IProgress> FProgress;
  std::shared_ptr<ILocalization> FLocalization;
  std::shared_ptr<IRecordingPresets> FPresets;
};
