#pragma once
// The magic wand tool's options in the property bar: how a new selection combines with the one
// there, how the colour is sampled, the tolerance, anti-aliasing, contiguous pixels only, and
// all layers or the active one.

#include "core/Core.Container.h"
#include "core/Velmira.MessageSubscriptions.h"
#include "core/contracts/Velmira.Interfaces.MagicWandTool.h"
#include "ui/panels/OptionsFrameUnit.ToolOptionsFrame.h"

#include <QSize>

#include <memory>
#include <optional>

class ILocalization;
class IMessenger;
class TMessageBase;
class TOVTCheckBox;
class TOVTComboBox;
class TOVTComboTrackBar;
class TOVTPopupMenu;
class TSelectionMenu;
class TSpeedButtonGroup;
class TToolLookup;

class TMagicWandToolOptionsFrame : public TToolOptionsFrame {
  Q_OBJECT

public:
  static constexpr QSize FrameSize{760, 30};

  explicit TMagicWandToolOptionsFrame(TContainer& container, QWidget* parent = nullptr);
  ~TMagicWandToolOptionsFrame() override;

  // The box index of a sample size, and the size of an index; none for values the frame does
  // not know.
  static std::optional<int> SampleSizeIndex(TMagicWandToolSampleSize size);
  static std::optional<TMagicWandToolSampleSize> SampleSizeOf(int index);

  TSpeedButtonGroup& ModeButtons() const { return *FModeButtons; }
  TOVTComboBox* SampleSizeBox() const { return FSampleSizeBox; }
  TOVTComboTrackBar* ToleranceEdit() const { return FToleranceEdit; }
  TOVTCheckBox* AntiAliasBox() const { return FAntiAliasBox; }
  TOVTCheckBox* ContiguousBox() const { return FContiguousBox; }
  TOVTCheckBox* AllLayerBox() const { return FAllLayerBox; }
  TOVTPopupMenu* ToolPopupMenu() const;

  void UpdateControls();

private:
  void MessageListener(const TMessageBase& message);
  QString _(const QString& text) const;

  TMessageSubscriptions FMessageSubscriptions;
  std::shared_ptr<IMessenger> FMessenger;
  std::shared_ptr<TToolLookup> FToolsHelper;
  std::shared_ptr<ILocalization> FLocalization;
  std::unique_ptr<TSpeedButtonGroup> FModeButtons;
  std::unique_ptr<TSelectionMenu> FMenu;
  TOVTComboBox* FSampleSizeBox = nullptr;
  TOVTComboTrackBar* FToleranceEdit = nullptr;
  TOVTCheckBox* FAntiAliasBox = nullptr;
  TOVTCheckBox* FContiguousBox = nullptr;
  TOVTCheckBox* FAllLayerBox = nullptr;
};
