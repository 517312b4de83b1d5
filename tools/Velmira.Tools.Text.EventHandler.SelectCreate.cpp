/*
 * Turns a click on the canvas into an open text edit while none is running. The press stores the
 * point and the mode in FStartPos and FMode, and the release uses both to create or select the
 * layer and start the tool on it. The cursor uses the same layer search as the press, so it shows
 * beforehand which of the two a click will do.
 */
#include "tools/Velmira.Tools.Text.EventHandler.SelectCreate.h"

#include "document/Core.DocumentData.h"
#include "tools/Velmira.Tools.Base.Helper.h"
#include "tools/Velmira.Tools.Text.Base.h"

#include <cmath>

namespace {

const QString TextOptionsPaletteID = QStringLiteral("Palette.Options");
const QString TextPaletteID = QStringLiteral("Palette.Text");

}  // namespace

TTextToolEventHandlerSelectCreate::TTextToolEventHandlerSelectCreate(TTextToolBase& tool)
    : TTextToolEventHandlerBase(tool), FHelper(tool.DocumentsService(), tool.Check()) {}

TTextLayer* TTextToolEventHandlerSelectCreate::FindTextLayer(int32_t documentID, TPoint point) const {
  const TDocumentData* data = GetDocumentData(FTextTool.Documents(), documentID);
  if (!data)
    return nullptr;
  const TLayerAccess& layers = data->Layer();
  // Runs from the highest index down, so with matching text layers at 1 and 3 the one at 3 is
  // returned. Hidden layers are passed over.
  for (int32_t i = layers.Count() - 1; i >= 0; --i) {
    TPixelLayer* layer = layers.GetLayer(i);
    if (layer && layer->Style() == TLayerStyle::Text && layer->Visible() &&
        TextToolRectContains(layer->Bounds(), point))
      return dynamic_cast<TTextLayer*>(layer);
  }
  return nullptr;
}

bool TTextToolEventHandlerSelectCreate::CanHandleMouse(int32_t, const TToolMouseEventData&) {
  return !FTextTool.IsEditing();
}

void TTextToolEventHandlerSelectCreate::MouseDown(int32_t documentID, const TToolMouseEventData& data) {
  FStartPos = data.DocumentPos;
  FMode = FindTextLayer(documentID, FStartPos) ? TTextToolMode::Update : TTextToolMode::Create;
  // This block outlasts the click: it is lifted in the edit handler's EditingStopped, and the two
  // excepted palettes stay usable until then.
  FTextTool.UserInteraction().Block(TTextToolBase::BlockedInteractions,
                                    MakeBlockExceptions({TextOptionsPaletteID, TextPaletteID}));
  FTextTool.SetMarchingAntsEnabled(documentID, false);
}

void TTextToolEventHandlerSelectCreate::MouseUp(int32_t documentID, const TToolMouseEventData&) {
  if (FHelper.CheckMemory(documentID)) {
    const TDocumentData* data = GetDocumentData(FTextTool.Documents(), documentID);
    // Read before a layer is created or selected, which can change the active one; Start gets it
    // as the layer to return to on cancel.
    const int32_t activeIndex = data ? data->Layer().ActiveIndex() : -1;
    // Searches again at the press point, not at the release point; an index of -1 means no text
    // layer was found there.
    const TTextLayer* found = FindTextLayer(documentID, FStartPos);
    const int32_t index = found && data ? data->Layer().IndexOf(found->ID()) : -1;
    const TPoint clicked = FStartPos;
    TPoint startPos = FStartPos;
    const TTextLayer* layer =
        FHelper.CreateOrSelectTextLayer(documentID, index, FMode, [this, clicked, &startPos](TTextLayer& created) {
          FTextTool.Settings().CopyTo(created);
          // At font size 48 a click at (100, 200) gives x = 100 - 18 = 82 and y = 200 - 84 = 116.
          // The rectangle starts with no width or height.
          const float size = float(created.FontSize());
          const float x = float(clicked.X) - 0.375f * size;
          const float y = float(clicked.Y) - 1.75f * size;
          created.SetLocation(TFloatRect{x, y, x, y});
          // Written through a reference and read by Start below, so a new layer starts at the
          // origin while a selected one keeps the clicked point for its caret.
          startPos = {0, 0};
        });
    if (layer) {
      FTextTool.Start(documentID, FMode, startPos, activeIndex);
    } else {
      FTextTool.Cancel(documentID);
    }
  } else {
    FTextTool.Cancel(documentID);
    FTextTool.ShowError(TToolResult::NotEnoughMemory);
  }
  FStartPos = {0, 0};
  FMode = TTextToolMode::Create;
}

void TTextToolEventHandlerSelectCreate::MouseCursor(int32_t documentID, const TToolMouseEventData& data,
                                                    TCustomCursor& cursor) {
  if (!CanHandleMouse(documentID, data)) {
    cursor = TCustomCursor::No;
    return;
  }
  cursor = FindTextLayer(documentID, data.DocumentPos) ? TCustomCursor::TextToolEdit : TCustomCursor::TextToolNew;
}
