/*
 * Fills the Misc function table with static entries that plug-ins call through plain pointers.
 * Such an entry gets no object argument, so it reaches its factory through the live-block
 * registration that the constructor makes and the destructor withdraws. Entries that need the
 * factory run their work through DlgMgrEntry with a name and a failure value, and the session they
 * work on is shared with the other sub-blocks.
 */
#include "plugins/dialogs/Velmira.PluginHost.DlgMgrBlock.MiscSubBlock.h"

#include "core/Core.MainThread.h"
#include "core/contracts/Velmira.Interfaces.Dialogs.h"

using TLiveMisc = TPluginLiveBlock<TPluginDlgMgrMiscBlockFactory>;

struct TPluginDlgMgrMiscEntries {
  // Binds DlgMgrEntry to this factory, so that an entry names only its own name, its failure value
  // and its work. TResult is deduced from both the failure value and the return type, which is why
  // callers write int32_t(0).
  template <class TResult, class TWork>
  static TResult Entry(const char* entry, TResult failure, TWork&& work) noexcept {
    return DlgMgrEntry<TPluginDlgMgrMiscBlockFactory>(entry, failure, work);
  }

  static TPluginBool ProcessMessages() noexcept {
    return DlgMgrDeprecated<TPluginDlgMgrMiscBlockFactory>("ProcessMessages", false, PLUGIN_FALSE);
  }
  // Has nothing to prepare: the count is taken afresh when ShowCheckObjectStatus runs.
  static TPluginBool InitCheckObjectStatus() noexcept { return PLUGIN_TRUE; }
  static TPluginBool ShowCheckObjectStatus() noexcept {
    return Entry("ShowCheckObjectStatus", PLUGIN_FALSE, [](TPluginDlgMgrMiscBlockFactory& self) {
      // Each control still registered with the session counts as one error: three controls left
      // give "3 error(s) found", none gives "No errors found".
      const int32_t count = self.FSession.ControlCount();
      const QString text = count > 0 ? QStringLiteral("CheckObjectStatus: %1 error(s) found.").arg(count)
                                     : QStringLiteral("CheckObjectStatus: No errors found.");
      // This copy shares ownership, so the dialog service outlives the message box even if the
      // factory goes meanwhile.
      const std::shared_ptr<IDialogs> dialogs = self.FDialogs;
      // The box must be shown on the main thread. The lambda borrows text and dialogs by
      // reference, so both locals have to last until it has run.
      TMainThread::Synchronize([&] { dialogs->MessageBox(text, TMsgDlgType::Error, {TMsgDlgBtn::OK}); });
      return PLUGIN_TRUE;
    });
  }
  static TPluginBool GetDebugMode() noexcept {
    return Entry("GetDebugMode", PLUGIN_FALSE,
                 [](TPluginDlgMgrMiscBlockFactory& self) { return DlgMgrBool(self.FSession.DebugMode()); });
  }
  static TPluginBool SetDebugMode(TPluginBool value) noexcept {
    return Entry("SetDebugMode", PLUGIN_FALSE, [&](TPluginDlgMgrMiscBlockFactory& self) {
      // Any non-zero value switches debug mode on, so 2 acts like 1.
      self.FSession.SetDebugMode(value != 0);
      return PLUGIN_TRUE;
    });
  }
  static int32_t DpiScaleValue(int32_t value) noexcept {
    return DlgMgrDeprecated<TPluginDlgMgrMiscBlockFactory>("DpiScaleValue", true, value);
  }
  static int32_t GetActiveStyle() noexcept {
    return Entry("GetActiveStyle", int32_t(0), [](TPluginDlgMgrMiscBlockFactory& self) {
      // 1 stands for dark and 0 for light; a missing form factory and a failed call also give 0.
      return self.FFormFactory && self.FFormFactory->IsDarkStyle() ? 1 : 0;
    });
  }
};

TPluginDlgMgrMiscBlockFactory::TPluginDlgMgrMiscBlockFactory(TPluginDlgMgrSession& session,
                                                             std::shared_ptr<IDialogs> dialogs,
                                                             std::shared_ptr<IPluginFormFactory> formFactory)
    : TPluginDlgMgrSubBlock(session), FDialogs(std::move(dialogs)), FFormFactory(std::move(formFactory)) {
  using E = TPluginDlgMgrMiscEntries;
  FBlock.BlockVersion = 1;
  FBlock.ProcessMessages = &E::ProcessMessages;
  FBlock.InitCheckObjectStatus = &E::InitCheckObjectStatus;
  FBlock.ShowCheckObjectStatus = &E::ShowCheckObjectStatus;
  FBlock.GetDebugMode = &E::GetDebugMode;
  FBlock.SetDebugMode = &E::SetDebugMode;
  FBlock.DpiScaleValue = &E::DpiScaleValue;
  FBlock.GetActiveStyle = &E::GetActiveStyle;
  // Registered last, when the table is filled and the members are set, because entries find the
  // factory through this registration.
  TLiveMisc::Set(this);
}

// The destructor body runs before the members are destroyed, so the registration goes while they
// are still whole.
TPluginDlgMgrMiscBlockFactory::~TPluginDlgMgrMiscBlockFactory() { TLiveMisc::Reset(this); }
