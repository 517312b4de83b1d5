/*
 * Adds a label, a group of four mode buttons and a separator to the caller's row, and returns the
 * group, which the caller then owns.
 */
#include "ui/panels/SelectionToolOptionsFrameUnit.ModeButtons.h"

#include "ui/panels/OptionsFrameUnit.FrameKit.h"

std::unique_ptr<TSpeedButtonGroup> AddSelectionModeButtons(QWidget* frame, TOptionsRow& row,
                                                           const TOVTImageList& images, const QString& label,
                                                           std::function<void(TZTKSelectionAddMode mode)> setMode) {
  row.AddLabel(QStringLiteral("Label1"), label);
  // The button's position becomes the mode, so the list order must match TZTKSelectionAddMode;
  // ModeSubtractBtn, third in the list, gives 2.
  auto buttons = std::make_unique<TSpeedButtonGroup>(
      frame, row, images,
      std::initializer_list<std::pair<const char*, int>>{
          {"ModeNormalBtn", 28}, {"ModeAddBtn", 29}, {"ModeSubtractBtn", 30}, {"ModeCutBtn", 31}},
      [setMode = std::move(setMode)](int index) { setMode(TZTKSelectionAddMode(index)); });
  row.AddSeparator(QStringLiteral("Separator1"));
  return buttons;
}
