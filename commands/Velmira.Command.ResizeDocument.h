#pragma once
// Image > Canvas Size: gives the canvas a new size without scaling its content; the anchor
// names where the old canvas lands, and the background's new border takes the fill colour.

#include "commands/Velmira.Command.DocumentBase.h"
#include "commands/Velmira.Command.EventsItem.h"
#include "document/Core.DocumentData.Resizer.h"

#include <QByteArray>

#include <cstdint>

class TResizeDocumentCommandParameter : public TCommandEventsItem {
public:
  TResizeDocumentCommandParameter() = default;
  TResizeDocumentCommandParameter(int32_t width, int32_t height, TResizeAnchor anchor, TColorRGB8 fillColor);

  void SetDefaults() override;
  const TEventsPropertyList& Properties() const override;

  int32_t Width = 0;
  int32_t Height = 0;
  TResizeAnchor Anchor = TResizeAnchor::Center;
  // The colour in its recorded form (blue, green, red); black until set.
  QByteArray FillColor = QByteArray(3, '\0');
};

class TResizeDocumentCommand : public TDocumentCommandBase {
public:
  using Inject = TInject<ILocalization, ICheck, IProgress>;
  TResizeDocumentCommand(std::shared_ptr<ILocalization> localization,
                         std::shared_ptr<ICheck> check, std::shared_ptr<IProgress> progress);

  // InvalidParameter for the present size, an anchor or colour no recording holds; then the
  // memory estimate at the new size, then the size itself.
  TCanExecuteResult CanExecute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) override;
  bool Execute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) override;
  void Update(std::shared_ptr<IDocument>& document) override;

  // The rebuilt background's pixels and impasto at the new size, and the live mask.
  static int64_t Estimate(const TDocumentData& document, int32_t width, int32_t height);
};

void RegisterResizeDocumentCommand();
