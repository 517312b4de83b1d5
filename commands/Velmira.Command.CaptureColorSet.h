#pragma once
// Fills the colour set with the colours of an area: of the active layer, or of the whole
// document rendered without impasto. Not recorded.

#include "commands/Velmira.Command.CaptureBase.h"
#include "core/Core.Container.h"

#include <cstdint>
#include <memory>

class TCaptureColorSetCommandParameter : public TCommandParameter {
public:
  TCaptureColorSetCommandParameter(uint8_t tolerance, bool allLayers, bool replaceColorSet)
      : FTolerance(tolerance), FAllLayers(allLayers), FReplaceColorSet(replaceColorSet) {}

  // 0 .. 100.
  uint8_t FTolerance;
  // The whole rendered document rather than the active layer.
  bool FAllLayers;
  // The present swatches go rather than stay in front.
  bool FReplaceColorSet;
};

class TCaptureColorSetCommand : public TCaptureCommandBase {
public:
  // The largest tolerance, in percent.
  static constexpr uint8_t MaxTolerance = 100;

  using Inject = TInject<IProgress, IColorSetLibrary, ILocalization, ICheck>;
  TCaptureColorSetCommand(std::shared_ptr<IProgress> progress, std::shared_ptr<IColorSetLibrary> colorSet,
                          std::shared_ptr<ILocalization> localization, std::shared_ptr<ICheck> check);

  TCanExecuteResult CanExecute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) override;
  // False for a group layer without all layers, and when the colour set took nothing.
  bool Execute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) override;
  void Update(std::shared_ptr<IDocument>& document) override;

private:
  std::shared_ptr<IColorSetLibrary> FColorSet;
};

void RegisterCaptureColorSetCommand();
