#pragma once
// A stand-in of the document frame for tests: a widget with the real rotating viewer over a
// new document, which hands the viewer's pointer events, its own key events, document updates
// and its closing to the tools through the event helper, in the order the frames use it.

#include "core/contracts/Velmira.Interfaces.Messenger.h"
#include "core/contracts/Velmira.Interfaces.Tools.h"
#include "tests/support/Velmira.StandIn.Documents.h"

#include <QString>
#include <QWidget>

#include <memory>

class TDocumentData;
class TToolsEventHelper;
class TZTKCustomImageRotatingViewer;

class TStandInDocumentFrame : public QWidget {
public:
  // Opens a width x height document under id in documents (the active one when it is the first).
  TStandInDocumentFrame(int32_t id, int32_t width, int32_t height, TToolsEventHelper& helper, ITools& tools,
                        TStandInDocuments& documents, IMessenger& messenger);
  ~TStandInDocumentFrame() override;

  TZTKCustomImageRotatingViewer& Viewer() { return *FViewer; }
  TStandInDocument& Document() { return *FDocument; }
  // Asks the active tool whether the document may close; tells the user when it may not.
  bool QueryClose();

  // The last text shown to the user.
  QString LastMessage;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;

private:
  void Press(const TToolMouseEventData& pointer);
  void Move(const TToolMouseEventData& pointer);
  void Release(const TToolMouseEventData& pointer);
  std::shared_ptr<IToolMouseEvents> ActiveMouseEvents() const;
  void SetViewerCursor(const std::shared_ptr<IToolMouseEvents>& tool, const TToolMouseEventData& data);

  TToolsEventHelper& FHelper;
  ITools& FTools;
  TStandInDocuments& FDocuments;
  IMessenger& FMessenger;
  std::unique_ptr<TDocumentData> FData;
  TZTKCustomImageRotatingViewer* FViewer;
  std::shared_ptr<TStandInDocument> FDocument;
  // The tool that took the press, until the release.
  std::shared_ptr<IToolMouseEvents> FPressedTool;
  TToolMouseEventSource FSource = TToolMouseEventSource::Mouse;
  int32_t FUpdatedSubscription = 0;
};
