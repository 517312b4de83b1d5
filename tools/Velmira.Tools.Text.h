#pragma once
// The text tool: a click on an empty spot creates a text layer there, a click on a visible text
// layer selects it; the text is then typed and edited in place until a click outside the layer
// or the option bar applies it, or Escape or the option bar cancels it. It also holds the text
// settings that the option bar and the text palette change through ITextTool; a change goes into
// the text being edited, or into the active text layer as an undoable change. While an edit is
// open only the option bar and the text palette stay usable. Main thread only.

#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.TextTool.h"
#include "tools/Velmira.Tools.Text.Base.h"
#include "tools/Velmira.Tools.Text.EventHandler.h"

#include <memory>

enum class TTextToolInput : uint8_t { None, Mouse, Keyboard };

class TTextTool : public TTextToolBase,
                  public ITextTool,
                  public IToolSession,
                  public IToolEvents,
                  public IToolMouseEvents,
                  public IToolKeyboardEvents,
                  public IToolDocumentEvents,
                  public IToolLayerEvents,
                  public IToolReset {
public:
  using Inject = TInject<IDocuments, IMessenger, IPreferences, IUserInteraction, ICheck, IClipboard, ILocalization,
                         ICommandFactory, IFontsManager>;
  TTextTool(std::shared_ptr<IDocuments> documents, std::shared_ptr<IMessenger> messenger,
            std::shared_ptr<IPreferences> preferences, std::shared_ptr<IUserInteraction> userInteraction,
            std::shared_ptr<ICheck> check, std::shared_ptr<IClipboard> clipboard,
            std::shared_ptr<ILocalization> localization, std::shared_ptr<ICommandFactory> commandFactory,
            std::shared_ptr<IFontsManager> fontsManager);
  ~TTextTool() override;

  TToolName Name() const override { return TToolName::Text; }
  void Initialize() override;
  TToolOptions GetOptions() const override;

  bool LoadSession(const TSessionValues& values) override;
  bool SaveSession(TSessionValues& values) override;

  void Activated() override;
  void Deactivated() override {}
  void MouseEnter(int32_t) override {}
  void MouseLeave(int32_t) override {}
  void MouseDown(int32_t documentID, const TToolMouseEventData& data) override;
  void MouseMove(int32_t documentID, const TToolMouseEventData& data) override;
  void MouseUp(int32_t documentID, const TToolMouseEventData& data) override;
  void MouseCursor(int32_t documentID, const TToolMouseEventData& data, TCustomCursor& cursor) override;
  void KeyboardDown(int32_t documentID, const TToolKeyboardEventData& data) override;
  void KeyboardUp(int32_t documentID, const TToolKeyboardEventData& data) override;
  // Not while the tool is in use.
  void DocumentClose(int32_t documentID, bool& canClose) override;
  void DocumentChanged(int32_t prevDocumentID, int32_t newDocumentID) override;
  void DocumentUpdated(int32_t) override {}
  void LayerChanged(int32_t documentID, int32_t oldIndex, int32_t newIndex) override;
  // Only without an active text layer: the settings' defaults, then the reset message.
  void Reset() override;

  using TTextToolBase::Apply;
  using TTextToolBase::Cancel;
  using TTextToolBase::Start;
  void Start(int32_t documentID, TTextToolMode mode, TPoint startPos, int32_t originalLayerIndex) override;
  void Apply(int32_t documentID) override;
  void Cancel(int32_t documentID) override;

  void Start() override;
  void Apply() override;
  void Cancel() override;
  void Update(TTextLayer* layer) override;
  void ResetFont() override;
  QString GetFont() const override { return FSettings.Font(); }
  void SetFont(const QString& value) override;
  uint16_t GetFontSize() const override { return FSettings.FSize; }
  void SetFontSize(uint16_t value, bool mergeUndo) override;
  TLayerFontStyle GetFontStyle() const override { return FSettings.FStyle; }
  void SetFontStyle(TLayerFontStyle value) override;
  bool GetFontAntiAlias() const override { return FSettings.FAntiAlias; }
  void SetFontAntiAlias(bool value) override;
  TColorRGB8 GetFontColor() const override { return FSettings.FColor; }
  void SetFontColor(TColorRGB8 value) override;
  bool GetFontStrikeout() const override { return FSettings.FStrikeout; }
  void SetFontStrikeout(bool value) override;
  bool GetFontUnderline() const override { return FSettings.FUnderline; }
  void SetFontUnderline(bool value) override;
  bool GetFontKerning() const override { return FSettings.FKerning; }
  void SetFontKerning(bool value) override;
  bool GetFontAllCaps() const override { return FSettings.FAllCaps; }
  void SetFontAllCaps(bool value) override;
  int16_t GetFontTracking() const override { return FSettings.FTracking; }
  void SetFontTracking(int16_t value, bool mergeUndo) override;
  uint16_t GetFontLeading() const override { return FSettings.FLeading; }
  void SetFontLeading(uint16_t value, bool mergeUndo) override;
  TLayerTextAlignment GetTextAlignment() const override { return FSettings.FAlignment; }
  void SetTextAlignment(TLayerTextAlignment value) override;

  TTextToolEventHandler* EventHandler() const { return FEventHandler.get(); }

private:
  void UpdateSettingsFromLayer(int32_t documentID, int32_t layerIndex);
  // A style the font offers: the current one, else the first offered, else Regular. A face the
  // fonts service does not list counts as offering Regular only.
  void ValidateFontStyle();
  void ApplySettings(bool mergeUndo);
  template <class T>
  void SetSetting(T& field, T value, bool mergeUndo);

  TTextToolInput FInput = TTextToolInput::None;
  std::unique_ptr<TTextToolEventHandler> FEventHandler;
};

// Registers the tool for ITool under "TTextTool" and for ITextTool, one instance, its recorded
// item and its executor.
void RegisterTextToolTypes();
