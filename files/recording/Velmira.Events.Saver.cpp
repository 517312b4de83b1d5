/*
 * Writes a recording to an event file from a list built for that one save. SaveToFile fills the
 * list, has EmbedPresets put the needed library presets in front of it, and hands it to
 * TEventsWriter with the protection. Any of the three injected services may be null: the save then
 * runs without progress, translation or embedded presets.
 */
#include "files/recording/Velmira.Events.Saver.h"

#include "core/Core.Logging.h"
#include "files/events/Core.Events.Writer.h"
#include "files/events/Velmira.Presets.EventsItem.Captured.h"
#include "files/events/Velmira.Presets.EventsItem.Gradient.h"
#include "files/events/Velmira.Presets.EventsItem.Imagestamp.h"
#include "files/events/Velmira.Presets.EventsItem.Paper.h"

#include <QScopeGuard>

#include <algorithm>

TEventsSaver::TEventsSaver(std::shared_ptr<IProgress> progress, std::shared_ptr<ILocalization> localization,
                           std::shared_ptr<IRecordingPresets> presets)
    : FProgress(std::move(progress)), FLocalization(std::move(localization)), FPresets(std::move(presets)) {}

std::vector<QUuid> TEventsSaver::CollectGUIDs(const TEvents& events) {
  std::vector<QUuid> guids;
  for (const auto& item : events.AllItems())
    for (const TEventsProperty& property : item->Properties()) {
      if (!property.IsGUID || !property.Read)
        continue;
      // A value that is not a byte array counts as a null GUID, so it is dropped together with the
      // empty ones below.
      const TEventsPropertyValue value = property.Read(*item);
      const auto* bytes = std::get_if<QByteArray>(&value);
      const QUuid guid = bytes ? TEventsGUID::ToGUID(*bytes) : QUuid();
      if (!guid.isNull() && std::find(guids.begin(), guids.end(), guid) == guids.end())
        guids.push_back(guid);
    }
  return guids;
}

void TEventsSaver::EmbedPresets(TEvents& events) {
  if (!FPresets)
    return;
  // The GUIDs are collected in full before the first insertion, so the loop never walks a list it
  // is changing. Each insertion goes to position 0, which reverses the order: GUIDs A and B, both
  // found, give the file B, A, then the recorded items.
  for (const QUuid& guid : CollectGUIDs(events)) {
    std::shared_ptr<TEventsItem> item;
    // The first library that knows the GUID supplies the item, so the order of these tests decides
    // if two hold the same one.
    if (FPresets->Paper().GetItem(guid))
      item = std::make_shared<TPresetsPaperEventsItem>(&FPresets->Paper(), guid);
    else if (FPresets->Captured().GetItem(guid))
      item = std::make_shared<TPresetsCapturedEventsItem>(&FPresets->Captured(), guid);
    else if (FPresets->Imagestamp().GetItem(guid))
      item = std::make_shared<TPresetsImagestampEventsItem>(&FPresets->Imagestamp(), guid);
    else if (FPresets->Gradient().GetItem(guid))
      item = std::make_shared<TPresetsGradientEventsItem>(&FPresets->Gradient(), guid);
    // A GUID found in no library costs a warning only; the save goes on without that preset.
    if (item)
      events.Insert(0, item);
    else
      TLog<TEventsSaver>::Warning("Unsupported preset %s", guid.toString(QUuid::WithBraces).toUpper());
  }
}

bool TEventsSaver::SaveToFile(TEvents* events, int32_t historyCount, const QString& fileName,
                              TEventsProtectionKind protection, bool embedPresets) {
  if (!events || fileName.isEmpty())
    return false;
  if (FProgress)
    FProgress->Show(FLocalization ? FLocalization->TranslateText(QStringLiteral("Writing file"))
                                  : QStringLiteral("Writing file"),
                    events->Count());
  // Declared right after Show, so that the progress display is closed on a normal return and when
  // writing throws.
  const auto hide = qScopeGuard([this] {
    if (FProgress)
      FProgress->Hide();
  });
  // The document's list may be read by the user interface while this runs on a worker
  // thread: the embedded presets go into a list of the file's own.
  TEvents list;
  for (const auto& item : events->AllItems())
    list.Add(item);
  if (embedPresets)
    EmbedPresets(list);
  TEventsProtection written;
  if (protection != TEventsProtectionKind::None)
    written.ProtectFull();
  TEventsWriter writer(&list, &written);
  return writer.WriteVME(fileName, historyCount, [this](int32_t, int32_t current) {
    if (FProgress)
      FProgress->Update(current);
  });
}
