#pragma once
// The hooks every framework control shares: translation of captions, the context menus of
// edit fields, and the report of exceptions a control caught while styling or painting.

#include <QString>

#include <exception>
#include <functional>

class QMenu;

using TTranslateHook = std::function<QString(const QString& text)>;
using TCreatePopupMenuHook = std::function<void(QMenu* menu)>;
using TExceptionHook = std::function<void(const QString& className, const std::exception& error)>;

// Unset (empty) until the application sets them.
void SetTranslateHook(TTranslateHook hook);
void SetCreatePopupMenuHook(TCreatePopupMenuHook hook);
void SetExceptionHook(TExceptionHook hook);
bool HasCreatePopupMenuHook();
// Calls the context-menu hook when it is set; answers whether it was.
bool InvokeCreatePopupMenuHook(QMenu* menu);

// Installs a translator that asks FrameworkTranslate, and the edit fields' context-menu
// filter, once per application; later calls do nothing. Needs a QApplication.
void InstallFrameworkHooks();
// The translate hook's answer for text, or text itself when no hook is set.
QString FrameworkTranslate(const QString& text);
// Passes error to the exception hook when it is set; never throws.
void HandleFrameworkException(const QString& className, const std::exception& error);

// Runs work and reports an exception derived from std::exception with the control's class
// name, so that nothing leaves a Qt event handler. Answers whether work completed.
template <class TWork>
bool GuardFrameworkCall(const char* className, TWork&& work) {
  try {
    work();
    return true;
  } catch (const std::exception& error) {
    HandleFrameworkException(QString::fromLatin1(className), error);
    return false;
  }
}
