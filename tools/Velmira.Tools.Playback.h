#pragma once
// The tool that is active while a recording plays: it blocks the menu, the palettes and
// document switching (the options palette with the playback controls stays usable), keeps the
// progress for that palette, refuses closing documents while playing, and protects a document
// that a protected recording created.

#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.PlaybackTool.h"
#include "core/contracts/Velmira.Interfaces.UserInteraction.h"
#include "tools/Velmira.Tools.Base.h"

#include <atomic>
#include <memory>

class TPlaybackTool : public TBaseTool, public IToolEvents, public IToolDocumentEvents, public IPlaybackTool {
public:
  using Inject = TInject<IDocuments, IMessenger, IPreferences, IUserInteraction, IEventsPlayer>;
  TPlaybackTool(std::shared_ptr<IDocuments> documents, std::shared_ptr<IMessenger> messenger,
                std::shared_ptr<IPreferences> preferences, std::shared_ptr<IUserInteraction> userInteraction,
                std::shared_ptr<IEventsPlayer> eventsPlayer);
  ~TPlaybackTool() override;

  TToolName Name() const override { return TToolName::Playback; }
  // Follows the player's progress.
  void Initialize() override;

  void Activated() override;
  void Deactivated() override;

  void DocumentClose(int32_t documentID, bool& canClose) override;
  void DocumentChanged(int32_t, int32_t) override {}
  void DocumentUpdated(int32_t) override {}

  void Play(TEvents* events, int32_t historyCount) override;
  void Pause() override { FEventsPlayer->Pause(); }
  void Resume() override { FEventsPlayer->Resume(); }
  void Cancel() override { FEventsPlayer->Cancel(); }
  int32_t GetProgress() const override { return FProgress; }

  static constexpr TInteractions BlockedInteractions{TInteraction::MainMenu, TInteraction::Palettes,
                                                     TInteraction::DocumentSwitching};

private:
  int32_t OpenDocuments() const;

  std::shared_ptr<IUserInteraction> FUserInteraction;
  std::shared_ptr<IEventsPlayer> FEventsPlayer;
  // Written by the playback thread, read by the options palette on the main thread.
  std::atomic<int32_t> FProgress{0};
  int32_t FDocumentCount = 0;
  bool FApplicationWasBlocked = false;
  int32_t FProgressSubscription = 0;
};

// Registers the playback tool for ITool under "TPlaybackTool", one instance.
void RegisterPlaybackToolTypes();
