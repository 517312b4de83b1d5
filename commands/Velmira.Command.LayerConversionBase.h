#pragma once
// The base of the commands that change what kind of layer a layer is, or how far its bitmap
// reaches: the layer is checked, its state recorded in one entry, and the model converts it.

#include "commands/Velmira.Command.LayerIndexParameter.h"
#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.Check.h"
#include "core/contracts/Velmira.Interfaces.Command.h"
#include "core/contracts/Velmira.Interfaces.Documents.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"

#include <QString>

#include <cstdint>
#include <memory>

class TDocumentData;
class THistoryItem;
class TPixelLayer;

class TLayerConversionCommandBase : public ICommand {
public:
  using Inject = TInject<ILocalization, ICheck>;
  TLayerConversionCommandBase(std::shared_ptr<ILocalization> localization, std::shared_ptr<ICheck> check)
      : FLocalization(std::move(localization)), FCheck(std::move(check)) {}

  // False, nothing changed, without the layer or when it does not meet the command's condition.
  bool Execute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) override;
  void Update(std::shared_ptr<IDocument>& document) override;

protected:
  virtual bool Accepts(const TPixelLayer& layer) const = 0;
  virtual QString Caption() const = 0;
  // ActiveLayer, then LayerProperties, PixelLayerData and, for a text layer, TextLayerData.
  virtual void Record(THistoryItem& item, const TDocumentData& document, const TPixelLayer& layer) const;
  virtual void Convert(TDocumentData& document, const TLayerIndexParameter& parameter) = 0;

  // The layer Execute converts.
  TPixelLayer* FLayer = nullptr;
  std::shared_ptr<ILocalization> FLocalization;
  std::shared_ptr<ICheck> FCheck;
};
