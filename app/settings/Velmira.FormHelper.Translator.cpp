#include "app/settings/Velmira.FormHelper.Translator.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDockWidget>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QSignalBlocker>

namespace {

// Sets a text only when the translation differs, so that untouched widgets keep what
// else they show (a label's picture) and emit no change.
template <class TSet>
void Replace(const QString& text, const TFormTranslator& translator, TSet set) {
  const QString translated = translator.Translate(text);
  if (translated != text)
    set(translated);
}

void TranslateToolTip(QWidget* widget, const TFormTranslator& translator) {
  Replace(widget->toolTip(), translator, [widget](const QString& t) { widget->setToolTip(t); });
}

void TranslateMenu(QMenu* menu, const TFormTranslator& translator) {
  Replace(menu->title(), translator, [menu](const QString& t) { menu->setTitle(t); });
  for (QAction* action : menu->actions()) {
    if (action->isSeparator() || action->text() == u"-")
      continue;
    // A tool tip Qt derives from the text follows the text by itself.
    const bool ownToolTip = action->toolTip() != QString(action->text()).remove(u'&');
    const QString toolTip = action->toolTip();
    Replace(action->text(), translator, [action](const QString& t) { action->setText(t); });
    if (ownToolTip)
      Replace(toolTip, translator, [action](const QString& t) { action->setToolTip(t); });
    if (QMenu* submenu = action->menu())
      TranslateMenu(submenu, translator);
  }
}

void TranslateOne(QWidget* control, const TFormTranslator& translator) {
  if (auto* menu = qobject_cast<QMenu*>(control)) {
    TranslateMenu(menu, translator);
    return;
  }
  if (control->isWindow() || qobject_cast<QDockWidget*>(control)) {
    Replace(control->windowTitle(), translator, [control](const QString& t) { control->setWindowTitle(t); });
    return;
  }
  if (auto* label = qobject_cast<QLabel*>(control)) {
    Replace(label->text(), translator, [label](const QString& t) { label->setText(t); });
  } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
    Replace(button->text(), translator, [button](const QString& t) { button->setText(t); });
  } else if (auto* group = qobject_cast<QGroupBox*>(control)) {
    Replace(group->title(), translator, [group](const QString& t) { group->setTitle(t); });
  } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
    const QSignalBlocker blocker(combo);
    for (int i = 0; i < combo->count(); ++i)
      Replace(combo->itemText(i), translator, [combo, i](const QString& t) { combo->setItemText(i, t); });
  } else {
    return;
  }
  TranslateToolTip(control, translator);
}

} // namespace

TFormTranslator::TFormTranslator(std::shared_ptr<ILocalization> localization, uint32_t source)
    : FLocalization(std::move(localization)), FSource(source) {}

QString TFormTranslator::Translate(const QString& text) const {
  if (text.isEmpty() || !FLocalization)
    return text;
  return FLocalization->Translate(text, FSource);
}

void TranslateControlTree(QWidget* control, const TFormTranslator& translator) {
  if (!control)
    return;
  TranslateOne(control, translator);
  for (QObject* child : control->children())
    if (auto* widget = qobject_cast<QWidget*>(child))
      TranslateControlTree(widget, translator);
}
