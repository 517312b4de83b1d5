#pragma once
// The base of every frame the document area shows in a tab. It adds nothing visible: it gives
// the frame the events through which the area asks for the tab title, tells the frame it
// became or stopped being the active document, asks whether it may close and tells it that it
// closes. The frame itself decides nothing about documents.

#include <QString>
#include <QWidget>

#include <functional>

class TOVTDocumentCustomFrame;

using TOVTDocumentFrameNotifyEvent = std::function<void(QObject* sender)>;
using TOVTDocumentFrameGetTitleEvent = std::function<QString(TOVTDocumentCustomFrame* sender)>;
using TOVTDocumentFrameCloseQueryEvent = std::function<void(TOVTDocumentCustomFrame* sender, bool& canClose)>;

class TOVTDocumentCustomFrame : public QWidget {
  Q_OBJECT

public:
  // onCreate runs at the end of construction; an exception it raises leaves the constructor.
  explicit TOVTDocumentCustomFrame(QWidget* parent = nullptr, TOVTDocumentFrameNotifyEvent onCreate = {});
  // Runs OnDestroy first; an exception it raises goes to the framework's exception hook.
  ~TOVTDocumentCustomFrame() override;

  // The document area frees the frame when it removes it.
  bool FreeOnRemove() const { return FFreeOnRemove; }
  void SetFreeOnRemove(bool value) { FFreeOnRemove = value; }

  // The handler's title; without one the translated "???".
  QString GetTitle();
  QString Title() { return GetTitle(); }
  void Activated();
  void Deactivated();
  // True unless the close-query handler vetoes.
  bool CloseQuery();

  TOVTDocumentFrameNotifyEvent OnDestroy;
  // After every change of parent, also to none.
  TOVTDocumentFrameNotifyEvent OnSetParent;
  TOVTDocumentFrameNotifyEvent OnActivate;
  TOVTDocumentFrameNotifyEvent OnDeactivate;
  TOVTDocumentFrameGetTitleEvent OnGetTitle;
  // Fired by the document area just before the frame's tab goes; the sender is the tab group.
  TOVTDocumentFrameNotifyEvent OnClose;
  TOVTDocumentFrameCloseQueryEvent OnCloseQuery;

protected:
  bool event(QEvent* event) override;

private:
  bool FFreeOnRemove = true;
};

// The form the main window's document frame derives from.
class TOVTDocumentFrame : public TOVTDocumentCustomFrame {
  Q_OBJECT

public:
  using TOVTDocumentCustomFrame::TOVTDocumentCustomFrame;
};
