#include "app/settings/Velmira.FormHelper.h"

#include "app/environment/Velmira.MainFormLocator.h"
#include "app/settings/Velmira.FormHelper.OVTFMXFramework.h"
#include "app/settings/Velmira.FormHelper.Translator.h"
#include "app/settings/Velmira.FormsRegistry.h"
#include "core/Core.Translation.Hash.h"

#include <QMenu>
#include <QWidget>

namespace {

std::shared_ptr<ILocalization>& FormsLocalization() {
  static std::shared_ptr<ILocalization> localization;
  return localization;
}

uint32_t ContextOf(const QWidget& form) {
  return form.objectName().isEmpty() ? 0 : SuperFastHash(form.objectName());
}

} // namespace

void TFormHelper::SetupForm(QWidget& form, TContainer& container, const TInjectFields& inject) {
  if (!FormsLocalization())
    FormsLocalization() = container.Resolve<ILocalization>();
  if (inject)
    inject(container);
  InstallPopupMenuTranslation(FormsLocalization());
  TranslateControlTree(&form, TFormTranslator(FormsLocalization(), ContextOf(form)));
  TFormsRegistry::Add(&form);
}

void TFormHelper::CenterForm(QWidget& form) {
  const QWidget* mainForm = FindMainForm();
  if (!mainForm || mainForm == &form)
    return;
  const QRect main = mainForm->frameGeometry();
  const int left = main.left() + main.width() / 2 - form.width() / 2;
  const int top = main.top() + main.height() / 2 - form.height() / 2;
  if (form.x() != left || form.y() != top)
    form.move(left, top);
}

QString TFormHelper::_(const QWidget& form, const QString& text) { return _(text, ContextOf(form)); }

QString TFormHelper::_(const QString& text, uint32_t source) {
  return FormsLocalization() ? FormsLocalization()->Translate(text, source) : text;
}

QString TFormHelper::_P(const QString& text) {
  return FormsLocalization() ? FormsLocalization()->TranslatePreset(text) : text;
}

void TFormHelper::UpdatePopupMenuEntries(QMenu* menu, bool enabled) {
  if (!menu)
    return;
  for (QAction* action : menu->actions())
    if (!action->isSeparator() && action->text() != u"-")
      action->setEnabled(enabled);
}

std::shared_ptr<ILocalization> TFormHelper::Localization() { return FormsLocalization(); }

void TFormHelper::Reset() {
  FormsLocalization().reset();
  ResetPopupMenuTranslation();
}
