/*
 * Serves the plain trackbar and the trackbar with an edit field from one template, whose entries
 * need only a range, a value and a change handler from the control. New reaches the form factory
 * through the sub-block factory's CreateControl, and later calls find the control by its handle.
 * Each factory fills its own record first and registers itself last, so a registered factory has a
 * complete table.
 */
#include "plugins/dialogs/Velmira.PluginHost.DlgMgrBlock.TrackbarSubBlock.h"

#include "plugins/dialogs/Velmira.PluginHost.DlgMgrBlock.ControlEntries.h"

namespace {

// What GetPosition answers on failure, apart from any position a range may hold in practice.
constexpr int32_t TrackbarPositionFailure = -2147483647;

// TFactory decides which live factory the entries look up and TControl which kind a handle must
// name, so a trackbar's handle is refused by the other block unless that object also implements
// the other interface.
template <class TFactory, class TControl>
struct TPluginDlgMgrTrackbarEntries : TPluginDlgMgrControlEntries<TFactory, TControl> {
  using TBase = TPluginDlgMgrControlEntries<TFactory, TControl>;

  // The range is set before the form adopts the control and the session files it. If SetRange
  // raises, neither has seen the control and the handle variable is unchanged. The limits are
  // passed on as given, without a check that min is below max.
  static TPluginBool New(void** handle, void* form, int32_t min, int32_t max) noexcept {
    return DlgMgrNew<TFactory>(
        handle, form, [](TFactory& self) { return self.CreateControl(); },
        [&](TControl& control) { control.SetRange(min, max); });
  }
  static int32_t GetPosition(void* handle) noexcept {
    return TBase::On("GetPosition", handle, TrackbarPositionFailure,
                     [](TControl& c, TFactory&) { return c.GetValue(); });
  }
  // The position is handed over as it comes; nothing here compares it with the range given to New.
  static TPluginBool SetPosition(void* handle, int32_t value) noexcept {
    return TBase::Set("SetPosition", handle, [&](TControl& c) { c.SetValue(value); });
  }
  // The callback carries no position, so the plug-in asks for it with GetPosition. A null proc
  // installs a handler that does nothing.
  static TPluginBool SetChangedHandler(void* handle, TDlgMgrEventProc proc) noexcept {
    return TBase::Set("SetChangedHandler", handle, [&](TControl& c) { c.SetChangedHandler(DlgMgrClickHandler(proc)); });
  }

  template <class TBlock>
  static TBlock Block() {
    using E = TPluginDlgMgrTrackbarEntries;
    // Both trackbar records are built from this list, so their fields must agree in order and
    // signature. Height can be read but not set.
    return {1,
            &E::New,
            &TBase::Free,
            &TBase::GetTop,
            &TBase::SetTop,
            &TBase::GetLeft,
            &TBase::SetLeft,
            &TBase::GetWidth,
            &TBase::SetWidth,
            &TBase::GetHeight,
            &TBase::GetEnabled,
            &TBase::SetEnabled,
            &TBase::GetVisible,
            &TBase::SetVisible,
            &E::GetPosition,
            &E::SetPosition,
            &E::SetChangedHandler};
  }
};

// TControl is deduced from the member function passed in, so CreateTrackbar yields an
// IPluginTrackbar and CreateTrackbarEdit an IPluginTrackbarEdit.
template <class TControl>
std::shared_ptr<TControl> RequireFormFactory(const std::shared_ptr<IPluginFormFactory>& factory,
                                             std::shared_ptr<TControl> (IPluginFormFactory::*create)()) {
  if (!factory)
    throw EVelmiraError(QStringLiteral("No form factory is registered"));
  // The parentheses are required, since a call binds tighter than ->*; get() is used because
  // shared_ptr has no ->* of its own.
  return (factory.get()->*create)();
}

}  // namespace

TPluginDlgMgrTrackbarBlockFactory::TPluginDlgMgrTrackbarBlockFactory(TPluginDlgMgrSession& session,
                                                                     std::shared_ptr<IPluginFormFactory> formFactory)
    : TPluginDlgMgrSubBlock(session), FFormFactory(std::move(formFactory)) {
  FBlock = TPluginDlgMgrTrackbarEntries<TPluginDlgMgrTrackbarBlockFactory, IPluginTrackbar>::Block<
      TPluginDlgMgrTrackBarBlock>();
  TPluginLiveBlock<TPluginDlgMgrTrackbarBlockFactory>::Set(this);
}

TPluginDlgMgrTrackbarBlockFactory::~TPluginDlgMgrTrackbarBlockFactory() {
  TPluginLiveBlock<TPluginDlgMgrTrackbarBlockFactory>::Reset(this);
}

std::shared_ptr<IPluginTrackbar> TPluginDlgMgrTrackbarBlockFactory::CreateControl() {
  return RequireFormFactory(FFormFactory, &IPluginFormFactory::CreateTrackbar);
}

TPluginDlgMgrTrackbarEditBlockFactory::TPluginDlgMgrTrackbarEditBlockFactory(
    TPluginDlgMgrSession& session, std::shared_ptr<IPluginFormFactory> formFactory)
    : TPluginDlgMgrSubBlock(session), FFormFactory(std::move(formFactory)) {
  // Differs from the plain trackbar in its three type arguments only; a mismatch between factory
  // and control type would make the entries look for the wrong kind of control.
  FBlock = TPluginDlgMgrTrackbarEntries<TPluginDlgMgrTrackbarEditBlockFactory, IPluginTrackbarEdit>::Block<
      TPluginDlgMgrTrackBarEditBlock>();
  TPluginLiveBlock<TPluginDlgMgrTrackbarEditBlockFactory>::Set(this);
}

TPluginDlgMgrTrackbarEditBlockFactory::~TPluginDlgMgrTrackbarEditBlockFactory() {
  // Withdraws this factory under its own type, leaving the plain trackbar's registration alone.
  TPluginLiveBlock<TPluginDlgMgrTrackbarEditBlockFactory>::Reset(this);
}

std::shared_ptr<IPluginTrackbarEdit> TPluginDlgMgrTrackbarEditBlockFactory::CreateControl() {
  return RequireFormFactory(FFormFactory, &IPluginFormFactory::CreateTrackbarEdit);
}
