/*
 * Builds the editor form on the main thread, over the current main window, and hands it to FRun.
 * The form is a local of the synchronized call, so each Show starts with a fresh one and destroys
 * it when the runner returns; the runner must not keep a reference to it.
 */
#include "ui/mainwindow/KeyboardShortcutsEditorFormUnit.Export.h"

#include "core/Core.Logging.h"
#include "core/Core.MainThread.h"
#include "core/Core.TypesRegistry.h"
#include "ui/mainwindow/MainformUnit.Instance.h"
#include "ui/mainwindow/shortcuts/KeyboardShortcutsEditorFormUnit.h"

#include <QMainWindow>
#include <QMenuBar>

TKeyboardShortcutsEditor::TKeyboardShortcutsEditor()
    : TKeyboardShortcutsEditor(GlobalContainer(), [](TKeyboardShortcutsEditorForm& form) { return form.exec(); }) {}

TKeyboardShortcutsEditor::TKeyboardShortcutsEditor(TContainer& container, TFormRunner run)
    : FContainer(container), FRun(std::move(run)) {}

void TKeyboardShortcutsEditor::Show() {
  TLog<TKeyboardShortcutsEditor>::Info("Showing");
  TMainThread::Synchronize([this] {
    IMainFormInstance* main = CurrentMainForm();
    QWidget* window = main ? &main->Window() : nullptr;
    // The menu bar is passed only when the main form's window is a QMainWindow; otherwise, or
    // without a main form, it is null.
    auto* mainWindow = qobject_cast<QMainWindow*>(window);
    TKeyboardShortcutsEditorForm form(FContainer, mainWindow ? mainWindow->menuBar() : nullptr, window);
    FRun(form);
  });
}

void RegisterKeyboardShortcutsEditorTypes() {
  TTypesRegistry::Add<IKeyboardShortcutsEditorForm, TKeyboardShortcutsEditor>();
}
