#pragma once
// Image > Mode: converts every layer and saved selection of the document to 8 or 16 bits per
// channel.

#include "commands/Velmira.Command.DocumentBase.h"
#include "commands/Velmira.Command.EventsItem.h"
#include "engine/base/ZTK.ColorTypes.h"

class TConvertDocumentCommandParameter : public TCommandEventsItem {
public:
  TConvertDocumentCommandParameter() = default;
  explicit TConvertDocumentCommandParameter(TZTKColorMode mode) : Mode(mode) {}

  void SetDefaults() override { Mode = TZTKColorMode::None; }
  const TEventsPropertyList& Properties() const override;

  TZTKColorMode Mode = TZTKColorMode::None;
};

class TConvertDocumentCommand : public TDocumentCommandBase {
public:
  using Inject = TInject<ILocalization, ICheck, IProgress>;
  TConvertDocumentCommand(std::shared_ptr<ILocalization> localization,
                          std::shared_ptr<ICheck> check, std::shared_ptr<IProgress> progress);

  // InvalidParameter also for a mode other than RGB8 and RGB16; NotSupported for the present mode.
  TCanExecuteResult CanExecute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) override;
  bool Execute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) override;
  void Update(std::shared_ptr<IDocument>& document) override;

  // The bytes of the converted pixel and text layers' bitmaps and saved masks.
  static int64_t Estimate(const TDocumentData& document, TZTKColorMode mode);
};

void RegisterConvertDocumentCommand();
