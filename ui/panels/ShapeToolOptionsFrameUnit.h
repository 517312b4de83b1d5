#pragma once
// The shape tool's options in the property bar: into the active layer or a new one, which shape
// (line, rectangle, rounded rectangle, ellipse, polygon or a shape of the custom shape library),
// opacity, anti-aliasing and filling, and the one extra value the shape needs (corner radius,
// polygon points, line width or the custom shape), of which only those that apply are shown.

#include "core/Core.Container.h"
#include "core/Velmira.MessageSubscriptions.h"
#include "core/contracts/Velmira.Interfaces.PresetPreview.h"
#include "core/contracts/Velmira.Interfaces.ShapeTool.h"
#include "ui/panels/OptionsFrameUnit.ToolOptionsFrame.h"

#include <QSize>

#include <array>
#include <memory>

class ICustomShapeLibrary;
class ILocalization;
class IMessenger;
class QAction;
class TMessageBase;
class TOVTCheckBox;
class TOVTComboTrackBar;
class TOVTPopupMenu;
class TOVTPresetComboBox;
class TSpeedButtonGroup;
class TToolLookup;

class TShapeToolOptionsFrame : public TToolOptionsFrame {
  Q_OBJECT

public:
  static constexpr QSize FrameSize{760, 30};
  static constexpr int ShapeCount = 6;

  explicit TShapeToolOptionsFrame(TContainer& container, QWidget* parent = nullptr);
  ~TShapeToolOptionsFrame() override;

  TSpeedButtonGroup& ModeButtons() const { return *FModeButtons; }
  TSpeedButtonGroup& ShapeButtons() const { return *FShapeButtons; }
  TOVTComboTrackBar* OpacityEdit() const { return FOpacityEdit; }
  TOVTCheckBox* AntiAliasBox() const { return FAntiAliasBox; }
  TOVTCheckBox* FillBox() const { return FFillBox; }
  TOVTComboTrackBar* CornerRadiusEdit() const { return FCornerRadiusEdit; }
  TOVTComboTrackBar* PolygonPointsEdit() const { return FPolygonPointsEdit; }
  TOVTComboTrackBar* LineWidthEdit() const { return FLineWidthEdit; }
  TOVTPresetComboBox* CustomShapeBox() const { return FCustomShapeBox; }
  QWidget* EditLayout() const { return FEditLayout; }
  TOVTPopupMenu* ToolPopupMenu() const { return FToolPopupMenu; }

  // Reads the tool's settings into the controls.
  void UpdateControls();

private:
  void CreateEditRows();
  void CreateMenu();
  void ApplyShapeRule();
  void WriteShape(int shape);
  void MessageListener(const TMessageBase& message);
  QString _(const QString& text) const;

  TMessageSubscriptions FMessageSubscriptions;
  TPreviewSettings FPresetPreviewSettings = TPreviewSettings::Default();
  std::shared_ptr<IMessenger> FMessenger;
  std::shared_ptr<TToolLookup> FToolsHelper;
  std::shared_ptr<ICustomShapeLibrary> FCustomShapeLibrary;
  std::shared_ptr<ILocalization> FLocalization;
  std::unique_ptr<TSpeedButtonGroup> FModeButtons;
  std::unique_ptr<TSpeedButtonGroup> FShapeButtons;
  TOVTComboTrackBar* FOpacityEdit = nullptr;
  TOVTCheckBox* FAntiAliasBox = nullptr;
  TOVTCheckBox* FFillBox = nullptr;
  QWidget* FEditLayout = nullptr;
  // The rows of the edit layout, each shown or hidden whole: radius, points, width, custom shape.
  QWidget* FRadiusRow = nullptr;
  QWidget* FPointsRow = nullptr;
  QWidget* FWidthRow = nullptr;
  QWidget* FCustomRow = nullptr;
  TOVTComboTrackBar* FCornerRadiusEdit = nullptr;
  TOVTComboTrackBar* FPolygonPointsEdit = nullptr;
  TOVTComboTrackBar* FLineWidthEdit = nullptr;
  TOVTPresetComboBox* FCustomShapeBox = nullptr;
  TOVTPopupMenu* FToolPopupMenu = nullptr;
  std::array<QAction*, ShapeCount> FShapeItems{};
};
