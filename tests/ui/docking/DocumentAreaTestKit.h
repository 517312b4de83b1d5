#pragma once
// Helpers for the document area's tests: frames that log their events under their titles, a
// scheduler that runs the area's delayed calls when the test says, and a way to let released
// tiles go.

#include "ui/docking/OVT.FMX.DocumentArea.h"
#include "ui/docking/OVT.FMX.DocumentAreaDelay.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QStringList>

#include <chrono>
#include <memory>
#include <utility>
#include <vector>

// A frame titled Title that writes "activate T", "deactivate T", "close T" into the shared log.
class TLoggingFrame : public TOVTDocumentFrame {
public:
  TLoggingFrame(const QString& title, std::shared_ptr<QStringList> log) : FLog(std::move(log)) {
    OnGetTitle = [title](TOVTDocumentCustomFrame*) { return title; };
    OnActivate = [this, title](QObject*) { FLog->append(QStringLiteral("activate ") + title); };
    OnDeactivate = [this, title](QObject*) { FLog->append(QStringLiteral("deactivate ") + title); };
    OnClose = [this, title](QObject*) { FLog->append(QStringLiteral("close ") + title); };
    OnCloseQuery = [this](TOVTDocumentCustomFrame*, bool& canClose) { canClose = CanClose; };
  }
  bool CanClose = true;

private:
  std::shared_ptr<QStringList> FLog;
};

// Keeps the area's delayed calls until RunAll; calls whose context went are dropped, as the
// timer drops them.
class TManualScheduler {
public:
  TManualScheduler() {
    SetDocumentAreaScheduler([this](std::chrono::milliseconds delay, QObject* context, TOVTDocumentAreaDelayedCall call) {
      FCalls.push_back({delay, context, std::move(call)});
    });
  }
  ~TManualScheduler() { SetDocumentAreaScheduler({}); }
  TManualScheduler(const TManualScheduler&) = delete;
  TManualScheduler& operator=(const TManualScheduler&) = delete;

  std::vector<std::chrono::milliseconds> Delays() const {
    std::vector<std::chrono::milliseconds> delays;
    for (const TCall& call : FCalls)
      delays.push_back(call.Delay);
    return delays;
  }
  // Runs the calls kept so far, oldest first; answers how many of them ran.
  int RunAll() {
    std::vector<TCall> calls = std::exchange(FCalls, {});
    int ran = 0;
    for (TCall& call : calls)
      if (call.Context) {
        call.Call();
        ++ran;
      }
    return ran;
  }

private:
  struct TCall {
    std::chrono::milliseconds Delay;
    QPointer<QObject> Context;
    TOVTDocumentAreaDelayedCall Call;
  };
  std::vector<TCall> FCalls;
};

// Frees the tiles an arrangement change released.
inline void FreeReleasedTiles() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// An area of 1000 × 700 on screen, with frames titled A, B, C ... that log into Log.
class TDocumentAreaFixture {
public:
  TDocumentAreaFixture() {
    Area->resize(1000, 700);
    Area->show();
  }
  ~TDocumentAreaFixture() {
    Area.reset();
    FreeReleasedTiles();
  }
  TLoggingFrame* Add() {
    auto* frame = new TLoggingFrame(QString(QChar(char16_t(u'A' + Frames.size()))), Log);
    Frames.push_back(frame);
    Area->AddFrame(frame);
    return frame;
  }
  void AddFrames(int count) {
    for (int i = 0; i < count; ++i)
      Add();
  }
  TOVTDocumentAreaGroups& Groups() const { return Area->Groups(); }
  // The titles of the frames in each tile's tabs, "AB|C|D".
  QString Tiles() const {
    QStringList tiles;
    for (int32_t g = 0; g < Groups().GroupCount(); ++g) {
      QString titles;
      for (int32_t i = 0; i < Groups().Group(g)->FrameCount(); ++i)
        titles += Groups().Group(g)->GetFrame(i)->Title();
      tiles.append(titles);
    }
    return tiles.join(u'|');
  }
  QString SelectedTitle() const { return Area->SelectedFrame() ? Area->SelectedFrame()->Title() : QString(); }

  std::shared_ptr<QStringList> Log = std::make_shared<QStringList>();
  std::unique_ptr<TOVTDocumentArea> Area = std::make_unique<TOVTDocumentArea>();
  std::vector<QPointer<TLoggingFrame>> Frames;
};
