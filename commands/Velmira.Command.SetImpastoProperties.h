#pragma once
// Impasto lighting: sets the light's position and the highlight, diffuse and specular values,
// and shows or hides the lighting, as one undoable step.

#include "commands/Velmira.Command.EventsItem.h"
#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.Documents.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "core/contracts/Velmira.Interfaces.Progress.h"
#include "engine/base/ZTK.Types.h"
#include "files/events/Core.Events.Types.h"

#include <QByteArray>

#include <memory>

class TDocumentData;

class TSetImpastoPropertiesCommandParameter : public TCommandEventsItem {
public:
  TSetImpastoPropertiesCommandParameter() = default;
  TSetImpastoPropertiesCommandParameter(TFloatPoint lightPos, float highlight, float diffuse, float specular,
                                        bool visible);

  void SetDefaults() override;
  const TEventsPropertyList& Properties() const override;

  // The light position in its recorded form (x, y), in the lighting's own units.
  TFloatPoint LightPosition() const;

  QByteArray LightPos = TEventsPointF::Create(TFloatPoint{-0.5f, -0.5f});
  float Highlight = 5.0f;
  float Diffuse = 0.5f;
  float Specular = 0.5f;
  bool Visible = true;
};

class TSetImpastoPropertiesCommand : public ICommand {
public:
  using Inject = TInject<ILocalization, IProgress>;
  TSetImpastoPropertiesCommand(std::shared_ptr<ILocalization> localization, std::shared_ptr<IProgress> progress);

  // InvalidParameter also for a value that is not a finite number or a damaged light position.
  TCanExecuteResult CanExecute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) override;
  bool Execute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) override;
  void Update(std::shared_ptr<IDocument>& document) override;

private:
  TDocumentData* FDocumentData = nullptr;
  std::shared_ptr<ILocalization> FLocalization;
  std::shared_ptr<IProgress> FProgress;
};

void RegisterSetImpastoPropertiesCommand();
