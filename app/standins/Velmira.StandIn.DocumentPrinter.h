#pragma once
// Stand-in for printing until it is built: there is no printer, so nothing can be printed and
// every printing dialog answers as cancelled.

#include "core/contracts/Velmira.Interfaces.DocumentPrinter.h"

namespace StandIn {

class TStandInDocumentPrinter : public IDocumentPrinter {
public:
  bool CanPrint() override { return false; }
  void ShowPrintSetupDialog() override {}
  bool ShowPrintDialog() override { return false; }
  bool ShowPrintPreview(TDocumentData&) override { return false; }
};

} // namespace StandIn

void RegisterStandInDocumentPrinterTypes();
