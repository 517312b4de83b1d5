/*
 * Cuts a document's canvas to a rectangle. Crop stores the rectangle and colour in the object,
 * tests area and memory, and lets Process do the change inside a changes scope that is published
 * afterwards. Process nests the resize in a history entry, whose lifetime object closes it even
 * when the resize throws. Tests and resize clip the rectangle through the same OnCanvas, so they
 * agree on the resulting size.
 */
#include "tools/crop/Velmira.Tools.Crop.Crop.h"

#include "document/Core.DocumentData.ChangesScope.h"
#include "document/Core.DocumentData.Resizer.h"
#include "document/Core.DocumentData.h"
#include "document/Core.History.DocumentRecords.h"
#include "tools/Velmira.Tools.Base.Progress.h"
#include "tools/crop/Velmira.Tools.Crop.EventsItem.h"

#include <algorithm>
#include <utility>

namespace {

// The part of bounds on a canvas of width x height, in 64 bits: recorded rectangles may lie
// anywhere in the 32-bit range.
struct TArea {
  int64_t Left, Top, Right, Bottom;
};

// On a 100 x 80 canvas, (-10, 5, 50, 200) becomes (0, 5, 50, 80). A rectangle that misses the
// canvas can come out inverted, so callers rule that out first.
TArea OnCanvas(const TRect& bounds, int64_t width, int64_t height) {
  return {std::max<int64_t>(bounds.Left, 0), std::max<int64_t>(bounds.Top, 0), std::min<int64_t>(bounds.Right, width),
          std::min<int64_t>(bounds.Bottom, height)};
}

// The crop's history entry while it lives, closed on every path.
class TCropHistoryEntry {
public:
  // The canvas change is pushed here, before the resize, while data still has its old size.
  TCropHistoryEntry(TDocumentData& data, const ILocalization& localization)
      : FHistory(data.History()),
        FItem(FHistory.BeginAdd(localization.TranslateText(QStringLiteral("Crop tool")), THistoryEntryKind::CropTool)) {
    // Refused (another entry open): the crop goes unrecorded rather than into that entry.
    if (FItem)
      PushCanvasChange(*FItem, data);
  }
  // Ends only an entry this object opened; after a refusal the open entry belongs to someone else.
  ~TCropHistoryEntry() {
    if (FItem)
      FHistory.EndAdd();
  }
  TCropHistoryEntry(const TCropHistoryEntry&) = delete;
  TCropHistoryEntry& operator=(const TCropHistoryEntry&) = delete;

private:
  THistory& FHistory;
  THistoryItem* FItem;
};

}  // namespace

TCropToolCrop::TCropToolCrop(std::shared_ptr<IDocuments> documents, std::shared_ptr<ICheck> check,
                             std::shared_ptr<IProgress> progress, std::shared_ptr<ILocalization> localization,
                             std::shared_ptr<IMessenger> messenger)
    : FDocuments(std::move(documents)), FCheck(std::move(check)), FProgress(std::move(progress)),
      FLocalization(std::move(localization)), FMessenger(std::move(messenger)) {}

bool TCropToolCrop::IsAreaValid(const TDocumentData* data, const TRect& bounds) {
  if (!data)
    return false;
  const int64_t width = data->Width(), height = data->Height();
  // Right and Bottom are exclusive, so a Right of 0 does not reach column 0.
  if (bounds.Right <= 0 || bounds.Bottom <= 0 || bounds.Top >= height || bounds.Left >= width)
    return false;
  const TArea area = OnCanvas(bounds, width, height);
  return area.Right - area.Left > 1 && area.Bottom - area.Top > 1;
}

bool TCropToolCrop::IsValid(int32_t documentID, const TRect& bounds) const {
  const std::shared_ptr<IDocument> document = FDocuments->Get(documentID);
  return IsAreaValid(document ? document->Data() : nullptr, bounds);
}

int64_t TCropToolCrop::RequiredBytes(const TDocumentData& data) {
  int64_t bytes = 0;
  // Widened before multiplying: 50000 x 50000 pixels exceed 32 bits.
  const int64_t pixels = int64_t(data.Width()) * data.Height();
  if (data.Layer().HasBackground()) {
    bytes += pixels * BytesPerPixel(data.ToColorFormat(TZTKColorFormat::RGB8));
    if (data.Layer().GetLayer(0)->HasImpasto())
      bytes += pixels * BytesPerPixel(data.ToColorFormat(TZTKColorFormat::Impasto8));
  }
  if (data.Selection().IsPresent()) {
    // Counted at the mask's own size and format, which need not be the document's.
    const TZTKBitmap& mask = data.Selection().Mask();
    bytes += int64_t(mask.Width()) * mask.Height() * BytesPerPixel(mask.ColorFormat());
  }
  return bytes;
}

TToolResult TCropToolCrop::Crop(int32_t documentID, const TRect& bounds, TColorRGB8 fillColor) {
  const std::shared_ptr<IDocument> document = FDocuments->Get(documentID);
  TDocumentData* data = document ? document->Data() : nullptr;
  // Process reads both from the object, so one object runs one crop at a time.
  FBounds = bounds;
  FFillColor = fillColor;
  if (!IsAreaValid(data, bounds))
    return TToolResult::Invalid;
  // The area test has refused null data, so dereferencing it is valid from here on.
  if (!FCheck->IsMemoryOk(TCheckMemory::Virtual, RequiredBytes(*data)))
    return TToolResult::NotEnoughMemory;
  TDocumentChangesScope changes(document, FMessenger);
  Process(*data);
  // Reached only when Process returns; an exception skips it. The result is Ok even if Process
  // reports no change of size.
  changes.Publish();
  return TToolResult::Ok;
}

bool TCropToolCrop::Process(TDocumentData& data) {
  // The resize reports its percentage into the 100 steps.
  const TToolProgress progress(*FProgress, *FLocalization, 100);
  bool resized = false;
  {
    const TCropHistoryEntry entry(data, *FLocalization);
    // The event keeps the rectangle as given, not the clipped one.
    data.Events().Add(std::make_shared<TCropToolEventsItem>(FBounds, FFillColor));
    // The crop never enlarges the canvas: only what lies on it is kept.
    const TArea area = OnCanvas(FBounds, data.Width(), data.Height());
    TDocumentDataResizer resizer(data);
    resizer.OnProgress = [progress = FProgress](uint8_t percent) { progress->Update(percent); };
    // The offset moves the kept corner to the origin: an area from (20, 10) to (120, 60) gives 100
    // x 50 with offset (-20, -10). Clipping to the canvas makes the casts to 32 bits lossless.
    resized = resizer.Resize(int32_t(area.Right - area.Left), int32_t(area.Bottom - area.Top),
                             TPoint{int32_t(-area.Left), int32_t(-area.Top)}, FFillColor);
  }
  if (resized)
    data.SetModified(true);
  return resized;
}
