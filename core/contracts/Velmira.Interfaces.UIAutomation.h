#pragma once
// The program's windows and controls as an outside driver sees them: found by their object
// names (letters compared without regard to case), read, set, clicked, and sent mouse and key
// input. Every member runs on the main thread only.

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

enum class TUIAutomationMouseButton : uint8_t { Left, Right, Middle };
// Move without a button, Drag with the button held.
enum class TUIAutomationMouseAction : uint8_t { Press, Release, Move, Drag };

class IUIAutomation {
public:
  virtual ~IUIAutomation() = default;
  // The names of the open windows, in the order in which they were made.
  virtual QStringList GetWindows() = 0;
  // The names of every object below the window, depth first; empty for an unknown window.
  virtual std::optional<QStringList> GetControls(const QString& window) = 0;
  // The window grabs the mouse; false for an unknown window.
  virtual bool SetTracking(const QString& window) = 0;
  // False when the control is missing or no widget.
  virtual bool Click(const QString& window, const QString& control) = 0;
  // At (x, y) in the window's client coordinates, without modifier keys; false for an
  // unknown window.
  virtual bool SendMouse(const QString& window, TUIAutomationMouseAction action, TUIAutomationMouseButton button,
                         int32_t x, int32_t y) = 0;
  // A press and a release of the program's virtual key code with its character (0 for none).
  virtual bool SendKey(const QString& window, uint16_t key, char16_t character) = 0;
  // False when the control is missing or of a kind without a value.
  virtual bool SetValue(const QString& window, const QString& control, const QString& value) = 0;
  // Empty when the control is missing or of a kind without a value.
  virtual std::optional<QString> GetValue(const QString& window, const QString& control) = 0;
  // The widget's own flags; false when the control is missing or no widget.
  virtual bool GetVisible(const QString& window, const QString& control) = 0;
  virtual bool GetEnabled(const QString& window, const QString& control) = 0;
};
