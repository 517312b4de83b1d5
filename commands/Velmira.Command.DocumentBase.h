#pragma once
// The base of the commands that change the whole document (colour mode, canvas and image size,
// crop, turns, flips and deskew): their services, the document carried from Execute to Update,
// the run of an operation as one undoable step and the records those steps push.

#include "core/Core.Container.h"
#include "core/bitmap/Core.ProcessProgress.h"
#include "core/contracts/Velmira.Interfaces.Check.h"
#include "core/contracts/Velmira.Interfaces.Colors.h"
#include "core/contracts/Velmira.Interfaces.Command.h"
#include "core/contracts/Velmira.Interfaces.Documents.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "core/contracts/Velmira.Interfaces.Progress.h"
#include "document/Core.History.DocumentRecords.h"
#include "engine/base/ZTK.ColorTypes.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

class TDocumentData;
class TDocumentDataOperation;
class THistoryItem;

class TDocumentCommandBase : public ICommand {
protected:
  TDocumentCommandBase(std::shared_ptr<ILocalization> localization, std::shared_ptr<ICheck> check,
                       std::shared_ptr<IProgress> progress);

  // One undoable step: the progress display, a history entry with the records push makes,
  // then the operation while the entry is open. The document is marked modified when the
  // operation answers True; the entry and the display are closed on every path.
  bool RunInHistory(const QString& caption, const std::function<void(THistoryItem&)>& push,
                    const std::function<bool()>& operation);
  // Passes the operation's percent to the progress display.
  void BindProgress(TDocumentDataOperation& operation);
  TProcessProgressEvent ProgressEvent() const;
  // Whether the memory estimate fits in virtual memory.
  bool IsMemoryOk(int64_t required);

  TDocumentData* FDocumentData = nullptr;
  std::shared_ptr<ILocalization> FLocalization;
  std::shared_ptr<ICheck> FCheck;
  std::shared_ptr<IProgress> FProgress;
};

// The records of a step that may change every layer, saved selection and guide: with
// snapshot the document's geometry first, then the dropped selection, the active layer and
// saved selection, the layer order, every layer, saved selection and the guides.
void PushWholeDocument(THistoryItem& item, const TDocumentData& document, bool snapshot);

// The bytes of every pixel layer's pixels and impasto, every saved mask and the live mask:
// what an operation that rebuilds them all holds twice.
int64_t WholeDocumentBytes(const TDocumentData& document);
// A byte estimate as an integer: halves to even, at most the largest 64-bit count.
int64_t EstimateBytes(double bytes);

// A recorded fill colour: three bytes, or none when the parameter was made without one.
bool IsRecordedColor(const QByteArray& recorded);
// The colour the parameter recorded; without one, the present background colour, which is
// recorded into the parameter so that a replay fills with the same colour.
TColorRGB8 TakeFillColor(QByteArray& recorded, IColors& colors);
