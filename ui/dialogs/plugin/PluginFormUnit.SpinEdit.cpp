#include "ui/dialogs/plugin/PluginFormUnit.SpinEdit.h"

namespace {

constexpr int PluginSpinEditWidth = 45;

}  // namespace

TPluginSpinEdit::TPluginSpinEdit() {
  TMainThread::Synchronize([this] {
    auto* edit = new TOVTComboTrackBar();
    edit->resize(PluginSpinEditWidth, edit->sizeHint().height());
    const std::shared_ptr<TPluginValueState> state = FState;
    QObject::connect(edit, &TOVTComboTrackBar::valueChanged, edit, [state] { PluginValueChanged(*state); });
    FWidget = edit;
  });
}

void TPluginSpinEdit::SetValueType(TPluginSpinValueType type) {
  Change(
      [&](TOVTComboTrackBar& edit) {
        edit.SetValueType(type == TPluginSpinValueType::Integer ? TOVTComboTrackBar::TValueType::Integer
                                                                : TOVTComboTrackBar::TValueType::Float);
      },
      [](TOVTComboTrackBar& edit) { return edit.Value(); });
}

void TPluginSpinEdit::SetValue(float value) {
  Change([&](TOVTComboTrackBar& edit) { edit.SetValue(double(value)); },
         [](TOVTComboTrackBar& edit) { return edit.Value(); });
}

float TPluginSpinEdit::GetValue() {
  double value = 0;
  OnWidget([&](TOVTComboTrackBar& edit) { value = edit.Value(); });
  return float(value);
}

void TPluginSpinEdit::SetRange(float min, float max) {
  Change([&](TOVTComboTrackBar& edit) { edit.SetRange(double(min), double(max)); },
         [](TOVTComboTrackBar& edit) { return edit.Value(); });
}
