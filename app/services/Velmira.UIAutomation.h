#pragma once
// The program's windows as an outside driver reaches them: the forms registry's windows by
// name, their objects by a depth-first walk of their children (Qt's own "qt_" objects left
// out, their children kept), and input as the user would give it.

#include "core/contracts/Velmira.Interfaces.UIAutomation.h"

#include <QPointer>

class QObject;
class QWidget;

class TUIAutomation : public IUIAutomation {
public:
  QStringList GetWindows() override;
  std::optional<QStringList> GetControls(const QString& window) override;
  bool SetTracking(const QString& window) override;
  bool Click(const QString& window, const QString& control) override;
  bool SendMouse(const QString& window, TUIAutomationMouseAction action, TUIAutomationMouseButton button, int32_t x,
                 int32_t y) override;
  bool SendKey(const QString& window, uint16_t key, char16_t character) override;
  bool SetValue(const QString& window, const QString& control, const QString& value) override;
  std::optional<QString> GetValue(const QString& window, const QString& control) override;
  bool GetVisible(const QString& window, const QString& control) override;
  bool GetEnabled(const QString& window, const QString& control) override;

  // The first registered window of that name, or null.
  static QWidget* FindWindow(const QString& name);
  // The first object of that name below root, each compared before its children, or null.
  static QObject* FindControl(QObject* root, const QString& name);

private:
  // The widget that took the last press, which receives the drag and the release.
  QPointer<QWidget> FPressed;
};

void RegisterUIAutomationTypes();
