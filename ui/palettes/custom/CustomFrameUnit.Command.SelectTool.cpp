/*
 * Turns a palette value into a tool button: the value gives the tool, the tool gives the icon and
 * tooltip, and a click passes the tool to ITools. The icon is chosen once in CreateControl, while
 * sizes and tooltip are set in UpdateControl, which runs again on a size change.
 */
#include "ui/palettes/custom/CustomFrameUnit.Command.SelectTool.h"

#include "core/Velmira.CustomPaletteCommands.h"
#include "core/contracts/Velmira.Interfaces.KeyboardShortcutsEditorHelper.h"
#include "ui/controls/OVT.FMX.Button.h"

#include <array>

TSelectToolCommand::TSelectToolCommand(std::shared_ptr<ITools> tools,
                                       std::shared_ptr<IKeyboardShortcutsEditorHelper> toolHelper, TOVTImageList images)
    : FTools(std::move(tools)), FToolHelper(std::move(toolHelper)), FImages(std::move(images)) {}

TSelectToolCommand::~TSelectToolCommand() = default;

TToolName TSelectToolCommand::Tool() const { return CustomPaletteToolOf(Value()); }

int TSelectToolCommand::ToolImageIndex(TToolName tool) {
  // In the order of TToolName.
  static constexpr std::array<int, 21> Indexes = {0, 15, 14, 0, 0, 12, 16, 1, 2, 3, 4,
                                                  5, 13, 6,  9, 8, 7, 0,  0, 10, 11};
  // A tool past the end of the table gets image 0 instead of an out-of-range read: value 5 gives
  // 12, value 21 gives 0.
  const size_t index = size_t(tool);
  return index < Indexes.size() ? Indexes[index] : 0;
}

QString TSelectToolCommand::GetCaption() const { return FToolHelper ? FToolHelper->GetToolName(Tool()) : QString(); }

QWidget* TSelectToolCommand::CreateControl() {
  FButton = new TOVTButton();
  FButton->setObjectName(QStringLiteral("SelectToolCommand"));
  FButton->setContentsMargins(0, 1, 0, 1);
  FButton->setIcon(FImages.Icon(ToolImageIndex(Tool())));
  FButton->setProperty("imageIndex", ToolImageIndex(Tool()));
  QObject::connect(FButton, &QAbstractButton::clicked, FButton, [this] {
    if (FTools)
      FTools->SetActive(Tool());
  });
  UpdateControl();
  return FButton;
}

void TSelectToolCommand::UpdateControl() {
  if (!FButton)
    return;
  // Big gives a 36x34 button with a 26x26 icon, Default a 26x24 button with a 16x16 icon.
  const int side = Size() == TCommandControlSize::Big ? 34 : 24;
  FButton->setFixedSize(side + 2, side);
  FButton->setIconSize(QSize(side - 8, side - 8));
  FButton->setToolTip(GetCaption());
}
