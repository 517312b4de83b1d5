/*
 * Routes mouse and keyboard input to the event handler and keeps the text settings in step with
 * the layer being worked on. A press records in FInput which device owns the gesture, and the
 * release clears it. Settings flow two ways: UpdateSettingsFromLayer reads them when the tool,
 * document or layer changes, and the setters write them through ApplySettings into the open edit
 * or the active layer. Start, Apply and Cancel without arguments check the state, then call the
 * versions with a document ID, which drive the handler and the base class.
 */
#include "tools/Velmira.Tools.Text.h"

#include "core/Core.Logging.h"
#include "document/Core.DocumentData.h"
#include "tools/Velmira.Tools.Base.Helper.h"
#include "tools/Velmira.Tools.Text.EventsExecutor.h"
#include "tools/Velmira.Tools.Text.EventsItem.h"
#include "tools/Velmira.Tools.Text.LayerUpdater.h"
#include "tools/Velmira.Tools.h"

#include <array>
#include <exception>
#include <utility>

TTextTool::TTextTool(std::shared_ptr<IDocuments> documents, std::shared_ptr<IMessenger> messenger,
                     std::shared_ptr<IPreferences> preferences, std::shared_ptr<IUserInteraction> userInteraction,
                     std::shared_ptr<ICheck> check, std::shared_ptr<IClipboard> clipboard,
                     std::shared_ptr<ILocalization> localization, std::shared_ptr<ICommandFactory> commandFactory,
                     std::shared_ptr<IFontsManager> fontsManager)
    : TTextToolBase(std::move(documents), std::move(messenger), std::move(preferences), std::move(userInteraction),
                    std::move(check), std::move(clipboard), std::move(localization), std::move(commandFactory),
                    std::move(fontsManager)) {}

TTextTool::~TTextTool() = default;

// Has to run before any input or edit: it creates the event handler, which the input and edit
// methods use without a null check. The handler keeps a link to this tool, which owns it.
void TTextTool::Initialize() {
  FSettings = TTextToolSettings();
  FEventHandler = std::make_unique<TTextToolEventHandler>(*this);
}

TToolOptions TTextTool::GetOptions() const {
  TToolOptions options = TBaseTool::GetOptions();
  options.Exclude(TToolOption::SupportsRotateView);
  return options;
}

bool TTextTool::LoadSession(const TSessionValues& values) {
  return SessionStep([&] { FSettings.LoadFromSession(values); });
}

bool TTextTool::SaveSession(TSessionValues& values) {
  return SessionStep([&] { FSettings.SaveToSession(values); });
}

// An index of -1 stands for the document's active layer.
void TTextTool::Activated() { UpdateSettingsFromLayer(GetActiveDocumentID(*FDocuments), -1); }

// Writes the answer either way and does not look at the ID, so an edit in one document holds the
// others open too.
void TTextTool::DocumentClose(int32_t, bool& canClose) { canClose = !FToolInUse; }

void TTextTool::DocumentChanged(int32_t, int32_t newDocumentID) { UpdateSettingsFromLayer(newDocumentID, -1); }

void TTextTool::LayerChanged(int32_t documentID, int32_t, int32_t newIndex) {
  UpdateSettingsFromLayer(documentID, newIndex);
}

void TTextTool::Reset() {
  const TDocumentData* data = GetDocumentData(*FDocuments, GetActiveDocumentID(*FDocuments));
  const TPixelLayer* active = data ? data->Layer().Active() : nullptr;
  // With a text layer active the settings mirror that layer. This path writes nothing to a layer,
  // so defaults set here would leave the two apart.
  if (active && active->Style() == TLayerStyle::Text)
    return;
  FSettings.Reset();
  TBaseTool::Reset();
}

void TTextTool::UpdateSettingsFromLayer(int32_t documentID, int32_t layerIndex) {
  // Between the moment the tool is taken into use and the start of editing, layer changes must not
  // overwrite the settings.
  if (FToolInUse && !FIsEditing)
    return;
  const TDocumentData* data = GetDocumentData(*FDocuments, documentID);
  if (!data)
    return;
  const TPixelLayer* found = layerIndex == -1 ? data->Layer().Active() : data->Layer().GetLayer(layerIndex);
  // The cast gives null both for a missing layer and for one of another class. Equal settings end
  // here as well, so listeners get no message when nothing changed.
  const auto* layer = dynamic_cast<const TTextLayer*>(found);
  if (!layer || layer->Style() != TLayerStyle::Text || FSettings.EqualsTo(*layer))
    return;
  FSettings.CopyFrom(*layer);
  FMessenger->SendMessage(this, std::make_unique<TTextToolSettingsChangedMessage>());
}

// Input routing.

