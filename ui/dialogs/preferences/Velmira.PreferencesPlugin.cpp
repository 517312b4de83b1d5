/*
 * Puts plug-in pages into the preferences window. CreateEntries makes a frame for each matching
 * registry item; when a frame is initialised it finds the dialog manager, registers a form that
 * stands for the page and sends the open selector. While the plug-in builds its page, widgets
 * arrive through the form and are parented to the frame, and the frame's own AddControl takes
 * ownership of controls by id. Finalize sends the last selectors and then gives the controls back
 * before the form.
 */
#include "ui/dialogs/preferences/Velmira.PreferencesPlugin.h"

#include "core/Core.Logging.h"
#include "core/Core.MainThread.h"
#include "core/Core.TypesRegistry.h"
#include "core/contracts/Velmira.Interfaces.PluginHost.h"
#include "plugins/Core.Plugin.Registry.h"
#include "plugins/Core.Plugin.h"
#include "plugins/Velmira.PluginHost.Session.h"
#include "plugins/blocks/Velmira.PluginHost.PreferencesPageBlock.h"
#include "plugins/dialogs/Velmira.PluginHost.DlgMgrBlock.h"

// Name and title become the page's own members, so the item is not referred to after construction.
TPluginPreferencesFrame::TPluginPreferencesFrame(const TPluginRegistryItem& item, TPluginHostResolver host)
    : FName(item.FName), FTitle(EntryOf(item.FEntries, TPluginEntry::MenuItem)), FResolveHost(std::move(host)) {
  setObjectName(QStringLiteral("PluginPreferencesFrame"));
  resize(462, 341);
}

TPluginPreferencesFrame::~TPluginPreferencesFrame() {
  // An exception that left a destructor would end the program, so faults are only logged. After
  // Finalize there is nothing left to release and this does no work.
  try {
    ReleaseControls();
  } catch (const std::exception& e) {
    TLog<TPluginPreferencesFrame>::Error(e, "Failed to release the page's controls");
  } catch (...) {
    TLog<TPluginPreferencesFrame>::Error("Failed to release the page's controls");
  }
}

QString TPluginPreferencesFrame::GetTitle() { return FTitle; }

void TPluginPreferencesFrame::Initialize(IPreferencesHost* host) {
  FHost = host;
  // Calling an empty std::function throws, so a missing resolver is treated like a missing host.
  FPluginHost = FResolveHost ? FResolveHost() : nullptr;
  FDlgMgr = FPluginHost ? std::dynamic_pointer_cast<TPluginDlgMgrBlockFactory>(
                              FPluginHost->GetBlock(typeid(TPluginDlgMgrBlockFactory)))
                        : nullptr;
  if (!FDlgMgr) {
    TLog<TPluginPreferencesFrame>::Error("No dialog manager for the page %s", FName.constData());
    return;
  }
  // Kept past the plug-in call that builds the page, until the page closes.
  FDlgMgrForm = FDlgMgr->Session().AddControl(std::make_shared<TPreferencesPluginForm>(this));
  FDlgMgr->Session().TakeOwnership(FDlgMgrForm);
  // A fault here is logged and not raised: the page stays open with whatever the plug-in managed
  // to build.
  if (const std::exception_ptr failure = Send(PageSelectorOpen)) {
    try {
      std::rethrow_exception(failure);
    } catch (const std::exception& e) {
      TLog<TPluginPreferencesFrame>::Error(e, "The page's plug-in failed to build the page");
    } catch (...) {
      TLog<TPluginPreferencesFrame>::Error("The page's plug-in failed to build the page");
    }
  }
}

void TPluginPreferencesFrame::Finalize(bool apply) {
  // The page closes and lets go of its controls whatever its plug-in does; the first fault is
  // passed on once that is done, for the window to report.
  std::exception_ptr failure = apply ? Send(PageSelectorApply) : nullptr;
  // Sent even when applying failed, so the plug-in still hears that its page closes.
  std::exception_ptr closing = Send(PageSelectorClose);
  ReleaseControls();
  if (!failure)
    failure = closing;
  if (failure)
    std::rethrow_exception(failure);
}

// Turns whatever the plug-in throws into a value, which lets Finalize go on to its clean-up.
// Without a host nothing is sent and the result is null, the same as for success.
std::exception_ptr TPluginPreferencesFrame::Send(int32_t selector) {
  if (!FPluginHost)
    return nullptr;
  try {
    FPluginHost->SendSelector(FName, selector);
  } catch (...) {
    return std::current_exception();
  }
  return nullptr;
}

void TPluginPreferencesFrame::ReleaseControls() {
  std::map<int32_t, std::shared_ptr<IPluginControl>> controls;
  // The members are emptied before the first release, so a second or nested call finds no controls
  // and the form id -1. The local map keeps the controls alive until the function ends.
  controls.swap(FPluginControls);
  const int32_t form = std::exchange(FDlgMgrForm, -1);
  if (!FDlgMgr)
    return;
  // Controls go before the form they were placed on.
  for (const auto& [id, control] : controls)
    FDlgMgr->Session().ReleaseControl(id);
  if (form != -1)
    FDlgMgr->Session().ReleaseControl(form);
}

