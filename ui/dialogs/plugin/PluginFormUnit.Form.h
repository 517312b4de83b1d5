#pragma once
// The plug-in form as the dialog manager sees it: every step runs on the main thread, the
// caller waiting (on the main thread it runs at once). Showing the form while it is shown
// fails.

#include "plugins/dialogs/Velmira.PluginHost.DlgMgrBlock.Controls.h"
#include "ui/dialogs/plugin/PluginFormUnit.h"

#include <QPointer>

class TPluginForm : public IPluginForm {
public:
  // Makes the window, hidden.
  TPluginForm();
  ~TPluginForm() override;

  QObject* AsObject() override;
  void Release() override;
  bool ShowModal() override;
  void Hide() override;
  void Center() override;
  void SetTitle(const QString& value) override;
  void SetLocation(QPoint point) override;
  QPoint GetLocation() override;
  void SetSize(QSize size) override;
  QSize GetSize() override;
  void SetEnabled(bool value) override;
  bool GetEnabled() override;
  void SetPopupMenu(const std::shared_ptr<IPluginPopupMenu>& menu) override;
  void SetKeyHandler(TPluginKeyHandler handler) override;
  void AddControl(const std::shared_ptr<IPluginControl>& control) override;
  void SetColor(uint32_t color) override;
  uint32_t GetColor() override;
  void SetExtendedMouseCapture(bool value) override;
  bool GetExtendedMouseCapture() override;
  void SetMouseDownHandler(TPluginMouseHandler handler) override;
  void SetMouseMoveHandler(TPluginMouseHandler handler) override;
  void SetMouseUpHandler(TPluginMouseHandler handler) override;
  void SetCursor(TPluginCursor cursor) override;
  void SetOutsideCursor(TPluginCursor cursor) override;

  // The window, null once released.
  TPluginFormWindow* Window() const { return FWindow.data(); }

private:
  // Runs work with the window on the main thread; raises once the window is gone.
  template <class TWork>
  void OnWindow(TWork&& work);

  QPointer<TPluginFormWindow> FWindow;
  int32_t FControlCount = 0;
};

// The Qt cursor of a plug-in's cursor code.
Qt::CursorShape PluginCursorShape(TPluginCursor cursor);
