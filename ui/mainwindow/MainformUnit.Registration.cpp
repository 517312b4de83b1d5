/*
 * Runs the registration functions of the main window's modules one after another, so a single call
 * fills the types registry for the whole window. Nothing is built here by this function itself. A
 * new module of the window needs its header above and its call in the list, or its services cannot
 * be resolved.
 */
#include "ui/mainwindow/MainformUnit.Registration.h"

#include "ui/mainwindow/DocumentFrameUnit.Frames.h"
#include "ui/mainwindow/KeyboardShortcutsEditorFormUnit.Export.h"
#include "ui/mainwindow/MainformUnit.Documents.h"
#include "ui/mainwindow/MainformUnit.Export.h"
#include "ui/mainwindow/MainformUnit.Frames.h"
#include "ui/mainwindow/MainformUnit.KeyboardShortcuts.h"
#include "ui/mainwindow/MainformUnit.Helpers.Registration.h"
#include "ui/mainwindow/MainformUnit.Menus.h"
#include "ui/mainwindow/MainformUnit.Session.h"
#include "ui/mainwindow/Velmira.SharedImages.h"
#include "ui/mainwindow/shortcuts/MainformUnit.KeyboardShortcuts.Registration.h"

void RegisterMainWindowTypes() {
  RegisterMainFormDocumentsTypes();
  RegisterFramesTypes();
  RegisterSharedImagesTypes();
  RegisterMainFormSessionTypes();
  RegisterMainFormExportTypes();
  RegisterMainWindowHelpersTypes();
  RegisterMainFormMenusTypes();
  RegisterDocumentFrameTypes();
  RegisterKeyboardShortcutsModuleTypes();
  RegisterMainFormKeyboardShortcutsTypes();
  RegisterKeyboardShortcutsEditorTypes();
}
