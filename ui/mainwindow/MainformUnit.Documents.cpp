/*
 * Maps document IDs to the frames of the main window's document area and announces changes of the
 * active one. Initialize puts a handler in front of the area's selection event; from there a
 * change passes through ActivateFrame to NotifyActiveChanged, which remembers the last announced
 * ID and sends the message. The area is looked up anew through CurrentMainForm and not kept, as
 * the window may be absent. IDs are resolved by walking the area's frames and asking FFrames for
 * the document of each.
 */
#include "ui/mainwindow/MainformUnit.Documents.h"

#include "core/Core.Logging.h"
#include "core/Core.MainThread.h"
#include "core/Core.TypesRegistry.h"
#include "core/contracts/Velmira.Interfaces.Preferences.h"
#include "document/Core.DocumentData.h"
#include "ui/mainwindow/MainformUnit.Instance.h"

namespace {

using TMainFormDocumentsLog = TLog<TMainFormDocuments>;

TOVTDocumentArea* Area() {
  IMainFormInstance* mainForm = CurrentMainForm();
  return mainForm ? &mainForm->DocumentArea() : nullptr;
}

} // namespace

TMainFormDocuments::TMainFormDocuments(std::shared_ptr<IMessenger> messenger, std::shared_ptr<IDocumentFrames> frames)
    : FMessenger(std::move(messenger)), FFrames(std::move(frames)) {
  SubscribeMessages(FMessageSubscriptions, *FMessenger, [this](const void*, const TMessageBase&) { PreferencesChanged(); },
                    {MessageClassOf<TPreferencesChangedMessage>()});
}

// Both the subscription and the area's event hold a lambda that captures this, so both have to be
// undone here. The saved handler goes back only if one was replaced and an area can still be
// found.
TMainFormDocuments::~TMainFormDocuments() {
  UnsubscribeMessages(FMessageSubscriptions, *FMessenger);
  if (TOVTDocumentArea* area = Area(); area && FEventsIntercepted)
    area->OnSelectedFrameChange = FOriginalOnSelectedFrameChange;
}

void TMainFormDocuments::Initialize() {
  TMainThread::Synchronize([this] {
    TOVTDocumentArea* area = Area();
    // A second call must not save our own handler as the original, or SelectedFrameChange would
    // call itself without end. Without an area the flag stays false, so a later call can still
    // hook in.
    if (FEventsIntercepted || !area)
      return;
    FOriginalOnSelectedFrameChange = area->OnSelectedFrameChange;
    area->OnSelectedFrameChange = [this](QObject* sender, TOVTDocumentCustomFrame* oldFrame,
                                         TOVTDocumentCustomFrame* newFrame) {
      SelectedFrameChange(sender, oldFrame, newFrame);
    };
    FEventsIntercepted = true;
  });
}

void TMainFormDocuments::SelectedFrameChange(QObject* sender, TOVTDocumentCustomFrame* oldFrame,
                                             TOVTDocumentCustomFrame* newFrame) {
  const int32_t oldID = GetFrameID(oldFrame);
  const int32_t newID = GetFrameID(newFrame);
  TMainFormDocumentsLog::Info("Selected document changed: %d->%d", oldID, newID);
  if (newFrame)
    ActivateFrame(oldID, newID);
  else
    NotifyActiveChanged(NoDocumentID, NoDocumentID);
  // The replaced handler still gets each event, after the announcement and with the same
  // arguments.
  if (FOriginalOnSelectedFrameChange)
    FOriginalOnSelectedFrameChange(sender, oldFrame, newFrame);
}

void TMainFormDocuments::ActivateFrame(int32_t previousID, int32_t newID) {
  TOVTDocumentArea* area = Area();
  if (!area)
    return;
  for (int32_t i = 0; i < area->FrameCount(); ++i) {
    TOVTDocumentCustomFrame* frame = area->GetFrame(i);
    if (GetFrameID(frame) != newID)
      continue;
    TMainFormDocumentsLog::Info("Setting document %d active", newID);
    // If SelectFrame raises the selection event, the nested ActivateFrame announces newID first
    // and the call below is dropped as a duplicate. Going from 3 to 7 thus sends one message, not
    // two.
    if (area->SelectedFrame() != frame)
      area->SelectFrame(frame);
    NotifyActiveChanged(previousID, newID);
    return;
  }
}

void TMainFormDocuments::NotifyActiveChanged(int32_t previousID, int32_t newID) {
  if (newID != NoDocumentID) {
    if (newID == FNotifyActiveID) {
      TMainFormDocumentsLog::Info("Ignoring duplicate active changed notification");
      return;
    }
    // Stored before sending, so a listener that activates the same document while the message is
    // being handled does not set off another one.
    FNotifyActiveID = newID;
  }
  FMessenger->SendMessage(this, std::make_unique<TDocumentsActiveChangedMessage>(previousID, newID));
}

std::shared_ptr<IDocument> TMainFormDocuments::GetDocument(TOVTDocumentCustomFrame* frame) {
  // No frame is an ordinary case, such as an area with nothing selected, and gives null without
  // the warning.
  if (!frame)
    return nullptr;
  std::shared_ptr<IDocument> document = FFrames->Document(frame);
  if (!document)
    TMainFormDocumentsLog::Warning("Invalid document frame");
  return document;
}

