/*
 * Implements check boxes and radio buttons with one template over the widget type. A click reaches
 * the handler through the toggled signal, while SetChecked blocks that signal, compares the states
 * before and after, and calls the handlers itself once the widget work is over. Because checking
 * one radio button can uncheck a sibling, each widget carries a link object through which its
 * handler can be found from another control.
 */
#include "ui/dialogs/plugin/PluginFormUnit.CheckControl.h"

#include <vector>

struct TPluginCheckState {
  TPluginClickHandler ClickHandler;
  // True until the first SetSize; while true, a new caption also sets the width.
  bool AutoWidth = true;
};

namespace {

// Carries a control's state on its widget, where a sibling's SetChecked finds it.
class TPluginCheckLink : public QObject {
public:
  TPluginCheckLink(QObject* parent, std::shared_ptr<TPluginCheckState> state)
      : QObject(parent), State(std::move(state)) {}
  const std::shared_ptr<TPluginCheckState> State;
};

TPluginClickHandler PluginCheckHandlerOf(const QAbstractButton& button) {
  // A button without a link, one not made by this template, yields an empty handler.
  const auto* link = button.findChild<TPluginCheckLink*>(QString(), Qt::FindDirectChildrenOnly);
  return link ? link->State->ClickHandler : TPluginClickHandler();
}

// The buttons whose state a SetChecked(value) of `button` may change: itself and, when it
// checks a plain radio button, the other plain radio buttons of its parent.
std::vector<QAbstractButton*> PluginCheckGroupOf(QAbstractButton& button, bool value) {
  std::vector<QAbstractButton*> group{&button};
  // Unchecking never touches a sibling, and a check box is not auto-exclusive, so both leave a
  // group of one.
  if (!value || !button.autoExclusive() || !qobject_cast<QRadioButton*>(&button) || !button.parentWidget())
    return group;
  for (QRadioButton* other : button.parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
    if (other != &button && other->autoExclusive())
      group.push_back(other);
  return group;
}

constexpr const char* PluginCheckFailure = "Failed to invoke click event handler";

}  // namespace

template <class TInterface, class TWidget>
TPluginCheckControl<TInterface, TWidget>::TPluginCheckControl() : FState(std::make_shared<TPluginCheckState>()) {
  TMainThread::Synchronize([this] {
    auto* widget = new TWidget();
    widget->setChecked(false);
    widget->adjustSize();
    // Owned by the widget as its child, and so deleted with it.
    new TPluginCheckLink(widget, FState);
    const std::shared_ptr<TPluginCheckState> state = FState;
    QObject::connect(widget, &QAbstractButton::toggled, widget, [state] {
      // The copy keeps the running function alive if the handler sets another one.
      if (const TPluginClickHandler handler = state->ClickHandler)
        InvokePluginHandler(PluginCheckFailure, handler);
    });
    FWidget = widget;
  });
}

template <class TInterface, class TWidget>
void TPluginCheckControl<TInterface, TWidget>::SetCaption(const QString& text) {
  OnWidget([&](TWidget& w) {
    w.setText(text);
    // Only the width follows the text; the height stays.
    if (FState->AutoWidth)
      w.resize(w.sizeHint().width(), w.height());
  });
}

template <class TInterface, class TWidget>
QString TPluginCheckControl<TInterface, TWidget>::GetCaption() {
  QString text;
  OnWidget([&](TWidget& w) { text = w.text(); });
  return text;
}

template <class TInterface, class TWidget>
void TPluginCheckControl<TInterface, TWidget>::SetSize(QSize size) {
  OnWidget([&](TWidget& w) {
    // From now on the plug-in's size wins over the caption's width.
    FState->AutoWidth = false;
    w.resize(size);
  });
}

template <class TInterface, class TWidget>
void TPluginCheckControl<TInterface, TWidget>::SetChecked(bool value) {
  // The change is made with the signals of every button it may touch blocked; the handlers of
  // those it did change then run here, on the caller's thread.
  std::vector<TPluginClickHandler> changed;
  OnWidget([&](TWidget& w) {
    const std::vector<QAbstractButton*> group = PluginCheckGroupOf(w, value);
    std::vector<bool> before;
    for (QAbstractButton* button : group) {
      before.push_back(button->isChecked());
      button->blockSignals(true);
    }
    // Qt refuses to uncheck the checked button of an exclusive group, so exclusivity is lifted for
    // the moment of the change.
    if (!value && w.autoExclusive()) {
      w.setAutoExclusive(false);
      w.setChecked(false);
      w.setAutoExclusive(true);
    } else {
      w.setChecked(value);
    }
    for (std::size_t i = 0; i < group.size(); ++i) {
      group[i]->blockSignals(false);
      // If A is checked and B gets SetChecked(true), the group is B, A; the states go from false,
      // true to true, false, and both handlers are collected, B's first. Setting the state a
      // button already has collects none.
      if (group[i]->isChecked() != before[i])
        if (TPluginClickHandler handler = PluginCheckHandlerOf(*group[i]))
          changed.push_back(std::move(handler));
    }
  });
  // Run after OnWidget has returned, so the main thread is not held up by a plug-in's handler when
  // the caller is on another thread.
  for (const TPluginClickHandler& handler : changed)
    InvokePluginHandler(PluginCheckFailure, handler);
}

template <class TInterface, class TWidget>
bool TPluginCheckControl<TInterface, TWidget>::GetChecked() {
  bool value = false;
  OnWidget([&](TWidget& w) { value = w.isChecked(); });
  return value;
}

template <class TInterface, class TWidget>
void TPluginCheckControl<TInterface, TWidget>::SetClickHandler(TPluginClickHandler handler) {
  OnWidget([&](TWidget&) { FState->ClickHandler = std::move(handler); });
}

// The member definitions are visible only here, so each interface and widget pair in use needs its
// instantiation; the header declares both as extern.
template class TPluginCheckControl<IPluginCheckbox, QCheckBox>;
template class TPluginCheckControl<IPluginRadioButton, QRadioButton>;