void TTextTool::MouseDown(int32_t documentID, const TToolMouseEventData& data) {
  // While a button or key is held, further presses are dropped until a release sets FInput back to
  // None.
  if (FInput != TTextToolInput::None)
    return;
  FToolPopupMenu = false;
  if (documentID == NoDocumentID)
    return;
  // Set for every button, even one that does nothing below, so that MouseUp finds a gesture to
  // close.
  FInput = TTextToolInput::Mouse;
  switch (data.Button) {
    case TMouseButton::Left:
      // An idle tool asks the handler whether it wants the press; once in use, each left press
      // goes to it directly.
      if (!FToolInUse)
        FToolInUse = FEventHandler->CanHandleMouse(documentID, data);
      if (FToolInUse)
        FEventHandler->MouseDown(documentID, data);
      break;
    case TMouseButton::Right:
      FToolPopupMenu = FToolInUse;
      break;
    default:
      break;
  }
}

void TTextTool::MouseMove(int32_t documentID, const TToolMouseEventData& data) {
  if (documentID != NoDocumentID && FInput == TTextToolInput::Mouse && FToolInUse)
    FEventHandler->MouseMove(documentID, data);
}

void TTextTool::MouseUp(int32_t documentID, const TToolMouseEventData& data) {
  if (documentID == NoDocumentID || FInput != TTextToolInput::Mouse)
    return;
  // Cleared before the handler runs, so the gesture is over even if handling the release applies
  // or cancels the edit.
  FInput = TTextToolInput::None;
  if (FToolInUse && data.Button == TMouseButton::Left)
    FEventHandler->MouseUp(documentID, data);
  TryShowPopupMenu(data, [](const TBaseTool& tool, TMouseButton button) {
    return button == TMouseButton::Right && tool.GetInUse();
  });
}

void TTextTool::MouseCursor(int32_t documentID, const TToolMouseEventData& data, TCustomCursor& cursor) {
  if (documentID == NoDocumentID)
    return;
  FEventHandler->MouseCursor(documentID, data, cursor);
}

void TTextTool::KeyboardDown(int32_t documentID, const TToolKeyboardEventData& data) {
  if (documentID == NoDocumentID || !FToolInUse)
    return;
  // CanHandleKeyboard is asked for the first key alone. Until a key is released, further key
  // presses, such as auto-repeat, go straight to the handler.
  if (FInput == TTextToolInput::None) {
    if (FEventHandler->CanHandleKeyboard(documentID, data)) {
      FInput = TTextToolInput::Keyboard;
      FEventHandler->KeyboardDown(documentID, data);
    }
  } else if (FInput == TTextToolInput::Keyboard) {
    FEventHandler->KeyboardDown(documentID, data);
  }
}

void TTextTool::KeyboardUp(int32_t documentID, const TToolKeyboardEventData& data) {
  if (documentID == NoDocumentID || FInput != TTextToolInput::Keyboard)
    return;
  FInput = TTextToolInput::None;
  if (FToolInUse)
    FEventHandler->KeyboardUp(documentID, data);
}

// The edit.

void TTextTool::Start(int32_t documentID, TTextToolMode mode, TPoint startPos, int32_t originalLayerIndex) {
  // The base class opens the edit before the handler joins it. The message with true is sent last,
  // so listeners do not hear of an edit that failed to start.
  TTextToolBase::Start(documentID, mode, startPos, originalLayerIndex);
  try {
    FEventHandler->EditingStarted(documentID);
  } catch (const std::exception& error) {
    // Without the font engine nothing can be edited: the edit ends at once, and a new layer goes.
    TLog<TTextToolBase>::Error(error, "Cannot start editing text");
    Cancel(documentID);
    return;
  }
  FMessenger->SendMessage(this, std::make_unique<TTextToolStateChangedMessage>(true));
}

void TTextTool::Apply(int32_t documentID) {
  FMessenger->SendMessage(this, std::make_unique<TTextToolStateChangedMessage>(false));
  // The flag tells the handler whether the text is kept: true here, false in Cancel. It stops
  // before the base class finishes the edit.
  FEventHandler->EditingStopped(documentID, true);
  TTextToolBase::Apply(documentID);
}

void TTextTool::Cancel(int32_t documentID) {
  FMessenger->SendMessage(this, std::make_unique<TTextToolStateChangedMessage>(false));
  FEventHandler->EditingStopped(documentID, false);
  TTextToolBase::Cancel(documentID);
}

void TTextTool::Start() {
  // A document ID already set means an edit is open, and a second one must not start over it.
  if (FDocumentID != NoDocumentID) {
    TLog<TTextToolBase>::Error("Invalid document to start");
    return;
  }
  const int32_t documentID = GetActiveDocumentID(*FDocuments);
  TDocumentData* data = GetDocumentData(*FDocuments, documentID);
  const TPixelLayer* active = data ? data->Layer().Active() : nullptr;
  if (!active || active->Style() != TLayerStyle::Text) {
    TLog<TTextToolBase>::Error("No text layer to start editing");
    return;
  }
  // A non-null active layer implies that data is non-null, so no further check is needed.
  const int32_t index = data->Layer().ActiveIndex();
  FToolInUse = true;
  // Interaction is blocked before the edit opens; the two palettes named here stay usable because
  // their changes go into the edited text.
  FUserInteraction->Block(BlockedInteractions,
                          MakeBlockExceptions({QStringLiteral("Palette.Options"), QStringLiteral("Palette.Text")}));
  SetMarchingAntsEnabled(documentID, false);
  Start(documentID, TTextToolMode::Update, TPoint{0, 0}, index);
}

