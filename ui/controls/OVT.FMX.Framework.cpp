#include "ui/controls/OVT.FMX.Framework.h"

#include "ui/controls/OVT.FMX.TextControlStyle.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTranslator>

namespace {

TTranslateHook& TranslateHookSlot() {
  static TTranslateHook hook;
  return hook;
}

TCreatePopupMenuHook& PopupMenuHookSlot() {
  static TCreatePopupMenuHook hook;
  return hook;
}

TExceptionHook& ExceptionHookSlot() {
  static TExceptionHook hook;
  return hook;
}

// Answers every lookup, so that Qt's own language files are never consulted: captions are
// the program's texts, translated by the program's hook or shown as written.
class TFrameworkTranslator : public QTranslator {
public:
  using QTranslator::QTranslator;

  QString translate(const char*, const char* sourceText, const char*, int) const override {
    return FrameworkTranslate(QString::fromUtf8(sourceText));
  }
  bool isEmpty() const override { return false; }
};

} // namespace

void SetTranslateHook(TTranslateHook hook) { TranslateHookSlot() = std::move(hook); }

void SetCreatePopupMenuHook(TCreatePopupMenuHook hook) { PopupMenuHookSlot() = std::move(hook); }

void SetExceptionHook(TExceptionHook hook) { ExceptionHookSlot() = std::move(hook); }

bool HasCreatePopupMenuHook() { return static_cast<bool>(PopupMenuHookSlot()); }

bool InvokeCreatePopupMenuHook(QMenu* menu) {
  // A copy: the hook may replace itself while it runs.
  const TCreatePopupMenuHook hook = PopupMenuHookSlot();
  if (!hook) {
    return false;
  }
  hook(menu);
  return true;
}

void InstallFrameworkHooks() {
  // Guarded per application object: tests create and destroy several.
  static QPointer<QTranslator> installed;
  QCoreApplication* app = QCoreApplication::instance();
  if (app == nullptr || !installed.isNull()) {
    return;
  }
  installed = new TFrameworkTranslator(app);
  QCoreApplication::installTranslator(installed);
  InstallTextControlStyles();
}

QString FrameworkTranslate(const QString& text) {
  const TTranslateHook& hook = TranslateHookSlot();
  return hook ? hook(text) : text;
}

void HandleFrameworkException(const QString& className, const std::exception& error) {
  const TExceptionHook hook = ExceptionHookSlot();
  if (!hook) {
    return;
  }
  try {
    hook(className, error);
  } catch (...) {
    // The report must not become a second failure inside an event handler.
  }
}