void TPluginPreferencesFrame::AddControl(void* control) {
  if (!FDlgMgr)
    throw EVelmiraError(QStringLiteral("The page %1 is not open").arg(QString::fromLatin1(FName)));
  // The plug-in hands over an opaque pointer, while the session and FPluginControls work with ids.
  const int32_t id = TPluginDlgMgrSession::GetControlID(control);
  std::shared_ptr<IPluginControl> taken = FDlgMgr->Session().TakeOwnership(id);
  if (!taken)
    throw EVelmiraError(QStringLiteral("The control %1 is unknown or already taken").arg(id));
  FPluginControls[id] = std::move(taken);
}

void TPluginPreferencesFrame::ShowRestartHint() {
  // The plug-in may call from another thread, and the preferences host belongs to the window, so
  // the call is moved to the main thread.
  TMainThread::Synchronize([this] {
    if (FHost)
      FHost->SetRestartNeeded();
  });
}

void TPluginPreferencesFrame::AddPluginControl(const std::shared_ptr<IPluginControl>& control) {
  QObject* object = control ? control->AsObject() : nullptr;
  if (!object)
    return;
  if (auto* widget = qobject_cast<QWidget*>(object)) {
    widget->setParent(this);
    // QWidget::setParent hides the widget, so without this call the control would stay invisible.
    widget->show();
  } else {
    // Not a widget, so there is nothing to show; the parent only ties its lifetime to the page.
    object->setParent(this);
  }
}

void TPreferencesPluginForm::Release() {
  std::lock_guard lock(FLock);
  // From here on AddControl finds no frame and drops the control.
  FPreferencesFrame.clear();
}

void TPreferencesPluginForm::AddControl(const std::shared_ptr<IPluginControl>& control) {
  if (!control)
    return;
  // The lambda captures by reference, which relies on Synchronize returning only after it has run.
  TMainThread::Synchronize([&] {
    QPointer<TPluginPreferencesFrame> frame;
    {
      // Held only for the copy. FLock is not recursive, so a Release reached from within
      // AddPluginControl would deadlock if the lock were still held.
      std::lock_guard lock(FLock);
      frame = FPreferencesFrame;
    }
    if (frame)
      frame->AddPluginControl(control);
  });
}

TPreferencesPlugin::TPreferencesPlugin(std::shared_ptr<IPluginHostSession> pluginHostSession, TPluginHostResolver host)
    : FPluginHostSession(std::move(pluginHostSession)), FResolveHost(std::move(host)) {}

std::vector<std::shared_ptr<IPreferencesEntry>> TPreferencesPlugin::CreateEntries(QObject*) {
  // Must come before the lock below, because it takes the same non-recursive mutex. It also means
  // that the old pages are dropped even when there is no plug-in interface.
  ReleaseEntries();
  TPluginInterface* pluginInterface = FPluginHostSession ? FPluginHostSession->GetInterface() : nullptr;
  if (!pluginInterface)
    return {};
  std::vector<std::shared_ptr<IPreferencesEntry>> entries;
  std::lock_guard lock(FLock);
  // FFrames is keyed by name, so of several items with one name the first keeps its page.
  for (const TPluginRegistryItem* item : pluginInterface->Registry().GetItems())
    if (item->FKind == TPluginKind::Dummy &&
        EntryOf(item->FEntries, TPluginEntry::MenuPath) == QLatin1String(PluginPreferencesPagePath))
      FFrames.emplace(item->FName, std::make_shared<TPluginPreferencesFrame>(*item, FResolveHost));
  // The map and the returned entries share the same frames, so GetFrame finds the very page the
  // window shows.
  for (const auto& [name, frame] : FFrames)
    entries.push_back(frame);
  return entries;
}

void TPreferencesPlugin::ReleaseEntries() {
  std::lock_guard lock(FLock);
  // Drops only the map's references; a page lives on while somebody still holds its entry.
  FFrames.clear();
}

std::shared_ptr<IPreferencesPluginFrame> TPreferencesPlugin::GetFrame(const QByteArray& name) {
  std::lock_guard lock(FLock);
  auto it = FFrames.find(name);
  return it == FFrames.end() ? nullptr : it->second;
}

void RegisterPreferencesPluginTypes() {
  TTypesRegistry::Add(typeid(IPreferencesPlugin), typeid(TPreferencesPlugin), {},
                      [](TContainer& container) -> std::shared_ptr<void> {
                        // The resolver keeps this address and uses it each time a page opens, so
                        // the container must outlive the service.
                        TContainer* at = &container;
                        return std::shared_ptr<IPreferencesPlugin>(std::make_shared<TPreferencesPlugin>(
                            container.Resolve<IPluginHostSession>(),
                            [at] { return at->HasService<IPluginHost>() ? at->Resolve<IPluginHost>() : nullptr; }));
                      })
      .AsSingleton();
}
