#pragma once
// What the fuzz targets of the selection tools' recorded items share: loading the bytes as an
// item's properties, and checking a replay's history entry.

#include "core/Core.MemoryStream.h"
#include "document/Core.DocumentData.h"
#include "engine/base/ZTK.Rounding.h"
#include "files/events/Core.Events.Factory.h"
#include "tests/support/Velmira.DataDocument.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>

// A new item of the key with the bytes as its properties; null when they do not load.
inline std::shared_ptr<TEventsItem> LoadFuzzEventsItem(int32_t key, const uint8_t* data, size_t size) {
  std::shared_ptr<TEventsItem> item = CreateEventsItem(key);
  TMemoryStream stream(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
  try {
    if (!item || !item->LoadFrom(&stream))
      return nullptr;
  } catch (const EStreamError&) {
    return nullptr;
  }
  return item;
}

// A 48 x 32 document of a white background, with a full selection over place unless place is
// empty, as the only open document of documents.
inline TDocumentData& OpenFuzzDocument(TDataDocuments& documents, const TRect& place) {
  auto document = std::make_shared<TDataDocument>(
      1, std::make_unique<TDocumentData>(QString(), 48, 32, 72, TZTKColorMode::RGB8, QStringLiteral("New"), 8, false,
                                         QString()));
  TDocumentData& data = *document->Data();
  data.Layer().NewBackground(QStringLiteral("Background"), TColorRGB8{255, 255, 255}, TLayerColor::Default());
  if (!place.IsEmpty())
    data.Selection().CreateMask(place, ZTKChannel16Full);
  documents.Documents.push_back(std::move(document));
  return data;
}

// Runs the replay and aborts unless it adds a history entry and an event item together or
// neither, and an entry it adds undoes to the selection before (at place, or none) and redoes.
inline void ExpectReplayUndoes(TDocumentData& data, const std::function<void()>& replay, const TRect& place) {
  const bool selected = data.Selection().IsPresent();
  const int32_t entries = data.History().EntryCount();
  const int32_t events = data.Events().Count();
  replay();
  const bool changed = data.History().EntryCount() > entries;
  if (changed != (data.Events().Count() > events))
    std::abort();
  if (!changed)
    return;
  THistoryItemRestoreOptions options;
  data.History().StepBack(options);
  if (data.Selection().IsPresent() != selected || (selected && RoundRect(data.Selection().Location()) != place))
    std::abort();
  data.History().StepForward(options);
}
