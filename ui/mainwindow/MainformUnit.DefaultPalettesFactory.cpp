/*
 * Creates the palette frames by walking FrameOrder and asking the injected class of that name for
 * each one, so the result follows the list and not the order in which the classes were injected. A
 * name without a class is skipped, and a class whose name is not in the list creates nothing.
 */
#include "ui/mainwindow/MainformUnit.DefaultPalettesFactory.h"

#include "core/Core.TypesRegistry.h"
#include "ui/controls/OVT.FMX.DockFrame.h"

const QStringList TDefaultPalettesFactory::FrameOrder{
    QStringLiteral("TButtonsFrame"),  QStringLiteral("TOptionsFrame"),   QStringLiteral("TToolsFrame"),
    QStringLiteral("TBrushFrame"),    QStringLiteral("TNavigatorFrame"), QStringLiteral("TInfoFrame"),
    QStringLiteral("TColorsFrame"),   QStringLiteral("TColorSetFrame"),  QStringLiteral("TLayersFrame"),
    QStringLiteral("THistoryFrame"),  QStringLiteral("TSelectionsFrame"), QStringLiteral("TTextFrame"),
    QStringLiteral("TEventLogFrame"),
};

TDefaultPalettesFactory::TDefaultPalettesFactory(std::vector<std::shared_ptr<IDockFrameClass>> frameClasses)
    : FFrameClasses(std::move(frameClasses)) {}

std::vector<std::unique_ptr<TOVTDockFrame>> TDefaultPalettesFactory::CreateAll() {
  std::vector<std::unique_ptr<TOVTDockFrame>> frames;
  for (const QString& className : FrameOrder) {
    for (const std::shared_ptr<IDockFrameClass>& frameClass : FFrameClasses) {
      if (frameClass->ClassName() == className) {
        frames.push_back(frameClass->Create());
        // The first class with the name wins, so a duplicate gives no second frame.
        break;
      }
    }
  }
  return frames;
}

void RegisterDefaultPalettesFactoryTypes() {
  TTypesRegistry::Add<IDefaultPalettesFactory, TDefaultPalettesFactory>();
}
