#include "ui/dialogs/plugin/PluginFormUnit.Trackbar.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr int PluginTrackbarWidth = 145;
constexpr int PluginTrackbarEditFieldWidth = 30;

// The plain bar's slider position for its state.
int PluginTrackbarPosition(const TPluginValueState& state) {
  const double span = state.Max - state.Min;
  return span > 0 ? int(std::lround((state.Value - state.Min) / span * PluginTrackbarSteps)) : 0;
}

int32_t PluginTrackbarRound(double value) {
  const double rounded = std::nearbyint(value);
  return int32_t(std::clamp(rounded, double(std::numeric_limits<int32_t>::min()),
                            double(std::numeric_limits<int32_t>::max())));
}

}  // namespace

TPluginTrackbar::TPluginTrackbar() {
  TMainThread::Synchronize([this] {
    auto* bar = new TOVTTrackBar();
    bar->SetOrientation(Qt::Horizontal);
    bar->setRange(0, PluginTrackbarSteps);
    bar->setValue(0);
    bar->resize(PluginTrackbarWidth, bar->sizeHint().height());
    const std::shared_ptr<TPluginValueState> state = FState;
    QObject::connect(bar, &QSlider::valueChanged, bar, [state](int position) {
      if (state->Quiet)
        return;
      state->Value = state->Min + (state->Max - state->Min) * position / PluginTrackbarSteps;
      PluginValueChanged(*state);
    });
    FWidget = bar;
  });
}

void TPluginTrackbar::SetValue(int32_t value) {
  Change(
      [&](TOVTTrackBar& bar) {
        FState->Value = std::clamp(double(float(value)), FState->Min, FState->Max);
        bar.setValue(PluginTrackbarPosition(*FState));
      },
      [&](TOVTTrackBar&) { return FState->Value; });
}

int32_t TPluginTrackbar::GetValue() { return PluginTrackbarRound(Value()); }

double TPluginTrackbar::Value() {
  double value = 0;
  OnWidget([&](TOVTTrackBar&) { value = FState->Value; });
  return value;
}

void TPluginTrackbar::SetRange(int32_t min, int32_t max) {
  Change(
      [&](TOVTTrackBar& bar) {
        // A maximum at or below the minimum lowers nothing: the range closes to the minimum.
        FState->Min = double(float(min));
        FState->Max = std::max(FState->Min, double(float(max)));
        FState->Value = std::clamp(FState->Value, FState->Min, FState->Max);
        bar.setValue(PluginTrackbarPosition(*FState));
      },
      [&](TOVTTrackBar&) { return FState->Value; });
}

TPluginTrackbarEdit::TPluginTrackbarEdit() {
  TMainThread::Synchronize([this] {
    auto* edit = new TOVTTrackBarEdit();
    edit->SetEditWidth(PluginTrackbarEditFieldWidth);
    edit->resize(PluginTrackbarWidth, edit->sizeHint().height());
    const std::shared_ptr<TPluginValueState> state = FState;
    edit->OnChange = [state](QWidget*) { PluginValueChanged(*state); };
    FWidget = edit;
  });
}

void TPluginTrackbarEdit::SetValue(int32_t value) {
  Change([&](TOVTTrackBarEdit& edit) { edit.SetValue(value); }, [](TOVTTrackBarEdit& edit) { return edit.Value(); });
}

int32_t TPluginTrackbarEdit::GetValue() {
  int32_t value = 0;
  OnWidget([&](TOVTTrackBarEdit& edit) { value = edit.Value(); });
  return value;
}

void TPluginTrackbarEdit::SetRange(int32_t min, int32_t max) {
  Change(
      [&](TOVTTrackBarEdit& edit) {
        // Each end gives way to the other as it is set; a minimum at or above the current
        // maximum therefore goes in after the maximum, so that the range asked for results.
        if (min >= edit.MaxValue()) {
          edit.SetMaxValue(max);
          edit.SetMinValue(min);
        } else {
          edit.SetMinValue(min);
          edit.SetMaxValue(max);
        }
      },
      [](TOVTTrackBarEdit& edit) { return edit.Value(); });
}
