/*
 * Lets a plug-in build a notice step by step and show it modally, through static functions that
 * find the factory by way of TLiveNotification. CreateNew stores a dialog object and returns its
 * address as the handle; the other entries pass that handle to Find before they touch the object.
 * ShowModal writes the check box state back into the object, where IsCheckBoxChecked reads it.
 * Clear destroys the objects and with them the handles.
 */
#include "plugins/blocks/Velmira.PluginHost.NotificationDialogBlock.h"

#include "core/contracts/Velmira.Interfaces.Dialogs.h"
#include "core/contracts/Velmira.Interfaces.Progress.h"
#include "plugins/blocks/Velmira.PluginHost.BlockEntries.h"
#include "plugins/blocks/Velmira.PluginHost.NotificationDialogBlock.Dialog.h"

namespace {

using TLiveNotification = TPluginLiveBlock<TPluginNotificationDialogBlockFactory>;

constexpr int NotificationModalResultOK = 1;

}  // namespace

struct TPluginNotificationDialogEntries {
  // Runs work with the dialog object of the handle; PLUGIN_NOT_AVAILABLE for a handle that is
  // null or not one of this call's.
  template <class TWork>
  static int32_t DialogEntry(const char* entry, pPluginNotificationDialog handle, TWork&& work) {
    return PluginBlockEntry<TPluginNotificationDialogBlock>(entry, PLUGIN_ERROR, [&] {
      TPluginNotificationDialogBlockFactory& self = TLiveNotification::Get();
      TPluginNotificationDialogObject* dialog = self.Find(handle);
      // Find has released FLock by now, so work runs unlocked and a notice that stays open does
      // not hold up other entries. The pointer is good only until Clear, which must not run while
      // an entry is at work.
      return dialog ? work(self, *dialog) : PLUGIN_NOT_AVAILABLE;
    });
  }

  static pPluginNotificationDialog CreateNew(const char16_t* caption, int32_t icon) {
    return PluginBlockEntry<TPluginNotificationDialogBlock>("CreateNew", pPluginNotificationDialog(nullptr), [&] {
      TPluginNotificationDialogBlockFactory& self = TLiveNotification::Get();
      // The object is built before the lock is taken, which keeps the text conversion out of the
      // locked part.
      auto dialog = std::make_unique<TPluginNotificationDialogObject>(PluginTextArgument(caption), icon);
      std::lock_guard lock(self.FLock);
      // The vector holds unique_ptrs, so when it grows only the pointers move and handles given
      // out earlier keep naming their objects.
      return pPluginNotificationDialog(self.FDialogObjects.emplace_back(std::move(dialog)).get());
    });
  }

  static int32_t AddCheckBox(pPluginNotificationDialog handle, const char16_t* caption, TPluginBool,
                             TPluginBool checked) {
    return DialogEntry("AddCheckBox", handle, [&](auto&, TPluginNotificationDialogObject& dialog) {
      // A dialog has at most one check box: a second call only replaces the checked state. The
      // caption is handed over but not kept.
      dialog.AddCheckbox(PluginTextArgument(caption), checked != 0);
      return PLUGIN_OK;
    });
  }

  static int32_t AddText(pPluginNotificationDialog handle, const char16_t* text) {
    return DialogEntry("AddText", handle, [&](auto&, TPluginNotificationDialogObject& dialog) {
      dialog.AddText(PluginTextArgument(text));
      return PLUGIN_OK;
    });
  }

  static TPluginBool IsCheckBoxChecked(pPluginNotificationDialog handle) {
    return PluginBlockEntry<TPluginNotificationDialogBlock>("IsCheckBoxChecked", PLUGIN_FALSE, [&] {
      TPluginNotificationDialogObject* dialog = TLiveNotification::Get().Find(handle);
      // A refused handle reads as unchecked. A dialog that never had AddCheckBox reads as checked,
      // because FChecked starts as true.
      return dialog && dialog->Checked() ? PLUGIN_TRUE : PLUGIN_FALSE;
    });
  }

  static int32_t ShowModal(pPluginNotificationDialog handle) {
    return DialogEntry("ShowModal", handle,
                       [&](TPluginNotificationDialogBlockFactory& self, TPluginNotificationDialogObject& dialog) {
                         // The notice would open behind a progress window; it is not shown again.
                         if (self.FProgress && self.FProgress->Visible())
                           self.FProgress->Hide();
                         int answer = 0;
                         if (dialog.HasCheckBox()) {
                           // The stored state goes in as the starting value and the result is
                           // stored back below, so showing the same dialog again begins with the
                           // user's last choice.
                           bool checked = dialog.Checked();
                           answer = self.FDialogs->NotificationBox(QString(), dialog.GetText(), dialog.GetDialogType(),
                                                                   {TMsgDlgBtn::OK}, checked);
                           dialog.SetChecked(checked);
                         } else {
                           answer = self.FDialogs->NotificationBox(QString(), dialog.GetText(), dialog.GetDialogType(),
                                                                   {TMsgDlgBtn::OK});
                         }
                         // Any answer but OK gives PLUGIN_NOT_AVAILABLE, the code that a refused
                         // handle gets too.
                         return answer == NotificationModalResultOK ? PLUGIN_OK : PLUGIN_NOT_AVAILABLE;
                       });
  }
};

TPluginNotificationDialogBlockFactory::TPluginNotificationDialogBlockFactory(std::shared_ptr<IDialogs> dialogs,
                                                                             std::shared_ptr<IProgress> progress)
    : FDialogs(std::move(dialogs)), FProgress(std::move(progress)) {
  Fill();
  TLiveNotification::Set(this);
}

TPluginNotificationDialogBlockFactory::~TPluginNotificationDialogBlockFactory() { TLiveNotification::Reset(this); }

void TPluginNotificationDialogBlockFactory::Fill() {
  using E = TPluginNotificationDialogEntries;
  FBlock.BlockVersion = 1;
  FBlock.CreateNew = &E::CreateNew;
  FBlock.AddCheckBox = &E::AddCheckBox;
  FBlock.AddText = &E::AddText;
  FBlock.IsCheckBoxChecked = &E::IsCheckBoxChecked;
  FBlock.ShowModal = &E::ShowModal;
}

// The session is not kept, as no entry here uses it; only the table, which plug-ins can write to,
// is set up again.
void TPluginNotificationDialogBlockFactory::Initialize(const std::shared_ptr<IPluginHostSession>&) { Fill(); }

void TPluginNotificationDialogBlockFactory::Clear() {
  // The same lock guards CreateNew and Find, so neither sees the list half emptied.
  std::lock_guard lock(FLock);
  FDialogObjects.clear();
}

TPluginNotificationDialogObject* TPluginNotificationDialogBlockFactory::Find(pPluginNotificationDialog handle) {
  if (!handle)
    return nullptr;
  std::lock_guard lock(FLock);
  // The handle is only compared, not dereferenced, so a made-up pointer simply finds no match.
  for (const auto& dialog : FDialogObjects)
    if (dialog.get() == handle)
      return dialog.get();
  return nullptr;
}
