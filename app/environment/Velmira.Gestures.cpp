/*
 * Keeps a process-wide switch for stylus gestures and follows the main window through two
 * messages. Initialize sets the switch and subscribes, the handler passes each message to the main
 * thread, and Release unsubscribes and clears the switch.
 */
#include "app/environment/Velmira.Gestures.h"

#include "app/environment/Velmira.MainFormLocator.h"
#include "app/environment/Velmira.MainFormMessages.h"
#include "core/Core.MainThread.h"
#include "core/Core.TypesRegistry.h"

#include <atomic>

namespace {

// Atomic and outside the class, so the switch can be read from any thread without a TGestures
// instance.
std::atomic<bool> StylusGesturesOff = false;

} // namespace

bool GlobalDisableStylusGestures() { return StylusGesturesOff.load(); }

TGestures::TGestures(std::shared_ptr<IMessenger> messenger) : FMessenger(std::move(messenger)) {}

// The handler captures this, so the subscriptions must end before the object does.
TGestures::~TGestures() { UnsubscribeMessages(FMessageSubscriptions, *FMessenger); }

void TGestures::Initialize() {
  StylusGesturesOff = true;
  SubscribeMessages(FMessageSubscriptions, *FMessenger,
                    [this](const void*, const TMessageBase& message) {
                      // FHandle and FDisabled have no lock; handing the work to the main thread
                      // keeps their changes there.
                      if (dynamic_cast<const TMainFormInitializedMessage*>(&message))
                        TMainThread::Synchronize([this] { MainFormInitialized(); });
                      else if (dynamic_cast<const TMainFormReleasingMessage*>(&message))
                        TMainThread::Synchronize([this] { MainFormReleasing(); });
                    },
                    {MessageClassOf<TMainFormInitializedMessage>(), MessageClassOf<TMainFormReleasingMessage>()});
}

void TGestures::Release() {
  UnsubscribeMessages(FMessageSubscriptions, *FMessenger);
  FMessageSubscriptions.clear();
  StylusGesturesOff = false;
}

void TGestures::MainFormInitialized() {
  QWidget* mainForm = FindMainForm();
  // A repeated message changes nothing while a window is already being followed.
  if (!mainForm || FDisabled)
    return;
  // FHandle is a QPointer, so it turns null by itself if the window is destroyed.
  FHandle = mainForm;
  FDisabled = true;
}

void TGestures::MainFormReleasing() {
  if (FHandle && FDisabled)
    FDisabled = false;
  FHandle = nullptr;
}

void RegisterGesturesTypes() { TTypesRegistry::Add<IGestures, TGestures>().AsSingleton(); }
