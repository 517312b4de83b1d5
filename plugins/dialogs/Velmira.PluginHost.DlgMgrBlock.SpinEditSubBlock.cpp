/*
 * Serves whole-number and floating-point fields from one template, since both drive the same
 * control, which works in float. ToSingle converts what the plug-in sends and FromSingle what it
 * reads back, each raising on a value it can't pass on. Block builds the function table for either
 * record type, and each factory stores its own and registers itself under its own type.
 */
#include "plugins/dialogs/Velmira.PluginHost.DlgMgrBlock.SpinEditSubBlock.h"

#include "plugins/dialogs/Velmira.PluginHost.DlgMgrBlock.ControlEntries.h"

#include <cmath>
#include <limits>

namespace {

// A number from the plug-in: NaN and the infinities are refused.
float RequireFiniteNumber(float value) {
  if (!std::isfinite(value))
    throw EVelmiraError(QStringLiteral("The number is not finite"));
  return value;
}

// TNumber is the boundary's type: int32_t for whole numbers, float for the float field.
template <class TFactory, class TNumber>
struct TPluginDlgMgrSpinEditEntries : TPluginDlgMgrControlEntries<TFactory, IPluginSpinEdit> {
  using TBase = TPluginDlgMgrControlEntries<TFactory, IPluginSpinEdit>;
  static constexpr bool Whole = std::is_same_v<TNumber, int32_t>;

  // The finiteness test matters for float input only, as a converted int32_t is always finite.
  // Large whole numbers lose precision here: 16777217 becomes 16777216.
  static float ToSingle(TNumber value) { return RequireFiniteNumber(float(value)); }
  static TNumber FromSingle(float value) {
    if constexpr (Whole) {
      // Rounds in the current rounding mode, by default to the nearest with ties to even: 2.5
      // gives 2 and 3.5 gives 4.
      const float rounded = std::nearbyint(value);
      // The upper bound is exclusive because float has no 2147483647; the nearest value is
      // 2147483648, which int32_t can't hold. The negated form also catches NaN, for which both
      // comparisons are false.
      if (!(rounded >= -2147483648.0f && rounded < 2147483648.0f))
        throw EVelmiraError(QStringLiteral("The value lies outside the whole numbers"));
      return int32_t(rounded);
    } else {
      return value;
    }
  }
  // The two values differ because -2147483647 has no exact float form and would round to
  // -2147483648 anyway.
  static TNumber Failure() {
    if constexpr (Whole)
      return -2147483647;
    else
      return -2147483648.0f;
  }

  // Replaces the inherited New because the plug-in passes the range as well. The range is set
  // before the form adopts the control, so a limit that is NaN or infinite raises while the form
  // and the session are still untouched, and the handle variable keeps its value.
  static TPluginBool New(void** handle, void* form, TNumber min, TNumber max) noexcept {
    return DlgMgrNew<TFactory>(
        handle, form, [](TFactory& self) { return self.CreateControl(); },
        [&](IPluginSpinEdit& edit) {
          edit.SetValueType(Whole ? TPluginSpinValueType::Integer : TPluginSpinValueType::Float);
          edit.SetRange(ToSingle(min), ToSingle(max));
        });
  }
  static TNumber GetValue(void* handle) noexcept {
    return TBase::On("GetValue", handle, Failure(),
                     [](IPluginSpinEdit& c, TFactory&) { return FromSingle(c.GetValue()); });
  }
  static TPluginBool SetValue(void* handle, TNumber value) noexcept {
    return TBase::Set("SetValue", handle, [&](IPluginSpinEdit& c) { c.SetValue(ToSingle(value)); });
  }
  // The callback takes no arguments, so the click handler wrapper fits; the plug-in reads the new
  // number through GetValue.
  static TPluginBool SetChangedHandler(void* handle, TDlgMgrEventProc proc) noexcept {
    return TBase::Set("SetChangedHandler", handle,
                      [&](IPluginSpinEdit& c) { c.SetChangedHandler(DlgMgrClickHandler(proc)); });
  }

  template <class TBlock>
  static TBlock Block() {
    using E = TPluginDlgMgrSpinEditEntries;
    // Serves two record types, so both must declare their fields in this order.
    return {1,
            &E::New,
            &TBase::Free,
            &TBase::SetTop,
            &TBase::SetLeft,
            &TBase::SetWidth,
            &TBase::GetEnabled,
            &TBase::SetEnabled,
            &TBase::GetVisible,
            &TBase::SetVisible,
            &E::GetValue,
            &E::SetValue,
            &E::SetChangedHandler};
  }
};

// Shared by both factories; the value type is chosen later, in New, not here.
std::shared_ptr<IPluginSpinEdit> CreateSpinEditOf(const std::shared_ptr<IPluginFormFactory>& factory) {
  if (!factory)
    throw EVelmiraError(QStringLiteral("No form factory is registered"));
  return factory->CreateSpinEdit();
}

}  // namespace

TPluginDlgMgrSpinEditBlockFactory::TPluginDlgMgrSpinEditBlockFactory(TPluginDlgMgrSession& session,
                                                                     std::shared_ptr<IPluginFormFactory> formFactory)
    : TPluginDlgMgrSubBlock(session), FFormFactory(std::move(formFactory)) {
  FBlock = TPluginDlgMgrSpinEditEntries<TPluginDlgMgrSpinEditBlockFactory, int32_t>::Block<TPluginDlgMgrSpinEditBlock>();
  TPluginLiveBlock<TPluginDlgMgrSpinEditBlockFactory>::Set(this);
}

TPluginDlgMgrSpinEditBlockFactory::~TPluginDlgMgrSpinEditBlockFactory() {
  TPluginLiveBlock<TPluginDlgMgrSpinEditBlockFactory>::Reset(this);
}

std::shared_ptr<IPluginSpinEdit> TPluginDlgMgrSpinEditBlockFactory::CreateControl() { return CreateSpinEditOf(FFormFactory); }

TPluginDlgMgrFloatSpinEditBlockFactory::TPluginDlgMgrFloatSpinEditBlockFactory(
    TPluginDlgMgrSession& session, std::shared_ptr<IPluginFormFactory> formFactory)
    : TPluginDlgMgrSubBlock(session), FFormFactory(std::move(formFactory)) {
  // The factory type is a template argument, so these entries look up the float factory and never
  // the whole-number one, although both make the same control.
  FBlock =
      TPluginDlgMgrSpinEditEntries<TPluginDlgMgrFloatSpinEditBlockFactory, float>::Block<TPluginDlgMgrFloatSpinEditBlock>();
  TPluginLiveBlock<TPluginDlgMgrFloatSpinEditBlockFactory>::Set(this);
}

TPluginDlgMgrFloatSpinEditBlockFactory::~TPluginDlgMgrFloatSpinEditBlockFactory() {
  TPluginLiveBlock<TPluginDlgMgrFloatSpinEditBlockFactory>::Reset(this);
}

std::shared_ptr<IPluginSpinEdit> TPluginDlgMgrFloatSpinEditBlockFactory::CreateControl() {
  return CreateSpinEditOf(FFormFactory);
}
