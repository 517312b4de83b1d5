#pragma once
// A tool command: the tool's icon on a button that makes the tool active. A value that names no
// tool, or a tool that takes no shortcut, stands for the brush.

#include "ui/controls/OVT.FMX.ImageList.h"
#include "ui/palettes/custom/CustomFrameUnit.Command.h"

#include "core/contracts/Velmira.Interfaces.Tools.h"

class IKeyboardShortcutsEditorHelper;
class ITools;
class TOVTButton;

class TSelectToolCommand : public TCustomFrameCommand {
public:
  // images: the tools' image list, indexed by ToolImageIndex.
  TSelectToolCommand(std::shared_ptr<ITools> tools, std::shared_ptr<IKeyboardShortcutsEditorHelper> toolHelper,
                     TOVTImageList images);
  ~TSelectToolCommand() override;

  TToolName Tool() const;
  // The tool's icon in the tools' image list.
  static int ToolImageIndex(TToolName tool);

protected:
  QString GetCaption() const override;
  QWidget* CreateControl() override;
  void UpdateControl() override;

private:
  TOVTButton* FButton = nullptr;
  std::shared_ptr<ITools> FTools;
  std::shared_ptr<IKeyboardShortcutsEditorHelper> FToolHelper;
  TOVTImageList FImages;
};
