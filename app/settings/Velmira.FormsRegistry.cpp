#include "app/settings/Velmira.FormsRegistry.h"

#include <QPointer>
#include <QWidget>

#include <algorithm>

namespace {

std::vector<QPointer<QWidget>>& Registered() {
  static std::vector<QPointer<QWidget>> forms;
  return forms;
}

void Prune() {
  std::vector<QPointer<QWidget>>& forms = Registered();
  forms.erase(std::remove_if(forms.begin(), forms.end(), [](const QPointer<QWidget>& form) { return form.isNull(); }),
              forms.end());
}

}  // namespace

void TFormsRegistry::Add(QWidget* form) {
  Prune();
  std::vector<QPointer<QWidget>>& forms = Registered();
  if (form && std::none_of(forms.begin(), forms.end(), [form](const QPointer<QWidget>& f) { return f == form; }))
    forms.emplace_back(form);
}

std::vector<QWidget*> TFormsRegistry::Forms() {
  Prune();
  std::vector<QWidget*> result;
  for (const QPointer<QWidget>& form : Registered())
    result.push_back(form.data());
  return result;
}
