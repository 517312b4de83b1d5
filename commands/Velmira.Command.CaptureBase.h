#pragma once
// The base of the commands that turn the selected pixels of the active layer into a preset
// (captured brush, paper, image stamp, gradient) or the colours of an area into the colour
// set. None of them changes the document: no history entry, no modified mark, no recording.
// The captured area is the live selection's bounding rectangle with each edge rounded, not
// its mask's shape.

#include "core/contracts/Velmira.Interfaces.Check.h"
#include "core/contracts/Velmira.Interfaces.Command.h"
#include "core/contracts/Velmira.Interfaces.Documents.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "core/contracts/Velmira.Interfaces.Presets.h"
#include "core/contracts/Velmira.Interfaces.Progress.h"
#include "engine/base/ZTK.Types.h"

#include <QString>
#include <QUuid>

#include <cstdint>
#include <functional>
#include <memory>

class TDocumentData;
class TPaintCoreBuffer;
class TPixelLayer;
class TZTKBuffer;

class TCaptureCommandBase : public ICommand {
protected:
  TCaptureCommandBase(std::shared_ptr<IProgress> progress, std::shared_ptr<ILocalization> localization,
                      std::shared_ptr<ICheck> check);

  // The size and memory checks: SizeNotSupported unless a live selection is present whose
  // rounded rectangle has both sides in 1 .. maxSide; OutOfMemory when W x H x the active
  // layer's bytes per pixel, plus W x H x extraPerPixel, plus extraBytes do not fit.
  TCanExecuteResult CheckArea(TDocumentData& document, int32_t maxSide, int64_t extraPerPixel, int64_t extraBytes);
  // Whether a live selection is present whose rounded rectangle has both sides in 1 .. maxSide.
  static bool IsAreaSizeOk(const TDocumentData& document, int32_t maxSide);
  // The bytes of the selected pixels in the active layer's format.
  static int64_t SelectedBytes(const TDocumentData& document);
  // The frame of Execute: False without a document; otherwise build runs under the progress
  // display, hidden again on every path, and its answer is the result.
  bool RunCapture(const std::shared_ptr<IDocument>& document, const std::function<bool(TDocumentData&)>& build);
  // Whether the memory estimate fits in virtual memory.
  bool IsMemoryOk(int64_t required);

  std::shared_ptr<IProgress> FProgress;
  std::shared_ptr<ILocalization> FLocalization;
  std::shared_ptr<ICheck> FCheck;
};

// The capture rectangle: the live selection's location with each edge rounded; empty without
// a selection.
TRect CaptureArea(const TDocumentData& document);

// The active layer when it is a pixel layer, not a group; null otherwise.
TPixelLayer* CapturedLayer(const TDocumentData& document);

// The selected pixels of the active layer in its own format; null when there are none.
std::unique_ptr<TZTKBuffer> SelectedPixels(const TDocumentData& document);

// The selected pixels converted to Gray8; an empty buffer when there are none.
TPaintCoreBuffer SelectedGray(const TDocumentData& document);

// Stores data under a new identifier; the identifier the library answered (empty when it
// refused).
template <class TData>
QUuid StorePreset(IPaintPresetLibrary<TData>& library, const QString& name, const TData& data) {
  return library.AddItem(QUuid::createUuid(), name, data);
}
