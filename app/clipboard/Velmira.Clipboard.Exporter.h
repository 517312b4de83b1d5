#pragma once
// Hands the program's clipboard data to the system clipboard: text as it is, pixels flattened
// onto opaque white in 8 bits per channel, with the active document's impasto relief baked
// in when the data has impasto.

#include "app/clipboard/Velmira.Clipboard.System.h"
#include "core/contracts/Velmira.Interfaces.Check.h"
#include "core/contracts/Velmira.Interfaces.Clipboard.h"
#include "core/contracts/Velmira.Interfaces.Documents.h"

#include <QImage>

#include <cstdint>
#include <memory>

class TClipboardExporter {
public:
  // The largest image handed over, at 4 bytes per pixel: 2048 x 2560.
  static constexpr int64_t MaxImageBytes = 20971520;

  // documents may be null: impasto then goes out unshaded.
  TClipboardExporter(ISystemClipboard& system, std::shared_ptr<IDocuments> documents, std::shared_ptr<ICheck> check);

  // Nothing for no data or empty content.
  void SetDataToOSClipboard(const std::shared_ptr<IClipboardData>& data);

  // The bitmap composited onto opaque white, in Format_ARGB32 (whose bytes are the engine's
  // B, G, R, A order).
  static QImage CreateSurface(TZTKBitmap& bitmap);

private:
  void ExportImage(TClipboardBitmapData& data);
  void ExportText(const TClipboardTextData& data);

  ISystemClipboard& FSystem;
  std::shared_ptr<IDocuments> FDocuments;
  std::shared_ptr<ICheck> FCheck;
};
