#pragma once
// The text tool's options in the property bar: font face and style, size, anti-aliasing,
// paragraph alignment and colour, the button that opens the text palette (which holds the rest
// of the text settings), and, while a text is being edited, the apply/cancel pair. Every value
// goes into the text tool, which passes it to the edited text or the active text layer.

#include "core/Core.Container.h"
#include "core/Velmira.MessageSubscriptions.h"
#include "ui/panels/OptionsFrameUnit.ToolOptionsFrame.h"

#include <QSize>

#include <array>
#include <memory>

class IApplyCancelFrameFactory;
class IColorDialog;
class IColors;
class IDocuments;
class IFontsManager;
class ILocalization;
class IMessenger;
class IPalettes;
class IPreferences;
class QAction;
class TEditUndoSteps;
class TMessageBase;
class TOVTCheckBox;
class TOVTColorPanel;
class TOVTComboBox;
class TOVTComboTrackBar;
class TOVTFontComboBox;
class TOVTPopupMenu;
class TOVTTransparentSpeedButton;
class TSpeedButtonGroup;
class TToolLookup;

class TTextToolOptionsFrame : public TToolOptionsFrame {
  Q_OBJECT

public:
  static constexpr QSize FrameSize{760, 30};
  static constexpr int FontBoxWidth = 160;
  static constexpr int FontDropDownWidth = 240;
  static constexpr int FontDropDownRows = 28;
  static constexpr int StyleBoxWidth = 96;

  explicit TTextToolOptionsFrame(TContainer& container, QWidget* parent = nullptr);
  ~TTextToolOptionsFrame() override;

  TOVTFontComboBox* FontBox() const { return FFontBox; }
  TOVTComboBox* StyleBox() const { return FStyleBox; }
  TOVTComboTrackBar* SizeEdit() const { return FSizeEdit; }
  TOVTCheckBox* AntiAliasBox() const { return FAntiAliasBox; }
  TSpeedButtonGroup& AlignButtons() const { return *FAlignButtons; }
  TOVTColorPanel* ColorPanel() const { return FColorPanel; }
  TOVTTransparentSpeedButton* TextPaletteBtn() const { return FTextPaletteBtn; }
  QWidget* EditLayout() const { return FEditLayout; }
  TOVTPopupMenu* ToolPopupMenu() const { return FToolPopupMenu; }

  // Fills the font list, once at construction.
  void InitControls();
  // Reads the tool's settings; with checkFont, a font that is not installed becomes the default.
  void UpdateControls(bool checkFont);
  // The colour swatch's click: the colour dialog, and the colour written when confirmed.
  void ColorPanelClick();

private:
  void CreateMenu();
  void ApplyStyleRule();
  void CheckFont();
  void ShowMenuState();
  void SelectStyle(int style);
  void FollowForegroundColor();
  void MessageListener(const TMessageBase& message);
  QString _(const QString& text) const;

  TMessageSubscriptions FMessageSubscriptions;
  std::shared_ptr<IMessenger> FMessenger;
  std::shared_ptr<TToolLookup> FToolsHelper;
  std::shared_ptr<IFontsManager> FFontsManager;
  std::shared_ptr<IColorDialog> FColorDialog;
  std::shared_ptr<IColors> FColors;
  std::shared_ptr<IDocuments> FDocuments;
  std::shared_ptr<IPalettes> FPalettes;
  std::shared_ptr<IPreferences> FPreferences;
  std::shared_ptr<IApplyCancelFrameFactory> FApplyCancelFrameFactory;
  std::shared_ptr<ILocalization> FLocalization;
  TOVTFontComboBox* FFontBox = nullptr;
  TOVTComboBox* FStyleBox = nullptr;
  TOVTComboTrackBar* FSizeEdit = nullptr;
  TEditUndoSteps* FSizeUndoSteps = nullptr;
  TOVTCheckBox* FAntiAliasBox = nullptr;
  std::unique_ptr<TSpeedButtonGroup> FAlignButtons;
  TOVTColorPanel* FColorPanel = nullptr;
  TOVTTransparentSpeedButton* FTextPaletteBtn = nullptr;
  QWidget* FEditLayout = nullptr;
  TOVTPopupMenu* FToolPopupMenu = nullptr;
  // Regular, Bold, Italic, BoldItalic.
  std::array<QAction*, 4> FStyleItems{};
  QAction* FMenuToolAntiAlias = nullptr;
  std::array<QAction*, 3> FAlignItems{};
};
