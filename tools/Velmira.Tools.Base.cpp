/*
 * Holds the press handling, messages and marching-ants switch that tools share. BeginPress arms
 * the context menu and TryShowPopupMenu uses the arming up, so one right press sends at most one
 * popup message. FToolInUse is only read here.
 */
#include "tools/Velmira.Tools.Base.h"

TBaseTool::TBaseTool(std::shared_ptr<IDocuments> documents, std::shared_ptr<IMessenger> messenger,
                     std::shared_ptr<IPreferences> preferences)
    : FDocuments(std::move(documents)), FMessenger(std::move(messenger)), FPreferences(std::move(preferences)) {}

TToolOptions TBaseTool::GetOptions() const { return BaseOptions; }

void TBaseTool::Reset() { FMessenger->SendMessage(this, std::make_unique<TToolsResetMessage>(Name())); }

TToolError ToolErrorOf(TToolResult result) {
  switch (result) {
    case TToolResult::NotEnoughMemory:
      return TToolError::NotEnoughMemory;
    case TToolResult::SizeUnsupported:
      return TToolError::SizeUnsupported;
    case TToolResult::Ok:
    case TToolResult::Invalid:
      break;
  }
  return TToolError::None;
}

bool TBaseTool::ShowError(TToolResult result) {
  const TToolError error = ToolErrorOf(result);
  if (error == TToolError::None)
    return false;
  FMessenger->SendMessage(this, std::make_unique<TToolsShowErrorMessage>(Name(), error));
  return true;
}

bool TBaseTool::DefaultCursor() const {
  const TVariantValue value = FPreferences->GetValue(TPreferencesEntry::ToolCursor);
  // Only the text "Pixel", in any letter case, gives false; a value that is not text gives true.
  return !(value.IsText() && value.AsText().compare(QLatin1String("Pixel"), Qt::CaseInsensitive) == 0);
}

void TBaseTool::ShowPopupMenu(const TToolMouseEventData& data) {
  // The in-use flag is read at the release, so a gesture begun after the arming suppresses the
  // menu.
  TryShowPopupMenu(data, [](const TBaseTool& tool, TMouseButton button) {
    return button == TMouseButton::Right && !tool.GetInUse();
  });
}

bool TBaseTool::BeginPress(int32_t documentID, const TToolMouseEventData& data, bool starts) {
  // Disarmed before the early return, so a press during a gesture or without a document also drops
  // an earlier arming.
  FToolPopupMenu = false;
  if (documentID == NoDocumentID || FToolInUse)
    return false;
  if (starts)
    return true;
  FToolPopupMenu = data.Button == TMouseButton::Right;
  return false;
}

void TBaseTool::TryShowPopupMenu(const TToolMouseEventData& data, bool (*condition)(const TBaseTool&, TMouseButton)) {
  if (!FToolPopupMenu)
    return;
  // Cleared before the condition is tested, so the release of another button uses up the arming
  // too.
  FToolPopupMenu = false;
  if (condition(*this, data.Button))
    FMessenger->SendMessage(this, std::make_unique<TToolsShowPopupMessage>(Name()));
}

void TBaseTool::SetMarchingAntsEnabled(int32_t documentID, bool enabled) {
  // The temporary shared_ptr lives until the end of the statement, which keeps the document alive
  // during the call.
  SetMarchingAntsEnabled(FDocuments->Get(documentID).get(), enabled);
}

// An exception of any type becomes false; what step changed before raising is not undone.
bool TBaseTool::SessionStep(const std::function<void()>& step) {
  try {
    step();
  } catch (...) {
    return false;
  }
  return true;
}

void TBaseTool::SetMarchingAntsEnabled(IDocument* document, bool enabled) {
  if (document)
    document->Select(enabled ? TDocumentSelectOption::Enable : TDocumentSelectOption::Disable);
}
