/*
 * Passes block and unblock calls on to the main form. The forwarding methods go through
 * WithMainForm, which looks up the form at the time of the call, so no adapter keeps a pointer
 * that could outlive a window.
 */
#include "ui/mainwindow/MainformUnit.Export.h"

#include "core/Core.TypesRegistry.h"
#include "ui/mainwindow/MainformUnit.Instance.h"

namespace {

// The call runs on the caller's thread and has finished when this returns; without a main form it
// is dropped, not kept for later.
template <class F>
void WithMainForm(F&& call) {
  if (IMainFormInstance* mainForm = CurrentMainForm())
    call(*mainForm);
}

} // namespace

void TMainFormBlockableWindow::BlockMainWindow() {
  WithMainForm([](IMainFormInstance& form) { form.BlockMainWindow(); });
}

void TMainFormBlockableWindow::UnblockMainWindow() {
  WithMainForm([](IMainFormInstance& form) { form.UnblockMainWindow(); });
}

void TMainFormBlockableMainMenu::BlockMainMenu(const TBlockExceptions&) {}

void TMainFormBlockableMainMenu::UnblockMainMenu() {}

void TMainFormBlockableDocumentSwitching::BlockDocumentSwitching() {
  WithMainForm([](IMainFormInstance& form) { form.BlockDocumentSwitching(); });
}

void TMainFormBlockableDocumentSwitching::UnblockDocumentSwitching() {
  WithMainForm([](IMainFormInstance& form) { form.UnblockDocumentSwitching(); });
}

// The exceptions have no effect here: the form is told to block without them.
void TMainFormBlockablePalette::BlockPalette(const TBlockExceptions&) {
  WithMainForm([](IMainFormInstance& form) { form.BlockPalette(); });
}

void TMainFormBlockablePalette::UnblockPalette() {
  WithMainForm([](IMainFormInstance& form) { form.UnblockPalette(); });
}

// One shared instance of each is enough, as the classes have no fields.
void RegisterMainFormExportTypes() {
  TTypesRegistry::Add<IBlockableMainWindow, TMainFormBlockableWindow>(QStringLiteral("TMainFormBlockableWindow"))
      .AsSingleton();
  TTypesRegistry::Add<IBlockableMainMenu, TMainFormBlockableMainMenu>(QStringLiteral("TMainFormBlockableMainMenu"))
      .AsSingleton();
  TTypesRegistry::Add<IBlockableDocumentSwitching, TMainFormBlockableDocumentSwitching>(
      QStringLiteral("TMainFormBlockableDocumentSwitching"))
      .AsSingleton();
  TTypesRegistry::Add<IBlockablePalette, TMainFormBlockablePalette>(QStringLiteral("TMainFormBlockablePalette"))
      .AsSingleton();
}