int32_t TMainFormDocuments::GetFrameID(TOVTDocumentCustomFrame* frame) { return DocumentID(GetDocument(frame)); }

TOVTDocumentCustomFrame* TMainFormDocuments::FindFrame(int32_t id) {
  TOVTDocumentArea* area = Area();
  if (!area || id == NoDocumentID)
    return nullptr;
  for (int32_t i = 0; i < area->FrameCount(); ++i)
    if (GetFrameID(area->GetFrame(i)) == id)
      return area->GetFrame(i);
  return nullptr;
}

std::shared_ptr<IDocument> TMainFormDocuments::New(std::unique_ptr<TDocumentData>&& data) {
  return TMainThread::SynchronizeResult<std::shared_ptr<IDocument>>([&]() -> std::shared_ptr<IDocument> {
    TOVTDocumentArea* area = Area();
    // Without an area nothing is moved out of data, and the caller's pointer still owns it,
    // because it came by rvalue reference.
    if (!area || !data)
      return nullptr;
    TOVTDocumentCustomFrame* frame = FFrames->Create(area, std::move(data));
    area->AddFrame(frame);
    FFrames->InitDocumentViewer(frame);
    area->UpdateTab(frame);
    return FFrames->Document(frame);
  });
}

bool TMainFormDocuments::Close(int32_t id) {
  return TMainThread::SynchronizeResult<bool>([&] {
    TOVTDocumentCustomFrame* frame = FindFrame(id);
    if (!frame)
      return false;
    // FindFrame returns a frame only when there is an area, so the pointer is not null here.
    TOVTDocumentArea* area = Area();
    if (area->SelectedFrame() != frame)
      area->SelectFrame(frame);
    // A false result means the frame was not removed; it is passed on and also ends CloseAll.
    return area->RemoveFrame(frame);
  });
}

bool TMainFormDocuments::CloseAll() {
  return TMainThread::SynchronizeResult<bool>([&] {
    bool result = true;
    // The area and its selection are read again in each round, since closing a frame changes both.
    // The loop ends with true when no frames are left, and with false at the first that does not
    // close: if the second of three refuses, one is gone and two stay.
    while (result) {
      TOVTDocumentArea* area = Area();
      if (!area || area->FrameCount() == 0)
        break;
      TOVTDocumentCustomFrame* selected = area->SelectedFrame();
      if (!selected)
        return false;
      // A frame that is no document frame closes through the area itself.
      const int32_t id = GetFrameID(selected);
      result = id == NoDocumentID ? area->RemoveFrame(selected) : Close(id);
    }
    return result;
  });
}

std::shared_ptr<IDocument> TMainFormDocuments::GetActive() {
  return TMainThread::SynchronizeResult<std::shared_ptr<IDocument>>([this]() -> std::shared_ptr<IDocument> {
    TOVTDocumentArea* area = Area();
    return area ? GetDocument(area->SelectedFrame()) : nullptr;
  });
}

std::shared_ptr<IDocument> TMainFormDocuments::Get(int32_t id) {
  return TMainThread::SynchronizeResult<std::shared_ptr<IDocument>>([&] { return GetDocument(FindFrame(id)); });
}

std::vector<std::shared_ptr<IDocument>> TMainFormDocuments::GetAll() {
  return TMainThread::SynchronizeResult<std::vector<std::shared_ptr<IDocument>>>([this] {
    std::vector<std::shared_ptr<IDocument>> all;
    if (TOVTDocumentArea* area = Area())
      for (int32_t i = 0; i < area->FrameCount(); ++i)
        all.push_back(GetDocument(area->GetFrame(i)));
    return all;
  });
}

void TMainFormDocuments::SetActive(int32_t id) {
  TMainThread::Synchronize([&] {
    const int32_t activeID = DocumentID(GetActive());
    // The previous ID is given only when it differs from the new one. With 4 active, SetActive(9)
    // passes 4 and 9, while SetActive(4) passes NoDocumentID and 4.
    ActivateFrame(activeID != NoDocumentID && activeID != id ? activeID : NoDocumentID, id);
  });
}

void TMainFormDocuments::Update(int32_t id) {
  TMainThread::Synchronize([&] {
    TOVTDocumentCustomFrame* frame = FindFrame(id);
    if (!frame)
      return;
    // The tab is refreshed before listeners hear of the update; an unknown ID sends no message.
    Area()->UpdateTab(frame);
    FMessenger->SendMessage(this, std::make_unique<TDocumentsUpdatedMessage>(id));
  });
}

void TMainFormDocuments::PreferencesChanged() {
  TMainThread::Synchronize([this] {
    TOVTDocumentArea* area = Area();
    if (!area)
      return;
    for (int32_t i = 0; i < area->FrameCount(); ++i) {
      TOVTDocumentCustomFrame* frame = area->GetFrame(i);
      std::shared_ptr<IDocument> document = GetDocument(frame);
      if (!document)
        continue;
      // The style may be among the changes: the viewer takes its colours again.
      FFrames->UpdateDocumentViewer(frame);
      document->Grid(TDocumentGridOption::Update);
      document->Update(WholeDocumentArea, TDocumentUpdateOption::Repaint);
    }
  });
}

void RegisterMainFormDocumentsTypes() { TTypesRegistry::Add<IDocuments, TMainFormDocuments>().AsSingleton(); }
