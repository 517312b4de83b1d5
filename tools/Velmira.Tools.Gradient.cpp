/*
 * Connects the shared gradient tool base to this tool's settings, event handler and state message.
 * Initialize installs the handler that the later edit calls rely on, so it has to run before an
 * edit is started. Session calls and Reset work on FSettings alone, apart from the base class's
 * own reset.
 */
#include "tools/Velmira.Tools.Gradient.h"

#include "tools/Velmira.Tools.Base.Helper.h"
#include "tools/Velmira.Tools.Gradient.EventsExecutor.h"
#include "tools/Velmira.Tools.Gradient.EventsItem.h"
#include "tools/Velmira.Tools.h"

#include <algorithm>
#include <utility>

TGradientTool::TGradientTool(std::shared_ptr<IDocuments> documents, std::shared_ptr<IMessenger> messenger,
                             std::shared_ptr<IPreferences> preferences, std::shared_ptr<ILocalization> localization,
                             std::shared_ptr<IUserInteraction> userInteraction, std::shared_ptr<IQuickInfo> quickInfo,
                             std::shared_ptr<IColors> colors, std::shared_ptr<ICommandFactory> commandFactory,
                             std::shared_ptr<ICheck> check, std::shared_ptr<IGradientLibrary> gradientLibrary,
                             std::shared_ptr<IProgress> progress)
    : TGradientToolBase(std::move(documents), std::move(messenger), std::move(preferences), std::move(localization),
                        std::move(userInteraction), std::move(quickInfo), std::move(colors),
                        std::move(commandFactory), std::move(check), std::move(gradientLibrary),
                        std::move(progress)) {}

TGradientTool::~TGradientTool() = default;

void TGradientTool::Initialize() {
  TGradientToolBase::Initialize();
  // EventHandler() casts the installed handler to this type without a check, so a handler of
  // another type must not be installed here.
  SetHandleEditEventHandler(std::make_unique<TGradientToolEventHandler>(*this));
}

bool TGradientTool::LoadSession(const TSessionValues& values) {
  // The work runs inside SessionStep, which turns an exception into the result false.
  return SessionStep([&] { FSettings.LoadFromSession(values); });
}

bool TGradientTool::SaveSession(TSessionValues& values) {
  return SessionStep([&] { FSettings.SaveToSession(values); });
}

void TGradientTool::Reset() {
  // The defaults are in place before the base class resets and sends its message, so a listener
  // that reads the settings then sees the new values.
  FSettings = TGradientToolSettings();
  TBaseTool::Reset();
}

// Clamped here because the settings struct checks nothing itself: 250 is stored as 100.
void TGradientTool::SetOpacity(uint8_t value) { FSettings.FOpacity = std::min<uint8_t>(value, 100); }

// Needs the handler from Initialize, as the pointer is used without a test.
bool TGradientTool::CanStartEdit() const { return !EventHandler()->Edit().IsStopping(); }

void TGradientTool::PrepareStartEdit(int32_t documentID) {
  // The base class's preparation runs first; hiding the marching ants is this tool's addition to
  // it.
  THandleEditTool::PrepareStartEdit(documentID);
  SetMarchingAntsEnabled(documentID, false);
}

void TGradientTool::SendStateChanged(bool editing) {
  FMessenger->SendMessage(this, std::make_unique<TGradientToolStateChangedMessage>(editing));
}

void RegisterGradientToolTypes() {
  RegisterTool<TGradientTool, IGradientTool>(QStringLiteral("TGradientTool"));
  RegisterGradientToolEventsItem();
  RegisterGradientToolEventsExecutorTypes();
}
