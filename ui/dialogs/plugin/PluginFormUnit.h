#pragma once
// The window of a plug-in's dialog: a modal dialog without title-bar buttons whose controls sit
// at fixed positions on its Layout. Enter ends it with OK, Escape with Cancel; keys and mouse
// events reach the plug-in's handlers, each call guarded. With full mouse capture it also
// reports presses and releases outside itself, at (-65535, -65535), half a second after it
// appeared, and while the pointer is outside, the main window's blocking overlay shows the
// outside cursor the plug-in chose. Lives on the main thread.
//
// Enter and Escape end the dialog once they are let go, so that the key handler sees their
// key-up while the dialog still runs (it never sees their key-down). A key-up that never comes,
// because another key is pressed first or the window loses the focus, ends it at once.

#include "plugins/dialogs/Velmira.PluginHost.DlgMgrBlock.Controls.h"

#include <QDialog>
#include <QPointer>
#include <QTimer>

#include <functional>

class TPluginForm;

// Calls a plug-in's handler with the floating-point state masked and restored, logging
// "{TPluginForm} <failure>: <message>" for anything it raises.
void InvokePluginHandler(const char* failure, const std::function<void()>& call);
// Deletes a control's widget without waiting: at once on the main thread, else queued there.
void DeletePluginWidget(const QPointer<QObject>& widget);
// The key code a plug-in's key handler gets for a key event: the program's virtual key code,
// the keypad's keys with codes of their own; 0 for a key that has none.
uint16_t PluginKeyCode(const QKeyEvent& event);
// The program's main window (the shown top-level window named "MainForm"), or null.
QWidget* PluginMainForm();

class TPluginFormWindow : public QDialog {
public:
  // Where the capture looks for the pointer: the buttons held now and its screen position.
  using TButtonsProbe = std::function<Qt::MouseButtons()>;
  using TPositionProbe = std::function<QPoint()>;

  TPluginFormWindow();
  ~TPluginFormWindow() override;

  // The one window that exists, or null.
  static TPluginFormWindow* Current();

  QWidget* Layout() const { return FLayout; }
  bool IsShowing() const { return FIsShowing; }
  bool InModalLoop() const { return FInModalLoop; }
  // Runs the modal loop; true for OK.
  bool RunModal();
  // Frees the window; one freed from inside its own modal loop ends it first and goes once
  // the loop has returned.
  void ReleaseWindow();

  void SetKeyHandler(TPluginKeyHandler handler) { FKeyHandler = std::move(handler); }
  void SetMouseDownHandler(TPluginMouseHandler handler) { FMouseDownHandler = std::move(handler); }
  void SetMouseMoveHandler(TPluginMouseHandler handler) { FMouseMoveHandler = std::move(handler); }
  void SetMouseUpHandler(TPluginMouseHandler handler) { FMouseUpHandler = std::move(handler); }
  void SetExtendedMouseCapture(bool value);
  bool ExtendedMouseCapture() const { return FExtendedMouseCapture; }
  void SetOutsideCursor(TPluginCursor cursor) { FOutsideCursor = cursor; }
  TPluginCursor OutsideCursor() const { return FOutsideCursor; }
  void SetPointerProbes(TButtonsProbe buttons, TPositionProbe position);
  // One tick of the capture timer.
  void CaptureTick();
  QTimer& CaptureTimer() { return FCaptureTimer; }
  QTimer& CaptureDelay() { return FCaptureDelay; }

protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void done(int result) override;

private:
  void MouseDown(Qt::MouseButton button, int32_t x, int32_t y);
  void MouseUp(Qt::MouseButton button, int32_t x, int32_t y);
  void Key(QKeyEvent* event);
  // Ends the dialog with the result of the Enter or Escape still held, if one is.
  void EndForClosingKey();
  // The main window's blocking overlay shows the outside cursor (true) or the hourglass again.
  void ShowOutsideCursor(bool outside);
  void Mouse(const TPluginMouseHandler& handler, int32_t x, int32_t y);
  bool Alive() const { return isVisible() && !FClosing; }

  QWidget* FLayout;
  QTimer FCaptureTimer;
  QTimer FCaptureDelay;
  bool FIsShowing = false;
  bool FInModalLoop = false;
  bool FClosing = false;
  bool FReleasePending = false;
  bool FButtonPressed = false;
  bool FExtendedMouseCapture = false;
  int FClosingKey = 0;
  int FClosingResult = QDialog::Rejected;
  Qt::MouseButton FButton = Qt::LeftButton;
  TPluginCursor FOutsideCursor = TPluginCursor::Default;
  TPluginKeyHandler FKeyHandler;
  TPluginMouseHandler FMouseDownHandler, FMouseMoveHandler, FMouseUpHandler;
  TButtonsProbe FButtonsProbe;
  TPositionProbe FPositionProbe;
};
