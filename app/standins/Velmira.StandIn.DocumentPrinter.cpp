/*
 * Registers the printer that declines every request as the shared IDocumentPrinter.
 */
#include "app/standins/Velmira.StandIn.DocumentPrinter.h"

#include "core/Core.TypesRegistry.h"

void RegisterStandInDocumentPrinterTypes() {
  TTypesRegistry::Add<IDocumentPrinter, StandIn::TStandInDocumentPrinter>().AsSingleton();
}
