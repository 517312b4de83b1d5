/*
 * Fills a list with the tools for which IsToolShortcutSupported holds and remembers the one
 * picked. FTools grows in step with the list, so a row number is also an index into FTools, and
 * the row-change handler turns it into FSelectedTool, which GetValue returns.
 */
#include "ui/palettes/custom/AddCustomPaletteFormUnit.ToolSelectorFrame.h"

#include "core/Velmira.KeyboardShortcuts.IdHelper.h"
#include "core/Velmira.ToolNames.h"
#include "core/contracts/Velmira.Interfaces.KeyboardShortcutsEditorHelper.h"
#include "ui/controls/OVT.FMX.ListBox.h"
#include "ui/palettes/custom/CustomFrameUnit.Command.SelectTool.h"

#include <QVBoxLayout>

TToolSelectorFrame::TToolSelectorFrame(std::shared_ptr<ITools> tools,
                                       std::shared_ptr<IKeyboardShortcutsEditorHelper> toolHelper,
                                       const TOVTImageList& images, QWidget* parent)
    : QWidget(parent) {
  setObjectName(QStringLiteral("ToolSelectorFrame"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  FPresetView = new TOVTListBox(this);
  FPresetView->setObjectName(QStringLiteral("PresetView"));
  FPresetView->setIconSize(QSize(16, 16));
  layout->addWidget(FPresetView);
  // The loop needs the enumerators to run without gaps from 0 to Stamp; a tool placed after Stamp
  // would not be listed.
  for (int i = 0; i <= int(TToolName::Stamp); ++i) {
    const TToolName tool = TToolName(i);
    if (!IsToolShortcutSupported(tool))
      continue;
    FTools.push_back(tool);
    auto* item = new QListWidgetItem(images.Icon(TSelectToolCommand::ToolImageIndex(tool)),
                                     toolHelper ? toolHelper->GetToolName(tool) : ToolNameToString(tool), FPresetView);
    item->setSizeHint(QSize(0, 30));
  }
  if (tools)
    if (const std::shared_ptr<ITool> active = tools->GetActive())
      FSelectedTool = active->Name();
  connect(FPresetView, &QListWidget::currentRowChanged, this, [this](int row) {
    FSelectedTool = row >= 0 && size_t(row) < FTools.size() ? FTools[size_t(row)] : TToolName::Unknown;
  });
  // A listed active tool gets its row through the handler connected above. For an unlisted one no
  // row is set, and FSelectedTool keeps its name until the current row changes.
  const auto found = std::find(FTools.begin(), FTools.end(), FSelectedTool);
  if (found != FTools.end()) {
    FPresetView->setCurrentRow(int(found - FTools.begin()));
    FPresetView->scrollToItem(FPresetView->currentItem());
  }
}
