/*
 * Turns the clipboard's content into a layer directly above the active one and records it for
 * undo. CanExecute looks at the kind of content first and derives a memory estimate from it;
 * Execute fetches the data anew and pastes it. The history entry is written after the paste,
 * unlike in commands that change an existing layer, because it describes a layer that must exist
 * first.
 */
#include "commands/Velmira.Command.PasteFromClipboard.h"

#include "document/Velmira.ClipboardData.h"
#include "commands/Velmira.Command.CopyToClipboard.h"
#include "commands/Velmira.Command.Helpers.h"
#include "document/Core.DocumentData.h"
#include "document/Core.History.Item.ActiveLayer.h"
#include "document/Core.History.Item.GroupLayerData.h"
#include "document/Core.History.Item.LayerList.h"
#include "document/Core.History.Item.LayerProperties.h"
#include "document/Core.History.Item.PixelLayerData.h"
#include "document/Core.History.Item.TextLayerData.h"

namespace {

// Content is restored on redo only: on undo the layer itself goes away, so there is nothing to put
// its old content into.
constexpr TRestoreDirections ForwardOnly{TRestoreDirection::Forward};

// Records the layer the paste created: undo removes it, redo makes it again with its content.
void PushPastedLayer(THistoryItem& item, const TPixelLayer& layer) {
  item.LayerProperties().SetPopDirections(ForwardOnly);
  item.LayerProperties().Push(&layer);
  switch (layer.Style()) {
    case TLayerStyle::Pixel:
      item.PixelLayerData().SetPopDirections(ForwardOnly);
      item.PixelLayerData().Push(&layer);
      break;
    // A text layer carries both its text data and the pixels that show it, so redo needs the two
    // of them.
    case TLayerStyle::Text:
      item.TextLayerData().SetPopDirections(ForwardOnly);
      item.TextLayerData().Push(&layer);
      item.PixelLayerData().SetPopDirections(ForwardOnly);
      item.PixelLayerData().Push(&layer);
      break;
    case TLayerStyle::Group:
      item.GroupLayerData().SetPopDirections(ForwardOnly);
      item.GroupLayerData().Push(&layer);
      break;
  }
  // Pushed for every style and without a direction limit, unlike the content above: undo has to
  // act on this part to remove the layer.
  item.LayerCreation().Push(&layer);
}

} // namespace

TPasteFromClipboardCommand::TPasteFromClipboardCommand(std::shared_ptr<IClipboard> clipboard,
                                                       std::shared_ptr<ICheck> check,
                                                       std::shared_ptr<ILocalization> localization,
                                                       std::shared_ptr<IProgress> progress,
                                                       std::shared_ptr<ITools> tools)
    : FClipboard(std::move(clipboard)),
      FCheck(std::move(check)),
      FLocalization(std::move(localization)),
      FProgress(std::move(progress)),
      FTools(std::move(tools)) {}

TCanExecuteResult TPasteFromClipboardCommand::CanExecute(const std::shared_ptr<IDocument>& document,
                                                         const TCommandParameterPtr& parameter) {
  const TDocumentData* data = DocumentDataOf(document);
  if (!data || !ParameterAs<TPasteFromClipboardCommandParameter>(parameter))
    return TCanExecuteResult::InvalidParameter;
  const TClipboardContent content = FClipboard->GetContent();
  int64_t estimate = 0;
  switch (content) {
    case TClipboardContent::None: return TCanExecuteResult::NotSupported;
    case TClipboardContent::Bitmap: {
      // The kind and the data come from two separate calls, so the data is checked again: a null
      // or differently typed result counts as nothing to paste.
      auto bitmap = std::dynamic_pointer_cast<TClipboardBitmapData>(FClipboard->GetData());
      if (!bitmap || bitmap->Pixel->Empty()) return TCanExecuteResult::NotSupported;
      const TZTKBitmap& pixel = *bitmap->Pixel;
      if (!FCheck->IsSizeOk(pixel.Width(), pixel.Height())) return TCanExecuteResult::SizeNotSupported;
      // Counted in the document's mode rather than the clipboard's. Impasto is added only when the
      // clipboard has some, with its own width and height.
      estimate = ClipboardBytes(pixel.Width(), pixel.Height(), data->Mode());
      if (!bitmap->Impasto->Empty())
        estimate += ClipboardBytes(bitmap->Impasto->Width(), bitmap->Impasto->Height(), data->Mode());
      break;
    }
    // Text brings no pixel size along, so a bitmap as large as the document is assumed.
    case TClipboardContent::Text: estimate = ClipboardBytes(data->Width(), data->Height(), data->Mode()); break;
    // A kind of content added later ends here until it gets an estimate of its own.
    default:
      throw EVelmiraError(QStringLiteral("Unknown clipboard content %1").arg(ClipboardContentName(content)));
  }
  if (!IsVirtualMemoryOk(*FCheck, estimate)) return TCanExecuteResult::OutOfMemory;
  return TCanExecuteResult::Ok;
}

bool TPasteFromClipboardCommand::Execute(const std::shared_ptr<IDocument>& document,
                                         const TCommandParameterPtr& parameter) {
  TDocumentData* data = DocumentDataOf(document);
  if (!data || !ParameterAs<TPasteFromClipboardCommandParameter>(parameter)) return false;
  TCommandProgress progress(*FProgress, *FLocalization, 0);
  // Read before the paste, which makes the new layer the active one.
  const int32_t previousIndex = data->Layer().ActiveIndex();
  // The number comes from the count, not from names in use: with 3 pixel layers the new one is
  // called "Layer 4".
  const QString name = FormatTranslated(*FLocalization, QStringLiteral("Layer %d"),
                                        QString::number(data->Statistics().PixelLayerCount() + 1));
  const std::shared_ptr<ITool> textTool = FTools ? FTools->GetTool(TToolName::Text) : nullptr;
  // A failed paste leaves here, before a history entry is made or the document is marked as
  // modified.
  if (!PasteClipboardData(*data, previousIndex + 1, name, FClipboard->GetData(), textTool)) return false;
  {
    TCommandHistoryEntry entry(*data, *FLocalization, QStringLiteral("Paste"));
    // The item can be null, in which case the paste stands but no undo data is collected.
    if (THistoryItem* item = entry.Item()) {
      // The old index still finds the old layer, because the new one went in above it: with layer
      // 2 active, the paste lands at 3 and layer 2 keeps its place.
      item->ActiveLayer().Push(data->Layer().GetLayer(previousIndex));
      PushPastedLayer(*item, *data->Layer().Active());
    }
  }
  data->SetModified(true);
  return true;
}

void TPasteFromClipboardCommand::Update(std::shared_ptr<IDocument>&) {}

void RegisterPasteFromClipboardCommand() {
  RegisterCommand<TPasteFromClipboardCommand, TPasteFromClipboardCommandParameter>(TCommandName::PasteFromClipboard);
}
