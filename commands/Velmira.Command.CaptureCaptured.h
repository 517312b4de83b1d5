#pragma once
// Captures the selected pixels of the active layer as a captured brush (a grey dab shape) and
// can put it into an existing brush variant or into a new copy of a variant. Not recorded.

#include "commands/Velmira.Command.CaptureBase.h"
#include "core/Core.Container.h"

#include <QString>
#include <QUuid>

#include <memory>

class TCaptureCapturedCommandParameter : public TCommandParameter {
public:
  TCaptureCapturedCommandParameter(QString name, bool updateVariant, bool createVariant, const QUuid& variantId,
                                   QString variantName, const QUuid& categoryId)
      : FName(std::move(name)), FUpdateVariant(updateVariant), FCreateVariant(createVariant), FVariantId(variantId),
        FVariantName(std::move(variantName)), FCategoryId(categoryId) {}

  // The new captured brush's name.
  QString FName;
  // Put the brush into a variant: FVariantId itself, or with FCreateVariant a new copy of it
  // named FVariantName in the category FCategoryId.
  bool FUpdateVariant;
  bool FCreateVariant;
  QUuid FVariantId;
  QString FVariantName;
  QUuid FCategoryId;
};

class TCaptureCapturedCommand : public TCaptureCommandBase {
public:
  // The brush type of captured brushes.
  static constexpr int32_t CapturedBrushType = 2;

  using Inject = TInject<IPaintPresets, IProgress, ILocalization, ICheck>;
  TCaptureCapturedCommand(std::shared_ptr<IPaintPresets> presets, std::shared_ptr<IProgress> progress,
                          std::shared_ptr<ILocalization> localization, std::shared_ptr<ICheck> check);

  TCanExecuteResult CanExecute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) override;
  bool Execute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) override;
  // Activates the new variant, then the new captured brush.
  void Update(std::shared_ptr<IDocument>& document) override;

private:
  // Makes the variant paint with the new captured brush and stores it as its definition.
  void AssignToVariant(const QUuid& variantId);

  QUuid FPresetID;
  QUuid FBrushID;
  std::shared_ptr<IPaintPresets> FPresets;
};

void RegisterCaptureCapturedCommand();
