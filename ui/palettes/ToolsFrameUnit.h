#pragma once
// The tools bar: one button per selectable tool (disabled for a tool the tools registry does
// not hold), the foreground and background colour selector, and the paper, captured brush,
// image stamp and gradient boxes that painting uses.
// It follows the active tool, the colours and the active presets, and switches tools on their
// keyboard shortcuts, also while it is blocked.

#include "core/Velmira.MessageSubscriptions.h"
#include "core/contracts/Velmira.Interfaces.PresetManagerSelector.h"
#include "core/contracts/Velmira.Interfaces.PresetPreview.h"
#include "core/contracts/Velmira.Interfaces.Tools.h"
#include "ui/palettes/Velmira.Palettes.ColorSelector.h"
#include "ui/palettes/Velmira.Palettes.Frame.h"
#include "ui/palettes/Velmira.Palettes.FrameAccess.h"

#include <array>
#include <cstdint>
#include <memory>

class QImage;
class IBrushSettingsHelper;
class IColorDialog;
class IColors;
class IColorsHistory;
class ICommandFactory;
class IDocuments;
class ILocalization;
class IMessenger;
class IPaperLibrary;
class IPresetItemsLibrary;
class TOVTColorSelector;
class TOVTPresetComboBox;
class TOVTTextureComboBox;
class TOVTTransparentSpeedButton;

class TToolsFrame : public TPaletteFrame {
  Q_OBJECT

public:
  struct TToolButton {
    const char* Name;
    int ImageIndex;
    TToolName Tool;
  };
  // Top to bottom.
  static const std::array<TToolButton, 17> ToolButtons;
  static constexpr QSize FrameSize{36, 558};
  static constexpr int ToolCount = int(TToolName::Stamp) + 1;
  // The shared button image that the preset boxes' Menu buttons show.
  static constexpr int PresetMenuImageIndex = 16;

  explicit TToolsFrame(TContainer& container, QWidget* parent = nullptr);
  ~TToolsFrame() override;

  // The button of the tool; null for a tool without one.
  TOVTTransparentSpeedButton* ToolButton(TToolName tool) const { return FToolBtnMapping[size_t(tool)]; }
  TOVTColorSelector* ColorSelector() const { return FColorSelector; }
  TOVTTextureComboBox* TextureBox() const { return FTextureBox; }
  TOVTPresetComboBox* CapturedBox() const { return FCapturedBox; }
  TOVTPresetComboBox* ImagestampBox() const { return FImagestampBox; }
  TOVTPresetComboBox* GradientBox() const { return FGradientBox; }

private:
  void CreateControls();
  void CreatePresetBoxes(QLayout& layout);
  void InitPresetBox(TOVTPresetComboBox& box, const std::shared_ptr<const TOVTImageList>& buttonImages);
  void MessageListener(const TMessageBase& message);
  void ProcessKeyboardShortcut(uint32_t id);
  void ToolBtnClick(TOVTTransparentSpeedButton* sender);
  void SelectTool(TToolName tool);
  void UpdateActiveTool();
  void UpdateToolButtons(TToolName tool);
  void UpdateDocumentCursor();
  void UpdateColors();
  void UpdateCloneMode();
  void UpdatePresets();
  std::array<TOVTTransparentSpeedButton*, ToolCount> FToolBtnMapping{};
  TOVTColorSelector* FColorSelector = nullptr;
  TOVTTextureComboBox* FTextureBox = nullptr;
  TOVTPresetComboBox* FCapturedBox = nullptr;
  TOVTPresetComboBox* FImagestampBox = nullptr;
  TOVTPresetComboBox* FGradientBox = nullptr;
  // Each box with its library, which follows the box's choice.
  std::array<std::pair<TOVTPresetComboBox*, std::shared_ptr<IPresetItemsLibrary>>, 4> FPresetLibraries;

  int32_t FUpdateCount = 0;
  TMessageSubscriptions FMessageSubscriptions;
  TPreviewSettings FPresetPreviewSettings = TPreviewSettings::Default();
  std::shared_ptr<ITools> FTools;
  std::shared_ptr<IColors> FColors;
  std::shared_ptr<IMessenger> FMessenger;
  std::shared_ptr<ICommandFactory> FCommandFactory;
  std::shared_ptr<IColorDialog> FColorDialog;
  std::shared_ptr<IDocuments> FDocuments;
  std::shared_ptr<IColorsHistory> FColorsHistory;
  std::shared_ptr<ILocalization> FLocalization;
  // The preset services are optional: without them the boxes stay empty.
  std::shared_ptr<IBrushSettingsHelper> FBrushSettingsHelper;
  std::shared_ptr<IPresetManagerSelectorHelper> FPresetSelectorHelper;
  std::shared_ptr<IPaperLibrary> FPaperLibrary;
  std::shared_ptr<IPresetPreview> FPresetPreview;
  std::shared_ptr<IPresetPreviewGenerator> FPresetPreviewGenerator;
  std::unique_ptr<TPaletteColorSelector> FSelectorHandler;
};

using TToolsFrameBlockablePalette = TFrameBlockablePalette<TToolsFrame>;

void RegisterToolsFrameTypes();
