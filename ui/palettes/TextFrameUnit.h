#pragma once
// The text palette: the text tool's font, style, size, colour, tracking, leading, alignment and
// switches. Every change goes straight to the tool, which applies it to the text being edited;
// the palette follows the tool's notices. It stays usable while a text edit blocks the rest of
// the window.

#include "core/Velmira.MessageSubscriptions.h"
#include "core/contracts/Velmira.Interfaces.UserInteraction.h"
#include "ui/palettes/TextFrameUnit.Undo.h"
#include "ui/palettes/Velmira.Palettes.Frame.h"

#include <array>
#include <memory>

class IColorDialog;
class IFontsManager;
class IMessenger;
class IPreferences;
class ITextTool;
class QAction;
class QButtonGroup;
class TOVTColorPanel;
class TOVTComboBox;
class TOVTComboTrackBar;
class TOVTFontComboBox;
class TOVTTransparentSpeedButton;
class TToolLookup;
enum class TLayerFontStyle : uint8_t;

class TTextFrame : public TPaletteFrame {
  Q_OBJECT

public:
  explicit TTextFrame(TContainer& container, QWidget* parent = nullptr);
  ~TTextFrame() override;

  // Covers the palette unless the exceptions hold "Palette.Text".
  void BlockPalette(const TBlockExceptions& exceptions);

  TOVTFontComboBox* FontBox() const { return FFontBox; }
  TOVTComboBox* StyleBox() const { return FStyleBox; }
  TOVTComboTrackBar* SizeEdit() const { return FSizeEdit; }
  TOVTComboTrackBar* TrackingEdit() const { return FTrackingEdit; }
  TOVTComboTrackBar* LeadingEdit() const { return FLeadingEdit; }
  TOVTColorPanel* ColorPanel() const { return FColorPanel; }
  // AntiAlias, Strikeout, Underline, Kerning, AllCaps.
  TOVTTransparentSpeedButton* SwitchButton(int index) const { return FSwitches[std::size_t(index)]; }
  // Left, Center, Right.
  TOVTTransparentSpeedButton* AlignButton(int index) const { return FAlignButtons[std::size_t(index)]; }
  QAction* MenuResetText() const { return FMenuResetText; }

  void UpdateControls(bool validateFont);
  int IndexOfStyle(TLayerFontStyle style) const;
  TLayerFontStyle StyleOfIndex(int index) const;
  void ColorPanelClick();

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void CreateControls();
  void InitControls();
  void FillFonts();
  void UpdateStyles();
  void MessageListener(const TMessageBase& message);
  std::shared_ptr<ITextTool> TextTool() const;
  // Runs change on the tool unless the palette itself is changing its controls.
  void Change(const std::function<void(ITextTool&)>& change);
  void NumberChanged(TTextFrameUndoEntry entry, double value);

  TOVTFontComboBox* FFontBox = nullptr;
  TOVTComboBox* FStyleBox = nullptr;
  TOVTComboTrackBar* FSizeEdit = nullptr;
  TOVTComboTrackBar* FTrackingEdit = nullptr;
  TOVTComboTrackBar* FLeadingEdit = nullptr;
  TOVTColorPanel* FColorPanel = nullptr;
  std::array<TOVTTransparentSpeedButton*, 5> FSwitches{};
  std::array<TOVTTransparentSpeedButton*, 3> FAlignButtons{};
  QAction* FMenuResetText = nullptr;

  TMessageSubscriptions FMessageSubscriptions;
  int32_t FUpdateCount = 0;
  TTextFrameUndo FUndoNeeded = TTextFrameUndo::Create();
  std::shared_ptr<IMessenger> FMessenger;
  std::shared_ptr<TToolLookup> FToolLookup;
  std::shared_ptr<IFontsManager> FFontsManager;
  std::shared_ptr<IColorDialog> FColorDialog;
  std::shared_ptr<IPreferences> FPreferences;
};

// Blocks the living text palette, honouring the "Palette.Text" exception.
class TTextFrameBlockablePalette : public IBlockablePalette {
public:
  void BlockPalette(const TBlockExceptions& exceptions) override;
  void UnblockPalette() override;
};

// The frame class and the blockable adapter.
void RegisterTextFrameTypes();
