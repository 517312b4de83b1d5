/*
 * Creates a button and a menu item for each view size and connects both to the same IZoomTool
 * operation, so they act alike. The caller supplies run, which decides how the operation is
 * carried out.
 */
#include "ui/panels/ZoomToolOptionsFrameUnit.ViewSizes.h"

#include "ui/controls/OVT.FMX.Button.h"
#include "ui/panels/OptionsFrameUnit.FrameKit.h"

#include <QAction>
#include <QMenu>

TViewSizeControls AddViewSizeControls(TOptionsRow& row, QMenu* menu, const std::function<QString(const QString&)>& text,
                                      const TZoomToolAction& run) {
  TViewSizeControls controls;
  controls.ActualPixelsBtn = row.AddButton(QStringLiteral("ActualPixelsBtn"), text(QStringLiteral("Actual Pixels")));
  controls.FitOnScreenBtn = row.AddButton(QStringLiteral("FitOnScreenBtn"), text(QStringLiteral("Fit on Screen")));
  controls.PrintSizeBtn = row.AddButton(QStringLiteral("PrintSizeBtn"), text(QStringLiteral("Print Size")));
  controls.MenuToolFitScreen = AddFrameMenuItem(menu, QStringLiteral("MenuToolFitScreen"), text(QStringLiteral("Fit on Screen")));
  controls.MenuToolActualPixels =
      AddFrameMenuItem(menu, QStringLiteral("MenuToolActualPixels"), text(QStringLiteral("Actual Pixels")));
  controls.MenuToolPrintSize = AddFrameMenuItem(menu, QStringLiteral("MenuToolPrintSize"), text(QStringLiteral("Print Size")));
  // Each entry joins a button, its menu item and their operation. A control left out of this table
  // would be shown but do nothing.
  const struct {
    TOVTButton* Button;
    QAction* Item;
    void (IZoomTool::*Operation)();
  } bindings[] = {{controls.ActualPixelsBtn, controls.MenuToolActualPixels, &IZoomTool::ActualPixels},
                  {controls.FitOnScreenBtn, controls.MenuToolFitScreen, &IZoomTool::FitOnScreen},
                  {controls.PrintSizeBtn, controls.MenuToolPrintSize, &IZoomTool::PrintSize}};
  for (const auto& binding : bindings) {
    const auto operation = binding.Operation;
    // Both run and operation are captured by value, because the handlers outlive this function.
    // The sender is also the context object, so the connection ends with it; whatever run itself
    // captures must live as long as the controls.
    QObject::connect(binding.Button, &QAbstractButton::clicked, binding.Button, [run, operation] { run(operation); });
    QObject::connect(binding.Item, &QAction::triggered, binding.Item, [run, operation] { run(operation); });
  }
  return controls;
}
