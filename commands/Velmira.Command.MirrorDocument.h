/*
 * Pairs a recordable parameter, holding nothing but the direction of the flip, with the command
 * that applies it to the document. No layer index is needed, as the whole document is affected.
 */
#pragma once
// Image > Flip Canvas: flips the whole document top to bottom or left to right.

#include "commands/Velmira.Command.DocumentBase.h"
#include "commands/Velmira.Command.EventsItem.h"
#include "core/bitmap/Core.Bitmap.Mirror.h"

class TMirrorDocumentCommandParameter : public TCommandEventsItem {
public:
  TMirrorDocumentCommandParameter() = default;
  explicit TMirrorDocumentCommandParameter(TBitmapMirrorKind kind) : Kind(kind) {}

  // Returns to the same direction as a newly constructed parameter; keep this value and the
  // member's initialiser equal.
  void SetDefaults() override { Kind = TBitmapMirrorKind::Vertical; }
  const TEventsPropertyList& Properties() const override;

  TBitmapMirrorKind Kind = TBitmapMirrorKind::Vertical;
};

class TMirrorDocumentCommand : public TDocumentCommandBase {
public:
  using Inject = TInject<ILocalization, ICheck, IProgress>;
  // Passes its services on to the base in the order received, which is also the order in Inject.
  TMirrorDocumentCommand(std::shared_ptr<ILocalization> localization,
                         std::shared_ptr<ICheck> check, std::shared_ptr<IProgress> progress);

  TCanExecuteResult CanExecute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) override;
  bool Execute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) override;
  void Update(std::shared_ptr<IDocument>& document) override;
};

void RegisterMirrorDocumentCommand();
