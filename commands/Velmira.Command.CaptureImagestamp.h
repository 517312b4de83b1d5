#pragma once
// Captures the selected pixels of a layer with transparency as an image stamp: colour with
// alpha, in the stamp's channel order, widened with transparent pixels to whole segments.
// Not recorded.

#include "commands/Velmira.Command.CaptureBase.h"
#include "core/Core.Container.h"
#include "engine/base/ZTK.Types.h"

#include <QString>
#include <QUuid>

#include <cstdint>
#include <memory>

class TPaintCoreImagestamp;

class TCaptureImagestampCommandParameter : public TCommandParameter {
public:
  TCaptureImagestampCommandParameter(QString name, TSize segmentSize, int32_t segmentCount)
      : FName(std::move(name)), FSegmentSize(segmentSize), FSegmentCount(segmentCount) {}

  // The new stamp's name.
  QString FName;
  // One segment's size; (0, 0) for one segment of the whole stamp.
  TSize FSegmentSize;
  int32_t FSegmentCount;
};

// The stamp's size for a capture of width x height: each side rounded up to a whole number of
// segments; the capture's own size for the segment size (0, 0).
TSize StampSize(int32_t width, int32_t height, TSize segmentSize);

// The selected pixels of the document's active layer as a stamp (see the file comment); False,
// the stamp untouched, for a layer without transparency or without selected pixels.
bool CaptureStamp(const TDocumentData& document, TSize segmentSize, int32_t segmentCount,
                  TPaintCoreImagestamp& stamp);

class TCaptureImagestampCommand : public TCaptureCommandBase {
public:
  using Inject = TInject<IPaintPresets, IProgress, ILocalization, ICheck>;
  TCaptureImagestampCommand(std::shared_ptr<IPaintPresets> presets, std::shared_ptr<IProgress> progress,
                            std::shared_ptr<ILocalization> localization, std::shared_ptr<ICheck> check);

  // InvalidParameter also for a segment side of 0 or less (but for (0, 0)) and for more
  // segments than the stamp holds.
  TCanExecuteResult CanExecute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) override;
  bool Execute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) override;
  // Activates the new stamp.
  void Update(std::shared_ptr<IDocument>& document) override;

private:
  QUuid FPresetID;
  std::shared_ptr<IPaintPresets> FPresets;
};

void RegisterCaptureImagestampCommand();
