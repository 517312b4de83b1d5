/*
 * Wraps an arc dial for a plug-in: the constructor builds it on the main thread, and each setter
 * hands its edit to Change together with DialValue, which reads the dial's current value.
 */
#include "ui/dialogs/plugin/PluginFormUnit.AngleEdit.h"

namespace {

constexpr int PluginAngleEditWidth = 28;

double DialValue(TOVTArcDial& dial) { return dial.Value(); }

}  // namespace

TPluginAngleEdit::TPluginAngleEdit() {
  TMainThread::Synchronize([this] {
    auto* dial = new TOVTArcDial();
    dial->resize(PluginAngleEditWidth, dial->height());
    // The callback holds the shared state instead of this, so it stays valid if the dial outlives
    // the adaptor.
    const std::shared_ptr<TPluginValueState> state = FState;
    dial->OnChange = [state](QWidget*) { PluginValueChanged(*state); };
    FWidget = dial;
  });
}

void TPluginAngleEdit::SetValue(float degrees) {
  Change([&](TOVTArcDial& dial) { dial.SetValue(double(degrees)); }, DialValue);
}

float TPluginAngleEdit::GetValue() {
  double value = 0;
  OnWidget([&](TOVTArcDial& dial) { value = dial.Value(); });
  return float(value);
}

void TPluginAngleEdit::SetMin(double value) {
  Change([&](TOVTArcDial& dial) { dial.SetMin(value); }, DialValue);
}

void TPluginAngleEdit::SetMax(double value) {
  Change([&](TOVTArcDial& dial) { dial.SetMax(value); }, DialValue);
}
