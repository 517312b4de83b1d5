#pragma once
// The "Custom Palette" dialog: what a new custom palette command does (a brush variant, a
// main-menu entry, a tool, a paper, an image stamp, a captured brush or a gradient, each picked in
// a selector of its own) and, when the caller allows, which custom palette receives it: a new one
// or one of the existing ones.

#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.CustomPalettes.h"
#include "ui/palettes/Velmira.Palettes.FormTexts.h"

#include <QDialog>

#include <map>
#include <vector>

class ICustomPalette;
class IPalettes;
class QLabel;
class QPushButton;
class QVBoxLayout;
class TMenuSelectorFrame;
class TOVTComboBox;
class TOVTGroupBox;
class TToolSelectorFrame;

class TAddCustomPaletteForm : public QDialog {
  Q_OBJECT

public:
  static constexpr int ClientWidth = 586;
  static constexpr int ClientHeight = 477;

  explicit TAddCustomPaletteForm(TContainer& container, QWidget* parent = nullptr);
  ~TAddCustomPaletteForm() override;

  // The actions CommandBox offers, in its order.
  static const std::vector<TCustomPaletteAction>& Actions();

  TCustomPaletteCommand Command() const;
  TCustomPaletteAction Action() const;
  // An action the box does not offer selects its first entry.
  void SetAction(TCustomPaletteAction action);
  // The receiving palette's ID; empty for a new palette.
  QString Target() const;
  void SetTargetEnabled(bool enabled);

  QPushButton* OkBtn = nullptr;
  QPushButton* CancelBtn = nullptr;
  QLabel* Label1 = nullptr;
  TOVTComboBox* CommandBox = nullptr;
  QLabel* Label2 = nullptr;
  TOVTComboBox* TargetBox = nullptr;
  TOVTGroupBox* GroupBox = nullptr;
  TMenuSelectorFrame* MenuSelector() const { return FMenuSelector; }
  TToolSelectorFrame* ToolSelector() const { return FToolSelector; }
  // The selector of the action's entry; none outside the box's actions.
  QWidget* SelectorOf(TCustomPaletteAction action) const;

private:
  void CommandBoxChange();
  // The identifier chosen in the action's preset selector; the empty one without a selector.
  QUuid SelectedPreset(TCustomPaletteAction action) const;

  TPaletteFormTexts _;
  int32_t FUpdateCount = 0;
  std::vector<ICustomPalette*> FCustomPalettes;
  QVBoxLayout* FCommandLayout = nullptr;
  TMenuSelectorFrame* FMenuSelector = nullptr;
  TToolSelectorFrame* FToolSelector = nullptr;
  std::map<TCustomPaletteAction, QWidget*> FSelectorFrames;
};

// Shows the dialog modally on the main thread, the caller waiting.
class TAddCustomPaletteFormAccess : public IAddCustomPaletteForm {
public:
  explicit TAddCustomPaletteFormAccess(TContainer& container) : FContainer(container) {}

  bool Show(TCustomPaletteAction action, QString& target, TCustomPaletteCommand& command) override;
  bool Show(QString& target, TCustomPaletteCommand& command) override;
  bool Show(TCustomPaletteCommand& command) override;

private:
  bool ShowForm(TCustomPaletteAction action, bool targetEnabled, QString& target, TCustomPaletteCommand& command);

  TContainer& FContainer;
};

void RegisterAddCustomPaletteFormTypes();
