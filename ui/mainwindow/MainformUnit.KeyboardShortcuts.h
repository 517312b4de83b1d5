#pragma once
// The main window's seam to the keyboard shortcuts: keys go to the processor, the menu bar's
// keys come from the helper.

#include "core/Core.Container.h"
#include "ui/mainwindow/MainformUnit.Services.h"
#include "ui/mainwindow/shortcuts/MainformUnit.KeyboardShortcutsHelper.h"
#include "ui/mainwindow/shortcuts/MainformUnit.KeyboardShortcutsProcessor.h"

#include <memory>

class TMainFormKeyboardShortcuts : public IMainFormKeyboardShortcuts {
public:
  using Inject = TInject<IKeyboardShortcutsProcessor, IKeyboardShortcutsHelper>;
  TMainFormKeyboardShortcuts(std::shared_ptr<IKeyboardShortcutsProcessor> processor,
                             std::shared_ptr<IKeyboardShortcutsHelper> helper);

  bool Process(const TToolKeyboardEventData& key) override;
  void UpdateMenu(QMenuBar& menuBar) override;

private:
  std::shared_ptr<IKeyboardShortcutsProcessor> FProcessor;
  std::shared_ptr<IKeyboardShortcutsHelper> FHelper;
};

void RegisterMainFormKeyboardShortcutsTypes();
