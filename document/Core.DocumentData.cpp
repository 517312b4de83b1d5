/*
 * Builds the parts of a document around its engine document and passes changes of size,
 * resolution, mode and impasto on to it, recording them in the changes collector. The
 * constructor's order matters, as later parts hold references to earlier ones. A counter shared by
 * all documents tracks the untitled ones.
 */
#include "document/Core.DocumentData.h"

#include "core/contracts/Velmira.Interfaces.Documents.h"
#include "document/Core.Layer.Creator.h"
#include "engine/ZTK.UpdateBracket.h"

#include <QFileInfo>

#include <atomic>

namespace {

// Atomic, so documents made on different threads do not lose a count.
std::atomic<int32_t> UntitledCounter{0};

}  // namespace

TDocumentData::TDocumentData(const QString& fileName, int32_t width, int32_t height, int32_t dpi,
                             TZTKColorMode mode, bool updateNewCount, const QString& appName)
    : TDocumentData(fileName, width, height, dpi, mode, QStringLiteral("New"), DefaultHistoryCount, updateNewCount,
                    appName) {}

TDocumentData::TDocumentData(const QString& fileName, int32_t width, int32_t height, int32_t dpi,
                             TZTKColorMode mode, const QString& undoCaption, int32_t historyCount,
                             bool updateNewCount, const QString& appName) {
  TLayerCreator::CheckSize(width, height);
  FChanges = std::make_unique<TDocumentDataChanges>();
  FStatistics = std::make_unique<TDocumentDataStatistics>();
  FToolSettings = std::make_unique<TDocumentDataToolSettings>();
  FPrintSettings = std::make_unique<TDocumentDataPrintSettings>();
  // The engine document comes before the selections, Exif data and accessors, which are all built
  // on a reference to it.
  FData = std::make_unique<TZTKDocument>(this, width, height, dpi, mode);
  TZTKUpdateBracket update(*FData);
  FFileName = fileName;
  FModified = false;
  FEvents = std::make_unique<TEvents>();
  FSelections = std::make_unique<TSelections>(*FData, *FStatistics);
  FExif = std::make_unique<TExif>(*FData, appName);
  FHistory = std::make_unique<THistory>(*this, historyCount);
  // The first entry starts before the layer, grid and selection accessors exist, so starting it
  // must not go through them.
  FHistory->Start(undoCaption);
  FLayer = std::make_unique<TLayerAccess>(*FData, *FStatistics);
  FGrid = std::make_unique<TGridAccess>(*FData);
  FSelection = std::make_unique<TSelectionAccess>(*FData);
  // QFileInfo follows links: a dangling link names no file.
  if (updateNewCount && !QFileInfo::exists(fileName)) UntitledCounter.fetch_add(1);
}

TDocumentData::~TDocumentData() = default;

int32_t TDocumentData::NewCount() {
  return UntitledCounter.load();
}

TZTKColorFormat TDocumentData::ToColorFormat(TZTKColorFormat format) const {
  return TZTKDocument::AdjustColorFormat(Mode(), format);
}

void TDocumentData::SetDpi(int32_t value) {
  TZTKUpdateBracket update(*FData);
  // Size and mode are passed unchanged, so Adjust records Resolution alone.
  if (value != FData->DPI()) Adjust(FData->Width(), FData->Height(), value, FData->ColorMode());
}

void TDocumentData::Adjust(int32_t width, int32_t height, int32_t dpi, TZTKColorMode mode) {
  // Width, Dpi and Mode read the engine document, so the comparisons must come before it is
  // adjusted; afterwards old and new would be equal and nothing would be recorded.
  if (width != Width() || height != Height()) FChanges->Record(TDocumentChange::Size);
  if (dpi != Dpi()) FChanges->Record(TDocumentChange::Resolution);
  if (mode != Mode()) FChanges->Record(TDocumentChange::Mode);
  FData->Adjust(width, height, dpi, mode);
}

void TDocumentData::ChangeImpasto(const std::function<void(TZTKImpasto&)>& change) {
  change(FData->Impasto());
  // Asked after the change has run. Without impasto on the layers the lighting is still stored,
  // but no area is recorded.
  if (FData->HasImpasto()) FChanges->RecordArea(WholeDocumentArea);
}
