#pragma once
// The open documents as the rest of the program sees them: the document frames in the tabs of
// the main window's document area, the selected one being the active document. It makes a
// frame for new document data, finds, activates, refreshes and closes frames, and announces
// through the messenger when the active document changes or a document was refreshed. Every
// operation runs on the main thread (callers elsewhere wait for it); without a main window
// there is no document.

#include "core/Core.Container.h"
#include "core/Velmira.MessageSubscriptions.h"
#include "core/contracts/Velmira.Interfaces.Documents.h"
#include "ui/docking/OVT.FMX.DocumentArea.h"
#include "ui/mainwindow/Velmira.Interfaces.DocumentFrames.h"

#include <memory>

class TMainFormDocuments : public IDocuments {
public:
  using Inject = TInject<IMessenger, IDocumentFrames>;

  TMainFormDocuments(std::shared_ptr<IMessenger> messenger, std::shared_ptr<IDocumentFrames> frames);
  ~TMainFormDocuments() override;

  void Initialize() override;
  std::shared_ptr<IDocument> New(std::unique_ptr<TDocumentData>&& data) override;
  bool Close(int32_t id) override;
  bool CloseAll() override;
  std::shared_ptr<IDocument> GetActive() override;
  std::shared_ptr<IDocument> Get(int32_t id) override;
  std::vector<std::shared_ptr<IDocument>> GetAll() override;
  void SetActive(int32_t id) override;
  void Update(int32_t id) override;

private:
  void SelectedFrameChange(QObject* sender, TOVTDocumentCustomFrame* oldFrame, TOVTDocumentCustomFrame* newFrame);
  // Selects the first frame with newID and announces the change; nothing when none has it.
  void ActivateFrame(int32_t previousID, int32_t newID);
  // Drops a repeated announcement of the same active document; a change to none always goes.
  void NotifyActiveChanged(int32_t previousID, int32_t newID);
  // The frame's document; null, with a warning, for a frame that is not a document frame.
  std::shared_ptr<IDocument> GetDocument(TOVTDocumentCustomFrame* frame);
  int32_t GetFrameID(TOVTDocumentCustomFrame* frame);
  TOVTDocumentCustomFrame* FindFrame(int32_t id);
  void PreferencesChanged();

  int32_t FNotifyActiveID = NoDocumentID;
  bool FEventsIntercepted = false;
  TOVTDocumentAreaOnFrameEventEx FOriginalOnSelectedFrameChange;
  TMessageSubscriptions FMessageSubscriptions;
  std::shared_ptr<IMessenger> FMessenger;
  std::shared_ptr<IDocumentFrames> FFrames;
};

// Registers the service as the one IDocuments.
void RegisterMainFormDocumentsTypes();
