/*
 * Works out scales and applies them to a document. Zooming by a step and zooming to a given scale
 * both end in the ZoomDocument that takes a scale, which reports the result through ShowQuickInfo.
 * ScrollDocument is a separate call that reads the document's current scale, so it belongs after
 * the zoom. Documents are looked up by id on each call, and a missing one makes zooming and
 * scrolling do nothing.
 */
#include "tools/Velmira.Tools.Zoom.Helper.h"

#include "document/Core.DocumentData.h"
#include "engine/base/ZTK.Rounding.h"
#include "tools/Velmira.Tools.Base.Helper.h"
#include "tools/Velmira.Tools.Base.Text.h"

#include <cstdlib>

float TZoomToolHelper::GetNextZoomValue(float scale, TZoomToolDirection direction) {
  if (direction == TZoomToolDirection::ZoomIn) {
    // The strict comparison moves on from a scale that is itself a step: 2 goes to 3, while 0.7
    // goes to 1.
    for (float step : ZoomSteps) {
      if (step > scale)
        return step;
    }
    return ZoomSteps.back();
  }
  // Searched from the largest down, so the first hit is the nearest smaller step: 0.7 gives 0.666,
  // and 0.05 finds none.
  for (auto step = ZoomSteps.rbegin(); step != ZoomSteps.rend(); ++step) {
    if (*step < scale)
      return *step;
  }
  return scale;
}

TZoomToolDirection TZoomToolHelper::GetZoomDirection(const TToolMouseEventData& data) const {
  using S = TShiftStateFlag;
  const TZoomToolDirection direction = FZoomTool.Settings().GetDirection();
  // Shift held together with Alt and Ctrl still inverts once, not twice.
  const bool inverted = data.Shift.Contains(S::Shift) || (data.Shift.Contains(S::Alt) && data.Shift.Contains(S::Ctrl));
  if (!inverted)
    return direction;
  return direction == TZoomToolDirection::ZoomIn ? TZoomToolDirection::ZoomOut : TZoomToolDirection::ZoomIn;
}

void TZoomToolHelper::ZoomDocument(int32_t documentID, float scale) {
  const std::shared_ptr<IDocument> document = FZoomTool.Documents().Get(documentID);
  if (!document)
    return;
  document->SetScale(scale);
  FZoomTool.Documents().Update(documentID);
  document->Update(WholeDocumentArea, TDocumentUpdateOption::Repaint);
  ShowQuickInfo(document->GetScale());
}

void TZoomToolHelper::ZoomDocument(int32_t documentID, TZoomToolDirection direction) {
  if (const std::shared_ptr<IDocument> document = FZoomTool.Documents().Get(documentID))
    ZoomDocument(documentID, GetNextZoomValue(document->GetScale(), direction));
}

void TZoomToolHelper::ShowQuickInfo(float scale) {
  const ILocalization& localization = FZoomTool.Localization();
  const QString text = ToolText(localization, QStringLiteral("Zoom: %s %s"),
                                {ToolNumberText(double(scale) * 100), localization.TranslateText(QStringLiteral("%"))});
  // The text is captured by value, so the callback does not depend on this call's locals.
  FZoomTool.QuickInfo().Show(TQuickInfoStyle::AutoHide, [text] { return text; });
}

std::optional<float> TZoomToolHelper::GetAreaZoomValue(int32_t documentID, TSize size) {
  const std::shared_ptr<IDocument> document = FZoomTool.Documents().Get(documentID);
  if (!document)
    return 1.0f;
  const TRect viewport = document->Viewport();
  // A square view goes by its height. In an 800 x 600 view at scale 1, a 300 x 150 drag gives 1 *
  // 600 / 150 = 4; its width would then need 1200 pixels and run past the view.
  const bool narrow = viewport.Width() < viewport.Height();
  const int64_t view = narrow ? viewport.Width() : viewport.Height();
  const int64_t drag = std::abs(int64_t(narrow ? size.cx : size.cy));
  if (drag == 0)
    return std::nullopt;
  return float(double(document->GetScale()) * double(view) / double(drag));
}

void TZoomToolHelper::ScrollDocument(int32_t documentID, TPoint pos, bool toCenter) {
  std::shared_ptr<IDocument> document;
  const TDocumentData* data = GetDocumentAndData(FZoomTool.Documents(), documentID, document);
  if (!data)
    return;
  const TRect viewport = document->Viewport();
  const double scale = document->GetScale();
  // One side larger than the view is enough to scroll to pos; an exact fit counts as fitting and
  // is centred.
  if (viewport.Width() < RoundToInt64(data->Width() * scale) || viewport.Height() < RoundToInt64(data->Height() * scale))
    document->Scroll(pos.X, pos.Y, toCenter ? TDocumentScrollOption::ToCenter : TDocumentScrollOption::ToCursor);
  else
    document->Scroll(data->Width() / 2, data->Height() / 2, TDocumentScrollOption::ToCenter);
}
