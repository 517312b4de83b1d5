#pragma once
// The short waits of the document area (the delayed close of a tab, the release of a tab bar's
// lock): a call run once on the main thread after a delay, dropped when its context object is
// gone by then. Tests put a scheduler of their own in place and run the calls when they choose.

#include <QObject>

#include <chrono>
#include <functional>

using TOVTDocumentAreaDelayedCall = std::function<void()>;
using TOVTDocumentAreaScheduler =
    std::function<void(std::chrono::milliseconds delay, QObject* context, TOVTDocumentAreaDelayedCall call)>;

// The user first sees the document that closes, then its close query.
inline constexpr std::chrono::milliseconds DocumentAreaCloseDelay{75};
// A tab bar's lock outlives its release a little, so a click meant for the lock does not land
// on a tab.
inline constexpr std::chrono::milliseconds DocumentAreaUnlockDelay{500};

// Runs call on the main thread after delay unless context is destroyed first.
void ScheduleDocumentAreaCall(std::chrono::milliseconds delay, QObject* context, TOVTDocumentAreaDelayedCall call);
// Replaces the scheduler; an empty one restores the main thread's single-shot timer.
void SetDocumentAreaScheduler(TOVTDocumentAreaScheduler scheduler);
