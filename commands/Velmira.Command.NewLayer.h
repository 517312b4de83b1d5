#pragma once
// Layer > New Layer and New Layer Group: an empty layer or group directly above the active
// layer, made active.

#include "commands/Velmira.Command.EventsItem.h"
#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.Check.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "core/contracts/Velmira.Interfaces.Progress.h"
#include "document/Core.Layer.h"
#include "engine/composite/ZTK.Composite.h"
#include "files/events/Core.Events.Types.h"

#include <QString>

#include <cstdint>
#include <memory>

class TNewLayerCommandParameter : public TCommandEventsItem {
public:
  TNewLayerCommandParameter() = default;
  TNewLayerCommandParameter(TLayerStyle style, QString name, uint8_t opacity, TZTKBlendMode blendMode, TLayerColor color);

  void SetDefaults() override;
  // Style and blend mode outside their enumerations are kept, so that the command refuses them.
  const TEventsPropertyList& Properties() const override;

  TLayerStyle Style = TLayerStyle::Pixel;
  QString Name;
  // Percent; the layer clamps it into 0..100.
  uint8_t Opacity = 100;
  TZTKBlendMode BlendMode = TZTKBlendMode::Blend;
  TEventsType Color = TEventsLayerColor::Create(TLayerColor::Default());
};

class TNewLayerCommand : public ICommand {
public:
  using Inject = TInject<ILocalization, ICheck, IProgress>;
  TNewLayerCommand(std::shared_ptr<ILocalization> localization,
                   std::shared_ptr<ICheck> check, std::shared_ptr<IProgress> progress);

  // Text layers are made by the text tool: InvalidParameter, as for a name too long to record.
  // A group needs neither a size nor a memory check.
  TCanExecuteResult CanExecute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) override;
  bool Execute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) override;
  void Update(std::shared_ptr<IDocument>& document) override;

private:
  std::shared_ptr<ILocalization> FLocalization;
  std::shared_ptr<ICheck> FCheck;
  std::shared_ptr<IProgress> FProgress;
};

void RegisterNewLayerCommand();
