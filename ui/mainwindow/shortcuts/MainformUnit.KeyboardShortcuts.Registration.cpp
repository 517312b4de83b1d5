/*
 * Gathers the module's separate registration functions into one call, so that start-up code needs
 * to know a single name.
 */
#include "ui/mainwindow/shortcuts/MainformUnit.KeyboardShortcuts.Registration.h"

#include "ui/mainwindow/shortcuts/KeyboardShortcutsEditorFormUnit.Helper.h"
#include "ui/mainwindow/shortcuts/KeyboardShortcutsEditorFormUnit.Html.h"
#include "ui/mainwindow/shortcuts/KeyboardShortcutsEditorFormUnit.Sets.h"
#include "ui/mainwindow/shortcuts/MainformUnit.KeyboardShortcutsHelper.h"
#include "ui/mainwindow/shortcuts/MainformUnit.KeyboardShortcutsProcessor.h"
#include "ui/mainwindow/shortcuts/Velmira.Command.ShowKeyboardShortcutsEditor.h"
#include "ui/mainwindow/shortcuts/Velmira.KeyboardShortcuts.h"

// A new service of this module needs its own line here; without it the types registry has no entry
// for the service's interface.
void RegisterKeyboardShortcutsModuleTypes() {
  RegisterKeyboardShortcutsTypes();
  RegisterKeyboardShortcutsSetsTypes();
  RegisterKeyboardShortcutsHelperTypes();
  RegisterKeyboardShortcutsProcessorTypes();
  RegisterKeyboardShortcutsEditorHelperTypes();
  RegisterKeyboardShortcutsEditorHtmlTypes();
  RegisterShowKeyboardShortcutsEditorCommand();
}
