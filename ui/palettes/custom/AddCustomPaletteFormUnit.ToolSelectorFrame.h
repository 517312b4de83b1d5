#pragma once
// The tools that take a shortcut, as a list with their icons and names to pick a tool command
// from; the active tool is selected at first.

#include "core/contracts/Velmira.Interfaces.Tools.h"
#include "ui/controls/OVT.FMX.ImageList.h"

#include <QWidget>

#include <memory>
#include <vector>

class IKeyboardShortcutsEditorHelper;
class ITools;
class TOVTListBox;

class TToolSelectorFrame : public QWidget {
  Q_OBJECT

public:
  TToolSelectorFrame(std::shared_ptr<ITools> tools, std::shared_ptr<IKeyboardShortcutsEditorHelper> toolHelper,
                     const TOVTImageList& images, QWidget* parent = nullptr);

  TToolName GetValue() const { return FSelectedTool; }
  TOVTListBox* PresetView() const { return FPresetView; }
  // The listed tools, in the enumeration's order.
  const std::vector<TToolName>& Tools() const { return FTools; }

private:
  TOVTListBox* FPresetView = nullptr;
  std::vector<TToolName> FTools;
  TToolName FSelectedTool = TToolName::Unknown;
};
