#include "ui/dialogs/plugin/PluginFormUnit.Trackbar.h"

#include "core/Core.MainThread.h"
#include "core/base/Core.Exception.h"
#include "ui/dialogs/plugin/PluginFormUnit.h"

#include <algorithm>
#include <cmath>
#include <limits>

struct TPluginTrackbarState {
  TPluginClickHandler ChangedHandler;
  // Set while the adaptor changes the widget: its events then call nothing.
  bool Quiet = false;
  // The plain bar's range and continuous value.
  double Min = 0, Max = 100, Value = 0;
};

namespace {

constexpr const char* PluginTrackbarFailure = "Failed to invoke changed event handler";
constexpr int PluginTrackbarWidth = 145;
constexpr int PluginTrackbarEditFieldWidth = 30;

void PluginTrackbarChanged(const TPluginTrackbarState& state) {
  if (state.Quiet)
    return;
  if (const TPluginClickHandler handler = state.ChangedHandler)
    InvokePluginHandler(PluginTrackbarFailure, handler);
}

// The plain bar's slider position for its state.
int PluginTrackbarPosition(const TPluginTrackbarState& state) {
  const double span = state.Max - state.Min;
  return span > 0 ? int(std::lround((state.Value - state.Min) / span * PluginTrackbarSteps)) : 0;
}

int32_t PluginTrackbarRound(double value) {
  const double rounded = std::nearbyint(value);
  return int32_t(std::clamp(rounded, double(std::numeric_limits<int32_t>::min()),
                            double(std::numeric_limits<int32_t>::max())));
}

}  // namespace

template <class TInterface, class TWidget>
template <class TWork>
void TPluginSliderControl<TInterface, TWidget>::OnWidget(TWork&& work) {
  TMainThread::Synchronize([&] {
    TWidget* widget = FWidget.data();
    if (!widget)
      throw EVelmiraError(QStringLiteral("The control is gone"));
    work(*widget);
  });
}

template <class TInterface, class TWidget>
template <class TChange, class TValue>
void TPluginSliderControl<TInterface, TWidget>::Change(TChange&& change, TValue&& value) {
  TPluginClickHandler handler;
  OnWidget([&](TWidget& w) {
    const auto before = value(w);
    FState->Quiet = true;
    try {
      change(w);
    } catch (...) {
      FState->Quiet = false;
      throw;
    }
    FState->Quiet = false;
    if (value(w) != before)
      handler = FState->ChangedHandler;
  });
  if (handler)
    InvokePluginHandler(PluginTrackbarFailure, handler);
}

template <class TInterface, class TWidget>
TPluginSliderControl<TInterface, TWidget>::TPluginSliderControl()
    : FState(std::make_shared<TPluginTrackbarState>()) {}

// Never waits: the last reference may go on any thread.
template <class TInterface, class TWidget>
TPluginSliderControl<TInterface, TWidget>::~TPluginSliderControl() {
  DeletePluginWidget(FWidget.data());
}

template <class TInterface, class TWidget>
QObject* TPluginSliderControl<TInterface, TWidget>::AsObject() {
  QObject* object = nullptr;
  TMainThread::Synchronize([&] { object = FWidget.data(); });
  return object;
}

template <class TInterface, class TWidget>
void TPluginSliderControl<TInterface, TWidget>::Release() {
  QPointer<TWidget> widget;
  widget.swap(FWidget);
  if (!widget)
    return;
  TMainThread::Synchronize([&] {
    if (widget)
      widget->deleteLater();
  });
}

template <class TInterface, class TWidget>
void TPluginSliderControl<TInterface, TWidget>::SetLocation(QPoint point) {
  OnWidget([&](TWidget& w) { w.move(point); });
}

template <class TInterface, class TWidget>
QPoint TPluginSliderControl<TInterface, TWidget>::GetLocation() {
  QPoint at;
  OnWidget([&](TWidget& w) { at = w.pos(); });
  return at;
}

template <class TInterface, class TWidget>
void TPluginSliderControl<TInterface, TWidget>::SetSize(QSize size) {
  OnWidget([&](TWidget& w) { w.resize(size); });
}

template <class TInterface, class TWidget>
QSize TPluginSliderControl<TInterface, TWidget>::GetSize() {
  QSize size;
  OnWidget([&](TWidget& w) { size = w.size(); });
  return size;
}

template <class TInterface, class TWidget>
void TPluginSliderControl<TInterface, TWidget>::SetEnabled(bool value) {
  OnWidget([&](TWidget& w) { w.setEnabled(value); });
}

template <class TInterface, class TWidget>
bool TPluginSliderControl<TInterface, TWidget>::GetEnabled() {
  bool value = false;
  OnWidget([&](TWidget& w) { value = w.isEnabled(); });
  return value;
}

template <class TInterface, class TWidget>
void TPluginSliderControl<TInterface, TWidget>::SetVisible(bool value) {
  OnWidget([&](TWidget& w) { w.setVisible(value); });
}

template <class TInterface, class TWidget>
bool TPluginSliderControl<TInterface, TWidget>::GetVisible() {
  bool value = false;
  OnWidget([&](TWidget& w) { value = !w.isHidden(); });
  return value;
}

template <class TInterface, class TWidget>
void TPluginSliderControl<TInterface, TWidget>::SetChangedHandler(TPluginClickHandler handler) {
  OnWidget([&](TWidget&) { FState->ChangedHandler = std::move(handler); });
}

template class TPluginSliderControl<IPluginTrackbar, TOVTTrackBar>;
template class TPluginSliderControl<IPluginTrackbarEdit, TOVTTrackBarEdit>;

TPluginTrackbar::TPluginTrackbar() {
  TMainThread::Synchronize([this] {
    auto* bar = new TOVTTrackBar();
    bar->SetOrientation(Qt::Horizontal);
    bar->setRange(0, PluginTrackbarSteps);
    bar->setValue(0);
    bar->resize(PluginTrackbarWidth, bar->sizeHint().height());
    const std::shared_ptr<TPluginTrackbarState> state = FState;
    QObject::connect(bar, &QSlider::valueChanged, bar, [state](int position) {
      if (state->Quiet)
        return;
      state->Value = state->Min + (state->Max - state->Min) * position / PluginTrackbarSteps;
      PluginTrackbarChanged(*state);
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
    const std::shared_ptr<TPluginTrackbarState> state = FState;
    edit->OnChange = [state](QWidget*) { PluginTrackbarChanged(*state); };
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