void TTextTool::Apply() {
  if (FDocumentID == NoDocumentID) {
    TLog<TTextToolBase>::Error("Invalid document to apply");
    return;
  }
  Apply(FDocumentID);
}

void TTextTool::Cancel() {
  if (FDocumentID == NoDocumentID) {
    TLog<TTextToolBase>::Error("Invalid document to cancel");
    return;
  }
  Cancel(FDocumentID);
}

// Settings.

void TTextTool::Update(TTextLayer* layer) {
  if (layer)
    FSettings.CopyTo(*layer);
}

void TTextTool::ValidateFontStyle() {
  // Regular is the fallback set for a font that is not listed. The casts between the two style
  // enums rely on both using the same ordinals.
  TFontsManagerFontStyles styles{TFontsManagerFontStyle::Regular};
  const QString font = FSettings.Font();
  if (FFontsManager && FFontsManager->IndexOf(font) >= 0) {
    styles = FFontsManager->GetFont(font).Styles;
  } else {
    TLog<TTextToolBase>::Warning("Font %s is not installed", font);
  }
  if (styles.Contains(TFontsManagerFontStyle(FSettings.FStyle)))
    return;
  // The order is the preference: with BoldItalic set and a font offering Bold and Italic, the
  // result is Bold. The field is written directly, so the caller's ApplySettings covers font and
  // style in one change.
  for (const TFontsManagerFontStyle style : {TFontsManagerFontStyle::Regular, TFontsManagerFontStyle::Bold,
                                             TFontsManagerFontStyle::Italic, TFontsManagerFontStyle::BoldItalic}) {
    if (styles.Contains(style)) {
      FSettings.FStyle = TLayerFontStyle(style);
      return;
    }
  }
  FSettings.FStyle = TLayerFontStyle::Regular;
}

void TTextTool::ApplySettings(bool mergeUndo) {
  // Listeners are told first, in both cases. An open edit is then refreshed in place and mergeUndo
  // plays no part; otherwise the active layer is changed through a command that runs even while
  // interaction is blocked.
  FMessenger->SendMessage(this, std::make_unique<TTextToolSettingsChangedMessage>());
  if (FIsEditing) {
    FEventHandler->Edit().Update();
    return;
  }
  FCommandFactory->Execute(
      false, [this, mergeUndo] { TTextToolLayerUpdater(*this).UpdateActiveDocumentActiveLayer(mergeUndo); },
      TCommandOptions{TCommandOption::IgnoreBlockedUserInteraction});
}

// The field is a reference into FSettings, so it is stored before ApplySettings reads it. An equal
// value returns early and causes neither a message nor a layer change.
template <class T>
void TTextTool::SetSetting(T& field, T value, bool mergeUndo) {
  if (field == value)
    return;
  field = value;
  ApplySettings(mergeUndo);
}

void TTextTool::ResetFont() {
  FSettings.Reset();
  ValidateFontStyle();
  ApplySettings(false);
}

void TTextTool::SetFont(const QString& value) {
  // Compared with the font in effect, not with FFont: choosing the default by name while FFont is
  // empty changes nothing, and the tool goes on following the default.
  if (FSettings.Font() == value)
    return;
  FSettings.FFont = value;
  ValidateFontStyle();
  ApplySettings(false);
}

// Size, tracking and leading let the caller merge undo steps; the other setters pass false.
void TTextTool::SetFontSize(uint16_t value, bool mergeUndo) { SetSetting(FSettings.FSize, value, mergeUndo); }
void TTextTool::SetFontStyle(TLayerFontStyle value) { SetSetting(FSettings.FStyle, value, false); }
void TTextTool::SetFontAntiAlias(bool value) { SetSetting(FSettings.FAntiAlias, value, false); }
void TTextTool::SetFontColor(TColorRGB8 value) { SetSetting(FSettings.FColor, value, false); }
void TTextTool::SetFontStrikeout(bool value) { SetSetting(FSettings.FStrikeout, value, false); }
void TTextTool::SetFontUnderline(bool value) { SetSetting(FSettings.FUnderline, value, false); }
void TTextTool::SetFontKerning(bool value) { SetSetting(FSettings.FKerning, value, false); }
void TTextTool::SetFontAllCaps(bool value) { SetSetting(FSettings.FAllCaps, value, false); }
void TTextTool::SetFontTracking(int16_t value, bool mergeUndo) { SetSetting(FSettings.FTracking, value, mergeUndo); }
void TTextTool::SetFontLeading(uint16_t value, bool mergeUndo) { SetSetting(FSettings.FLeading, value, mergeUndo); }
void TTextTool::SetTextAlignment(TLayerTextAlignment value) { SetSetting(FSettings.FAlignment, value, false); }

void RegisterTextToolTypes() {
  RegisterTool<TTextTool, ITextTool>(QStringLiteral("TTextTool"));
  RegisterTextToolEventsItem();
  RegisterTextToolEventsExecutorTypes();
}
