/*
 * Joins the crop tool's parts: the base keeps the services and the pending edit, the event handler
 * drives it, and the settings held here shape the drag and the overlay. Initialize must run before
 * events can be routed.
 */
#include "tools/crop/Velmira.Tools.Crop.h"

#include "tools/Velmira.Tools.Base.Helper.h"
#include "tools/Velmira.Tools.h"
#include "tools/crop/Velmira.Tools.Crop.EventsExecutor.h"
#include "tools/crop/Velmira.Tools.Crop.EventsItem.h"

#include <utility>

TCropTool::TCropTool(std::shared_ptr<IDocuments> documents, std::shared_ptr<IMessenger> messenger,
                     std::shared_ptr<ILocalization> localization, std::shared_ptr<IUserInteraction> userInteraction,
                     std::shared_ptr<IQuickInfo> quickInfo, std::shared_ptr<IPreferences> preferences,
                     std::shared_ptr<ICommandFactory> commandFactory, std::shared_ptr<ICheck> check,
                     std::shared_ptr<IProgress> progress, std::shared_ptr<IColors> colors)
    : TCropToolBase(std::move(documents), std::move(messenger), std::move(preferences), std::move(localization),
                    std::move(userInteraction), std::move(quickInfo), std::move(colors), std::move(commandFactory),
                    std::move(check), std::move(progress)) {}

TCropTool::~TCropTool() = default;

void TCropTool::Initialize() {
  TCropToolBase::Initialize();
  // The handler keeps a reference to this tool, so it must not outlive it.
  SetHandleEditEventHandler(std::make_unique<TCropToolEventHandler>(*this));
}

TToolOptions TCropTool::GetOptions() const {
  // Starts from TBaseTool directly, so options set by a class in between would not be included.
  TToolOptions options = TBaseTool::GetOptions();
  options.Exclude(TToolOption::SupportsRotateView);
  options.Include(TToolOption::SupportsDragWhileInUse);
  options.Include(TToolOption::SupportsZoomWhileInUse);
  return options;
}

bool TCropTool::LoadSession(const TSessionValues& values) {
  // Values go straight into the live settings, so those read before a failure stay changed.
  return SessionStep([&] { FSettings.LoadFromSession(values); });
}

bool TCropTool::SaveSession(TSessionValues& values) {
  return SessionStep([&] { FSettings.SaveToSession(values); });
}

void TCropTool::Reset() {
  // Restored before the base resets, so that listeners to its message read the defaults.
  FSettings = TCropToolSettings();
  TBaseTool::Reset();
}

void TCropTool::SendStateChanged(bool editing) {
  FMessenger->SendMessage(this, std::make_unique<TCropToolStateChangedMessage>(editing));
}

void RegisterCropToolTypes() {
  RegisterTool<TCropTool, ICropTool>(QStringLiteral("TCropTool"));
  // The item and its executor are registered with the tool, so that recorded crops can be
  // replayed.
  RegisterCropToolEventsItem();
  RegisterCropToolEventsExecutorTypes();
}
