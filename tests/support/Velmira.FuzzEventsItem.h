#pragma once
// What the fuzz targets of recorded tool operations share: the item read from the fuzzer's
// bytes, and the small document with a white background they replay it on.

#include "core/Core.MemoryStream.h"
#include "document/Core.DocumentData.h"
#include "files/events/Core.Events.Factory.h"
#include "tests/support/Velmira.DataDocument.h"

#include <cstddef>
#include <cstdint>
#include <memory>

// The item of the key, registered, as the bytes give it; null when they do not read.
inline std::shared_ptr<TEventsItem> FuzzedEventsItem(TEventsItemID key, const uint8_t* data, size_t size) {
  std::shared_ptr<TEventsItem> item = CreateEventsItem(key);
  TMemoryStream stream(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
  try {
    return item && item->LoadFrom(&stream) ? item : nullptr;
  } catch (const EStreamError&) {
    return nullptr;
  }
}

// A 48 x 32 RGB8 document with a white background, opened as the only document.
inline std::shared_ptr<TDataDocument> OpenFuzzDocument(TDataDocuments& documents) {
  auto document = std::make_shared<TDataDocument>(
      1, std::make_unique<TDocumentData>(QString(), 48, 32, 72, TZTKColorMode::RGB8, QStringLiteral("New"), 8, false,
                                         QString()));
  document->Data()->Layer().NewBackground(QStringLiteral("Background"), TColorRGB8{255, 255, 255},
                                          TLayerColor::Default());
  documents.Documents = {document};
  return document;
}
