/*
 * Connects a plug-in's C function table for bevels to IPluginBevel objects: the constructor fills
 * the table with static entries, mostly the shared ones, and then registers the factory as the
 * live one until the destructor withdraws it.
 */
#include "plugins/dialogs/Velmira.PluginHost.DlgMgrBlock.BevelSubBlock.h"

#include "plugins/dialogs/Velmira.PluginHost.DlgMgrBlock.ControlEntries.h"

struct TPluginDlgMgrBevelEntries : TPluginDlgMgrControlEntries<TPluginDlgMgrBevelBlockFactory, IPluginBevel> {
  using TFactory = TPluginDlgMgrBevelBlockFactory;
  static TPluginBool SetStyle(void* handle, int32_t style) noexcept {
    return Set("SetStyle", handle, [&](IPluginBevel& b) { b.SetSides(DlgMgrBevelSides(style)); });
  }
};

TPluginDlgMgrBevelBlockFactory::TPluginDlgMgrBevelBlockFactory(TPluginDlgMgrSession& session,
    std::shared_ptr<IPluginFormFactory> formFactory, std::shared_ptr<IPluginHostStringBuffer> stringBuffer)
    : TPluginDlgMgrKindBlock(session, std::move(formFactory), std::move(stringBuffer)) {
  using E = TPluginDlgMgrBevelEntries;
  // Entries are matched to fields by position, so swapping two of one signature, such as SetTop
  // and SetLeft, would compile without complaint.
  FBlock = {1,
            &E::NewPlain,
            &E::Free,
            &E::SetTop,
            &E::SetLeft,
            &E::SetWidth,
            &E::SetHeight,
            &E::SetStyle,
            &E::GetEnabled,
            &E::SetEnabled};
  TPluginLiveBlock<TPluginDlgMgrBevelBlockFactory>::Set(this);
}

TPluginDlgMgrBevelBlockFactory::~TPluginDlgMgrBevelBlockFactory() { TPluginLiveBlock<TPluginDlgMgrBevelBlockFactory>::Reset(this); }
