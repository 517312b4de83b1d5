#pragma once
// The gradient tool's options in the property bar: the active gradient of the gradient library
// and its type, the tool's opacity, reverse and interactive settings, and, while an interactive
// gradient is open on the canvas, the apply/cancel pair; every change then redraws that gradient.

#include "core/Core.Container.h"
#include "core/Velmira.MessageSubscriptions.h"
#include "core/contracts/Velmira.Interfaces.PresetPreview.h"
#include "document/gradient/Core.Gradient.h"
#include "ui/panels/OptionsFrameUnit.ToolOptionsFrame.h"

#include <QSize>

#include <array>
#include <memory>

class IApplyCancelFrameFactory;
class IColors;
class IGradientLibrary;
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

class TGradientToolOptionsFrame : public TToolOptionsFrame {
  Q_OBJECT

public:
  static constexpr QSize FrameSize{640, 30};
  // The types the buttons set, in button order; ConicalSym and SpiralCW have none.
  static constexpr std::array<TGradientType, 6> ButtonTypes{TGradientType::Linear,    TGradientType::Radial,
                                                            TGradientType::Square,    TGradientType::Bilinear,
                                                            TGradientType::SpiralCCW, TGradientType::ConicalAsym};

  explicit TGradientToolOptionsFrame(TContainer& container, QWidget* parent = nullptr);
  ~TGradientToolOptionsFrame() override;

  TOVTPresetComboBox* GradientBox() const { return FGradientBox; }
  TSpeedButtonGroup& TypeButtons() const { return *FTypeButtons; }
  TOVTComboTrackBar* OpacityEdit() const { return FOpacityEdit; }
  TOVTCheckBox* ReverseBox() const { return FReverseBox; }
  TOVTCheckBox* InteractiveBox() const { return FInteractiveBox; }
  QWidget* EditLayout() const { return FEditLayout; }
  TOVTPopupMenu* ToolPopupMenu() const { return FToolPopupMenu; }
  // True while the opacity edit's slider is open.
  bool OpacityDropDownOpen() const { return FOpacityDropDown; }

  // Reads the active gradient's type and the tool's settings into the controls.
  void UpdateControls();

protected:
  void hideEvent(QHideEvent* event) override;

private:
  void ShowType();
  void WriteType(int button);
  void WriteOpacity();
  void OpacityDropDownClosed();
  void Redraw();
  void SetEditing(bool editing);
  // Whether a guarded message may be acted on now; while the slider is open it is kept for
  // one refresh when the slider closes.
  bool Listening();
  void MessageListener(const TMessageBase& message);
  QString _(const QString& text) const;

  TMessageSubscriptions FMessageSubscriptions;
  TPreviewSettings FPresetPreviewSettings = TPreviewSettings::Default();
  bool FOpacityDropDown = false;
  bool FRefreshPending = false;
  std::shared_ptr<IMessenger> FMessenger;
  std::shared_ptr<TToolLookup> FToolsHelper;
  std::shared_ptr<IGradientLibrary> FGradientLibrary;
  std::shared_ptr<IColors> FColors;
  std::shared_ptr<IApplyCancelFrameFactory> FApplyCancelFrameFactory;
  std::shared_ptr<ILocalization> FLocalization;
  TOVTPresetComboBox* FGradientBox = nullptr;
  std::unique_ptr<TSpeedButtonGroup> FTypeButtons;
  TOVTComboTrackBar* FOpacityEdit = nullptr;
  TOVTCheckBox* FReverseBox = nullptr;
  TOVTCheckBox* FInteractiveBox = nullptr;
  QWidget* FEditLayout = nullptr;
  TOVTPopupMenu* FToolPopupMenu = nullptr;
  QAction* FMenuToolApply = nullptr;
  QAction* FMenuToolCancel = nullptr;
};
