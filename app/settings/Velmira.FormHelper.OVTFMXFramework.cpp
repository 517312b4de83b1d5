#include "app/settings/Velmira.FormHelper.OVTFMXFramework.h"

#include "app/settings/Velmira.FormHelper.Translator.h"
#include "ui/controls/OVT.FMX.Framework.h"

#include <QMenu>

namespace {

std::shared_ptr<ILocalization>& PopupLocalization() {
  static std::shared_ptr<ILocalization> localization;
  return localization;
}

} // namespace

void InstallPopupMenuTranslation(std::shared_ptr<ILocalization> localization) {
  if (!PopupLocalization())
    PopupLocalization() = std::move(localization);
  if (!HasCreatePopupMenuHook())
    SetCreatePopupMenuHook(&OnCreatePopupMenu);
}

void ResetPopupMenuTranslation() { PopupLocalization().reset(); }

void OnCreatePopupMenu(QMenu* menu) {
  if (PopupLocalization())
    TranslateControlTree(menu, TFormTranslator(PopupLocalization(), 0));
}
