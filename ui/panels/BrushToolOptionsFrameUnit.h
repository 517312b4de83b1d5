#pragma once
// The brush tool's options in the property bar: a button that opens the brush palette, the
// paint mode (freehand or straight line) and mirror painting, the quick values of the active
// brush variant (size, opacity, grain with the paper, resaturation, bleed, gradient, flow,
// feature) with the captured brush and the image stamp, and the clone source document. Only
// the groups that the variant's type, method and category use are shown, closed up to the
// left. The values change the variant through the brush settings helper; the modes are the
// brush tool's. The brush's custom shortcuts and its canvas popup act through this frame,
// whether it is shown or not.

#include "core/Core.Container.h"
#include "core/Velmira.MessageSubscriptions.h"
#include "core/contracts/Velmira.Interfaces.BrushTool.h"
#include "core/contracts/Velmira.Interfaces.PresetLibraries.h"
#include "core/contracts/Velmira.Interfaces.PresetPreview.h"
#include "ui/controls/OVT.FMX.ImageList.h"
#include "ui/palettes/Velmira.Palettes.PresetBox.h"
#include "ui/panels/OptionsFrameUnit.ToolOptionsFrame.h"

#include <functional>
#include <memory>
#include <vector>

class IBrushHistory;
class IBrushLibrary;
class IBrushPopup;
class IDialogs;
class IDocuments;
class ILocalization;
class IMessenger;
class IPalettes;
class QMenu;
class TArrangementHelper;
class TBrushSettingsHelper;
class TBrushTypeHelper;
class TMessageBase;
class TOVTBrushSelector;
class TOVTComboTrackBar;
class TOVTPopupMenuButton;
class TOVTPresetComboBox;
class TOVTTextureComboBox;
class TToolLookup;

class TBrushToolOptionsFrame : public TToolOptionsFrame {
  Q_OBJECT

public:
  static constexpr QSize FrameSize{1400, 30};
  static constexpr int EditWidth = 48;

  explicit TBrushToolOptionsFrame(TContainer& container, QWidget* parent = nullptr);
  ~TBrushToolOptionsFrame() override;

  // Above 0 while the frame writes into its value controls or through them into the variant.
  int32_t ControlsUpdateCount() const { return FControlsUpdateCount; }
  // Above 0 while the frame writes into the brush selector or through it into the library.
  int32_t SelectorUpdateCount() const { return FSelectorUpdateCount; }
  TOVTBrushSelector* BrushSelector() const { return FBrushSelector; }
  // The preview requests of the preset boxes and of the variants' drop-down strokes.
  const TPreviewSettings& PresetPreviewSettings() const { return FPresetPreviewSettings; }
  const TPreviewSettings& PresetPreviewStrokeSettings() const { return FPresetPreviewStrokeSettings; }

  // Shows the library's active category and variant in the brush selector.
  void UpdateSelector();
  // Makes what the user chose in the brush selector the library's active variant: another
  // category's own active variant, or the chosen variant of the same category. A category the
  // library does not know changes nothing.
  void BrushSelectorChanged();

  // Reads the active variant into the value controls and shows the groups it uses.
  void UpdateControls();
  // Shows the brush tool's paint mode on the mode button.
  void UpdateMode();
  void SetPaintMode(TBrushToolPaintMode mode);
  void SetMirrorMode(TBrushToolMirrorMode mode);
  // The clone source button is usable while a document is open.
  void UpdateCloneSourceButton(int32_t documentID);
  // Fills the clone source menu with the open documents, the tool's source checked.
  void FillCloneSourceMenu();
  void KeyboardShortcutPressed(uint32_t id);

  QMenu* ModePopupMenu() const { return FModePopupMenu; }
  QMenu* MirrorPopupMenu() const { return FMirrorPopupMenu; }
  QMenu* CloneSourcePopupMenu() const { return FCloneSourcePopupMenu; }

private:
  void CreateControls();
  void AddSeparator(const QString& prefix);
  void CreateMenus();
  void BindValueControls();
  void BindBrushSelector(const TPresetBoxServices& services);
  // The selector's pictures, drop-down memory, menu and double click.
  void BindBrushSelectorPictures(const TPresetBoxServices& services);
  void BindPresetBoxes(const TPresetBoxServices& services, const std::shared_ptr<IPresetPreviewGenerator>& generator);
  // Writes into the brush tool with the count raised, then shows its mode again.
  void WriteTool(const std::function<void(IBrushTool&)>& write);
  bool CanHandleShortcut() const;
  // Both preview requests take the default colours again (the style changed).
  void ResetPreviewColors();
  void MessageListener(const TMessageBase& message);
  QString _(const QString& text) const;

  int32_t FControlsUpdateCount = 0;
  int32_t FSelectorUpdateCount = 0;
  TMessageSubscriptions FMessageSubscriptions;
  TPreviewSettings FPresetPreviewSettings = TPreviewSettings::Default();
  // The variants' big previews in the drop-down: a stroke on the standard paper.
  TPreviewSettings FPresetPreviewStrokeSettings =
      TPreviewSettings::Create({100, 30}, {TPreviewFlag::Stroke, TPreviewFlag::Defaults});
  std::unique_ptr<TArrangementHelper> FBrushControlsArrangement;

  std::shared_ptr<IMessenger> FMessenger;
  std::shared_ptr<TBrushSettingsHelper> FBrushSettingsHelper;
  std::shared_ptr<TBrushTypeHelper> FBrushTypeHelper;
  std::shared_ptr<TToolLookup> FToolsHelper;
  std::shared_ptr<IDocuments> FDocuments;
  std::shared_ptr<ILocalization> FLocalization;
  // The frame does without these when the program has none.
  std::shared_ptr<IBrushLibrary> FBrushLibrary;
  std::shared_ptr<IDialogs> FDialogs;
  std::shared_ptr<IPalettes> FPalettes;
  std::shared_ptr<IBrushHistory> FBrushHistory;
  std::shared_ptr<IBrushPopup> FBrushPopup;
  std::shared_ptr<ICapturedLibrary> FCapturedLibrary;
  std::shared_ptr<IImagestampLibrary> FImagestampLibrary;
  std::shared_ptr<IPaperLibrary> FPaperLibrary;
  std::shared_ptr<IGradientLibrary> FGradientLibrary;
  TOVTImageList FImages;

  TOVTBrushSelector* FBrushSelector = nullptr;
  QWidget* FBrushControlsLayout = nullptr;
  // Size, opacity, grain, resat, bleed, flow and feature.
  std::vector<TOVTComboTrackBar*> FValueEdits;
  TOVTPresetComboBox* FCapturedBox = nullptr;
  TOVTPresetComboBox* FImagestampBox = nullptr;
  TOVTTextureComboBox* FTextureBox = nullptr;
  TOVTPresetComboBox* FGradientBox = nullptr;
  TOVTPopupMenuButton* FModeLineButton = nullptr;
  TOVTPopupMenuButton* FModeMirrorButton = nullptr;
  TOVTPopupMenuButton* FCloneSourceButton = nullptr;
  QMenu* FModePopupMenu = nullptr;
  QMenu* FMirrorPopupMenu = nullptr;
  QMenu* FCloneSourcePopupMenu = nullptr;
};
