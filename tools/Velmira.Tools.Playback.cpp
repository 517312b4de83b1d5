/*
 * Hands a recording to the events player, turns the player's progress messages into a percentage
 * and announces the end of playback with a message of its own. Activated and Deactivated belong in
 * pairs: the second lifts the blocks of the first and uses FApplicationWasBlocked to put back the
 * application block it found. Without a messenger playback still runs, but progress stays at 0 and
 * no end is announced.
 */
#include "tools/Velmira.Tools.Playback.h"

#include "core/Core.TypesRegistry.h"
#include "document/Core.DocumentData.h"
#include "engine/base/ZTK.Rounding.h"
#include "files/events/Core.Events.h"

TPlaybackTool::TPlaybackTool(std::shared_ptr<IDocuments> documents, std::shared_ptr<IMessenger> messenger,
                             std::shared_ptr<IPreferences> preferences,
                             std::shared_ptr<IUserInteraction> userInteraction,
                             std::shared_ptr<IEventsPlayer> eventsPlayer)
    : TBaseTool(std::move(documents), std::move(messenger), std::move(preferences)),
      FUserInteraction(std::move(userInteraction)), FEventsPlayer(std::move(eventsPlayer)) {}

TPlaybackTool::~TPlaybackTool() {
  // The subscribed lambda holds a bare this, so the subscription has to end before the object
  // does.
  if (FProgressSubscription != 0 && FMessenger)
    FMessenger->Unsubscribe(MessageClassOf<TEventsPlayerProgressMessage>(), FProgressSubscription, true);
}

void TPlaybackTool::Initialize() {
  // An ID of 0 means not subscribed; a repeated call keeps the one subscription.
  if (FProgressSubscription != 0 || !FMessenger)
    return;
  FProgressSubscription = FMessenger->SubscribeToMessage(
      MessageClassOf<TEventsPlayerProgressMessage>(), [this](const void*, const TMessageBase& message) {
        const auto& progress = static_cast<const TEventsPlayerProgressMessage&>(message);
        // ValueA 200 and ValueB 50 give 25 percent. With a ValueA of 0 there is nothing to divide
        // by, and the last percentage stays.
        if (progress.ValueA() > 0)
          FProgress = RoundToInt32(double(progress.ValueB()) / progress.ValueA() * 100);
      });
}

void TPlaybackTool::Activated() {
  FApplicationWasBlocked = FUserInteraction->IsBlocked(TInteraction::Application);
  FUserInteraction->Block(BlockedInteractions, MakeBlockExceptions(QStringLiteral("Palette.Options")));
  // The playback controls sit in the options palette, which must stay usable.
  if (FApplicationWasBlocked)
    FUserInteraction->Unblock({TInteraction::Application});
}

void TPlaybackTool::Deactivated() {
  FProgress = 0;
  FDocumentCount = 0;
  // Put back before the other blocks are lifted, so the application is not open in between.
  if (FApplicationWasBlocked)
    FUserInteraction->Block({TInteraction::Application});
  FUserInteraction->Unblock(BlockedInteractions);
}

void TPlaybackTool::DocumentClose(int32_t, bool& canClose) {
  canClose = FEventsPlayer->GetStatus() != TEventsPlayerStatus::Playing;
}

int32_t TPlaybackTool::OpenDocuments() const { return FDocuments ? int32_t(FDocuments->GetAll().size()) : 0; }

void TPlaybackTool::Play(TEvents* events, int32_t historyCount) {
  FProgress = 0;
  // Counted before playing, so that a higher count afterwards shows a new document: 2 before and 3
  // after can protect the active one, 2 and 2 cannot.
  FDocumentCount = OpenDocuments();
  FEventsPlayer->Play(events, historyCount);
  const TEventsPlayerStatus status = FEventsPlayer->GetStatus();
  // A protected recording may not yield a document that can be saved; one played into an
  // existing document leaves that document alone.
  if (events && status != TEventsPlayerStatus::Error && events->Protection().Enabled() &&
      OpenDocuments() > FDocumentCount)
    if (const std::shared_ptr<IDocument> active = FDocuments->GetActive(); active && active->Data())
      active->Data()->Events().Protection().ProtectFull();
  // Sent after the protection is applied, and on an error too, which the status then tells.
  if (FMessenger)
    FMessenger->SendMessage(this, TPlaybackToolFinishedMessage(status, FEventsPlayer->GetStatistics()));
}

void RegisterPlaybackToolTypes() {
  TTypesRegistry::Add<ITool, TPlaybackTool>(QStringLiteral("TPlaybackTool")).AsSingleton();
}
