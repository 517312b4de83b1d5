/*
 * Offers plug-in dialogs an edit field for angles through a table of plain functions. New has the
 * factory create the control and sets its limits; the other entries receive the handle and act on
 * the control behind it. Free, placing, enabling and showing come from the shared base, so just
 * the angle's own entries are written here. They are noexcept, so an exception escaping one would
 * end the program.
 */
#include "plugins/dialogs/Velmira.PluginHost.DlgMgrBlock.AngleEditSubBlock.h"

#include "engine/base/ZTK.Rounding.h"
#include "plugins/dialogs/Velmira.PluginHost.DlgMgrBlock.ControlEntries.h"

namespace {

struct TPluginDlgMgrAngleEditEntries
    : TPluginDlgMgrControlEntries<TPluginDlgMgrAngleEditBlockFactory, IPluginAngleEdit> {
  using TFactory = TPluginDlgMgrAngleEditBlockFactory;

  static TPluginBool New(void** handle, void* form, int32_t min, int32_t max) noexcept {
    return DlgMgrNew<TFactory>(
        handle, form, [](TFactory& self) { return self.CreateControl(); },
        [&](IPluginAngleEdit& edit) {
          edit.SetMin(double(min));
          edit.SetMax(double(max));
        });
  }
  static int32_t GetValue(void* handle) noexcept {
    // The control holds fractions but the plug-in gets whole numbers, so 44.7 is read as 45.
    return On("GetValue", handle, int32_t(-2147483647),
              [](IPluginAngleEdit& c, TFactory&) { return RoundToInt32(double(c.GetValue())); });
  }
  static TPluginBool SetValue(void* handle, int32_t value) noexcept {
    // A float holds whole numbers up to 16777216 exactly, far beyond the range of angles.
    return Set("SetValue", handle, [&](IPluginAngleEdit& c) { c.SetValue(float(value)); });
  }
  static TPluginBool SetChangedHandler(void* handle, TDlgMgrEventProc proc) noexcept {
    return Set("SetChangedHandler", handle,
               [&](IPluginAngleEdit& c) { c.SetChangedHandler(DlgMgrClickHandler(proc)); });
  }
};

}  // namespace

TPluginDlgMgrAngleEditBlockFactory::TPluginDlgMgrAngleEditBlockFactory(TPluginDlgMgrSession& session,
                                                                       std::shared_ptr<IPluginFormFactory> formFactory)
    : TPluginDlgMgrSubBlock(session), FFormFactory(std::move(formFactory)) {
  using E = TPluginDlgMgrAngleEditEntries;
  // Filled by position, so the order must match the record's fields; swapping two entries of the
  // same signature, such as SetTop and SetLeft, would still compile.
  FBlock = {1,           &E::New,        &E::Free,       &E::SetTop,   &E::SetLeft,  &E::GetEnabled,
            &E::SetEnabled, &E::GetVisible, &E::SetVisible, &E::GetValue, &E::SetValue, &E::SetChangedHandler};
  TPluginLiveBlock<TPluginDlgMgrAngleEditBlockFactory>::Set(this);
}

TPluginDlgMgrAngleEditBlockFactory::~TPluginDlgMgrAngleEditBlockFactory() {
  TPluginLiveBlock<TPluginDlgMgrAngleEditBlockFactory>::Reset(this);
}

std::shared_ptr<IPluginAngleEdit> TPluginDlgMgrAngleEditBlockFactory::CreateControl() {
  // Raised within New, which calls this through its creation lambda.
  if (!FFormFactory)
    throw EVelmiraError(QStringLiteral("No form factory is registered"));
  return FFormFactory->CreateAngleEdit();
}
