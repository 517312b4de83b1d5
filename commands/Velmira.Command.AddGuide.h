#pragma once
// View > New Guide: adds a guide at a position clamped to the canvas and shows the guides.

#include "commands/Velmira.Command.EventsItem.h"
#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.Documents.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "core/contracts/Velmira.Interfaces.Progress.h"
#include "engine/ZTK.Guides.h"

#include <cstdint>
#include <memory>

class TDocumentData;

class TAddGuideCommandParameter : public TCommandEventsItem {
public:
  TAddGuideCommandParameter() = default;
  TAddGuideCommandParameter(TZTKGuideOrientation orientation, int32_t position)
      : Orientation(orientation), Position(position) {}

  void SetDefaults() override;
  const TEventsPropertyList& Properties() const override;

  TZTKGuideOrientation Orientation = TZTKGuideOrientation::Vertical;
  // Document pixels: x of a vertical guide, y of a horizontal one.
  int32_t Position = 0;
};

// What the guide commands share: their services and the document they changed.
class TGuideCommandBase : public ICommand {
protected:
  TGuideCommandBase(std::shared_ptr<IDocuments> documents, std::shared_ptr<ILocalization> localization,
                    std::shared_ptr<IProgress> progress);

  TDocumentData* FDocumentData = nullptr;
  std::shared_ptr<IDocuments> FDocuments;
  std::shared_ptr<ILocalization> FLocalization;
  std::shared_ptr<IProgress> FProgress;
};

class TAddGuideCommand : public TGuideCommandBase {
public:
  using Inject = TInject<IDocuments, ILocalization, IProgress>;
  TAddGuideCommand(std::shared_ptr<IDocuments> documents, std::shared_ptr<ILocalization> localization,
                   std::shared_ptr<IProgress> progress);

  // InvalidParameter without a document, for another class or an orientation no recording holds.
  TCanExecuteResult CanExecute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) override;
  bool Execute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) override;
  void Update(std::shared_ptr<IDocument>& document) override;

  // The position within 0 .. width for a vertical guide, 0 .. height for a horizontal one.
  static int32_t ClampPosition(const TDocumentData& document, TZTKGuideOrientation orientation, int32_t position);
};

void RegisterAddGuideCommand();
