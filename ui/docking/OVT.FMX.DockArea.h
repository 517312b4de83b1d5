#pragma once
// The main window's docking manager for the program's palettes and tool bars: it wraps a dock
// frame in a control panel whose limits, allowed areas, dock group and features follow the
// frame's style, and it pictures and rebuilds its tree for the palette layout.

#include "core/base/Core.Exception.h"
#include "ui/controls/OVT.FMX.DockFrame.h"
#include "ui/docking/Velmira.Palettes.DockSite.h"
#include "ui/docking/Velmira.Palettes.Guard.h"
#include "ui/docking/kit/FireDockingPanelManager.h"

class ENotSupportedException : public EVelmiraError {
public:
  using EVelmiraError::EVelmiraError;
};

class TOVTCustomDockArea : public TFireDockPanelManager, public IPaletteDockSite, public IPaletteWindowSource {
  Q_OBJECT

public:
  // Features the area adds to the manager's defaults: no caption strip, tabs always shown on
  // top with their menu button, and a caption for floating panels.
  static constexpr uint32_t AreaFeatures = 0x1E08;
  // A tool bar's fixed width.
  static constexpr float ToolBarWidth = 36;

  explicit TOVTCustomDockArea(QObject* owner = nullptr);

  using TFireDockPanelManager::AddDockPanel;
  // A new control panel for the frame, not placed (closed); none for no frame. Raises
  // ENotSupportedException "Frame with style %s is not supported for docking" for a style
  // other than Palette and ToolBar.
  TFireDockControlPanel* AddDockPanel(TOVTDockFrame* frame);
  // The same panel placed beside or into target with the frame's minimum size.
  TFireDockControlPanel* AddDockPanel(TOVTDockFrame* frame, TFireDockPanelArea area, TFireDockPanelBase* target);
  TFireDockControlPanel* AddDockPanel(TOVTDockFrame* frame, TFireSizeF defaultSize, TFireDockPanelArea area,
                                      TFireDockPanelBase* target);

  // The palette layout's view of the area.
  QStringList ControlPanelIDs() override;
  bool HasCentralPanel() override;
  TPaletteDockValues Capture() override;
  std::unique_ptr<IPaletteDockBuild> BeginBuild() override;

  // The windows of floating panels, for the palettes guard.
  std::vector<QWidget*> FloatingWindows() const override;

private:
  class TBuild;
};

class TOVTDockArea : public TOVTCustomDockArea {
  Q_OBJECT

public:
  using TOVTCustomDockArea::TOVTCustomDockArea;
};
