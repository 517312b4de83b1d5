/*
 * Forwards the frame's life-cycle moments to optional handlers; an unset handler falls back to a
 * default or does nothing.
 */
#include "ui/docking/OVT.FMX.DocumentFrame.h"

#include "ui/controls/OVT.FMX.Framework.h"

#include <QEvent>

TOVTDocumentCustomFrame::TOVTDocumentCustomFrame(QWidget* parent, TOVTDocumentFrameNotifyEvent onCreate)
    : QWidget(parent) {
  InstallFrameworkHooks();
  if (onCreate)
    onCreate(this);
}

TOVTDocumentCustomFrame::~TOVTDocumentCustomFrame() {
  // An exception that left a destructor would end the program, so this handler alone runs guarded.
  if (OnDestroy)
    GuardFrameworkCall("TOVTDocumentFrame", [this] { OnDestroy(this); });
}

QString TOVTDocumentCustomFrame::GetTitle() {
  if (OnGetTitle)
    return OnGetTitle(this);
  return FrameworkTranslate(QStringLiteral("???"));
}

void TOVTDocumentCustomFrame::Activated() {
  if (OnActivate)
    OnActivate(this);
}

void TOVTDocumentCustomFrame::Deactivated() {
  if (OnDeactivate)
    OnDeactivate(this);
}

bool TOVTDocumentCustomFrame::CloseQuery() {
  // Starts as true, so a handler that leaves the flag alone agrees to the close.
  bool canClose = true;
  if (OnCloseQuery)
    OnCloseQuery(this, canClose);
  return canClose;
}

bool TOVTDocumentCustomFrame::event(QEvent* event) {
  // QWidget handles the event first, so the handler runs after the base class has finished with
  // it.
  const bool handled = QWidget::event(event);
  if (event->type() == QEvent::ParentChange && OnSetParent)
    OnSetParent(this);
  return handled;
}
