/*
 * Hands out the image list for a palette by looking up the application's SharedResources object at
 * each call; nothing is cached, so lists become available as soon as that object exists.
 */
#include "ui/mainwindow/MainformUnit.PaletteImages.h"

#include "core/Core.TypesRegistry.h"
#include "ui/mainwindow/SharedResourcesUnit.h"

#include <QCoreApplication>

TOVTImageList TSharedPaletteImages::Get(TPaletteImages list) {
  QObject* application = QCoreApplication::instance();
  // Only direct children of the application are searched; an object of another type under this
  // name fails the cast and counts as absent.
  auto* resources = application ? dynamic_cast<TSharedResources*>(application->findChild<QObject*>(
                                      QStringLiteral("SharedResources"), Qt::FindDirectChildrenOnly))
                                : nullptr;
  if (resources == nullptr)
    return {};
  switch (list) {
  case TPaletteImages::Buttons:
    return resources->ButtonImages().ImageList();
  case TPaletteImages::Tools:
    return resources->ToolImages().ImageList();
  case TPaletteImages::History:
    return resources->HistoryImages().ImageList();
  case TPaletteImages::Expressions:
    return resources->ExpressionImages().ImageList();
  case TPaletteImages::Profiles:
    return resources->ProfileImages().ImageList();
  case TPaletteImages::EventLog:
    return resources->EventLogImages().ImageList();
  case TPaletteImages::Info:
    return resources->InfoImages().ImageList();
  }
  // Reached only by a value outside the cases above, which gets an empty list.
  return {};
}

void RegisterPaletteImagesTypes() { TTypesRegistry::Add<IPaletteImages, TSharedPaletteImages>().AsSingleton(); }
