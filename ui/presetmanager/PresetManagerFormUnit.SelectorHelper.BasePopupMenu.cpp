/*
 * Builds a preset picker's menu and runs its actions. Items are made through NewMenuItem, which
 * also files them by name in FItems, so that states can later be set by name alone. Just before
 * the menu shows, MenuPopup resets and recomputes those states. A click first closes the picker's
 * drop-down and then goes to the command factory, either as a procedure through Execute or, for
 * the preset manager, as a named command. The view style is the exception: it acts on the picker
 * directly and is stored through FSelectorHelper.
 */
#include "ui/presetmanager/PresetManagerFormUnit.SelectorHelper.BasePopupMenu.h"

#include "core/Core.Logging.h"
#include "core/contracts/Velmira.Interfaces.PresetLibraries.h"
#include "document/Core.DocumentData.h"
#include "ui/controls/OVT.FMX.BrushSelector.h"
#include "ui/controls/OVT.FMX.PresetComboBox.h"

#include <QMenu>

TPresetManagerBasePopupMenu::TPresetManagerBasePopupMenu(IPresetManagerSelectorHelper &selectorHelper,
                                                         TPresetMenuServices services)
    : TOVTPopupMenu(nullptr), FSelectorHelper(selectorHelper), FServices(std::move(services)) {
  // Hooked to the signal rather than to PopupAt, so the states are also fresh when the menu is
  // opened another way.
  connect(this, &QMenu::aboutToShow, this, &TPresetManagerBasePopupMenu::MenuPopup);
}

void TPresetManagerBasePopupMenu::PopupAt(const QPoint &globalPos) {
  // The Menu button sits in the picker's drop-down: the drop-down goes before the menu shows,
  // so that the menu is the only pop-up and an item's window opens over the main window.
  CloseOwnerDropDown();
  Popup(globalPos);
}

TOVTMenuItem *TPresetManagerBasePopupMenu::Item(const QString &name) const {
  const auto found = FItems.find(name);
  return found == FItems.end() ? nullptr : found->second;
}

void TPresetManagerBasePopupMenu::MenuPopup() {
  // Items without a condition are enabled again after a showing during a stroke.
  for (QAction *action : actions())
    action->setEnabled(true);
  UpdateItems();
  // Comes last so that it overrides whatever UpdateItems has just enabled.
  if (FServices.ToolsHelper && FServices.ToolsHelper->ToolInUseOrIsPainting())
    for (QAction *action : actions())
      action->setEnabled(false);
}

TOVTMenuItem *TPresetManagerBasePopupMenu::NewMenuItem(const QString &name, const QString &caption,
                                                       std::function<void()> onClick) {
  auto *item = new TOVTMenuItem(this);
  item->setObjectName(name);
  item->setText(FServices.Localization ? FServices.Localization->TranslateText(caption) : caption);
  // The item is the connection's context: a menu that lets go of an item (as a submenu takes
  // it over) drops every connection of the item to the menu.
  if (onClick)
    connect(item, &QAction::triggered, item, [onClick = std::move(onClick)] { onClick(); });
  // Names must be unique within a menu: a second item under the same name would replace the first
  // in the lookup, while both stayed visible.
  FItems[name] = item;
  addAction(item);
  return item;
}

TOVTMenuItem *TPresetManagerBasePopupMenu::NewSeparator(const QString &name) {
  TOVTMenuItem *item = NewMenuItem(name, QStringLiteral("-"), {});
  // The text is cleared because some styles draw a separator's text as a section heading.
  item->setText(QString());
  item->setSeparator(true);
  return item;
}

// The children leave the top level but stay in FItems, so SetEnabled and SetChecked still find
// them. The loops in MenuPopup go over top-level actions and therefore meet the parent item, not
// its children.
TOVTMenuItem *TPresetManagerBasePopupMenu::NewSubMenu(const QString &name, const QString &caption,
                                                      const std::vector<TOVTMenuItem *> &items) {
  TOVTMenuItem *item = NewMenuItem(name, caption, {});
  auto *submenu = new QMenu(this);
  for (TOVTMenuItem *child : items) {
    removeAction(child);
    submenu->addAction(child);
  }
  item->setMenu(submenu);
  return item;
}

// A name without an item is ignored, so shared update code can run for a menu that lacks the item.
void TPresetManagerBasePopupMenu::SetEnabled(const QString &name, bool enabled) {
  if (TOVTMenuItem *item = Item(name))
    item->setEnabled(enabled);
}

void TPresetManagerBasePopupMenu::SetChecked(const QString &name, bool checked) {
  if (TOVTMenuItem *item = Item(name)) {
    item->setCheckable(true);
    item->setChecked(checked);
  }
}

// Handles both kinds of picker, a preset combo box and a brush selector. FPopupComponent turns
// null when the widget is destroyed, and then neither cast matches and nothing happens.
void TPresetManagerBasePopupMenu::CloseOwnerDropDown() {
  if (auto *box = qobject_cast<TOVTPresetComboBox *>(FPopupComponent.data())) {
    // DropDown is called only while the list is open, since its purpose here is to close it.
    if (box->DropDownOpen())
      box->DropDown(box->Placement());
  } else if (auto *selector = qobject_cast<TOVTBrushSelector *>(FPopupComponent.data())) {
    if (selector->DropDownOpen())
      selector->DropDown(selector->ComboBox()->Placement());
  }
}

void TPresetManagerBasePopupMenu::Execute(std::function<void()> proc) {
  CloseOwnerDropDown();
  if (FServices.CommandFactory)
    FServices.CommandFactory->Execute(false, std::move(proc));
}

void TPresetManagerBasePopupMenu::ImportClick() {
  // The closure holds its own share of the helper, so it does not depend on the menu to keep it
  // alive.
  Execute([helper = FServices.ImportExportHelper] {
    if (helper)
      helper->ImportPresets();
  });
}

void TPresetManagerBasePopupMenu::ManagerClick() {
  CloseOwnerDropDown();
  if (FServices.CommandFactory)
    FServices.CommandFactory->Execute(CommandNameToString(TCommandName::ShowPresetManager), TCommandParameterPtr());
}

void TPresetManagerBasePopupMenu::EditPreset(TEditPresetPreset preset) {
  // The active preset is looked up when the procedure runs, not when the menu was built.
  Execute([this, preset] {
    // The number is put in after translation, so a translated text must keep its %d. With NewCount
    // at 2 the name becomes "Untitled 3"; the count is only read here, not raised.
    const QString name = FServices.Localization->TranslateText(QStringLiteral("Untitled %d"))
                             .replace(QStringLiteral("%d"), QString::number(TDocumentData::NewCount() + 1));
    IPresets &presets = *FServices.Presets;
    QUuid id;
    switch (preset) {
    case TEditPresetPreset::Captured:
      id = presets.Captured()->GetActiveItem();
      break;
    case TEditPresetPreset::Paper:
      id = presets.Paper()->GetActiveItem();
      break;
    case TEditPresetPreset::Imagestamp:
      id = presets.Imagestamp()->GetActiveItem();
      break;
    }
    // Without an active preset no edit command is issued.
    if (id.isNull())
      return;
    // This command starts inside a procedure the factory is already running; the option lets it
    // through even while user interaction is blocked.
    FServices.CommandFactory->Execute(CommandNameToString(TCommandName::EditPreset),
                                      std::make_shared<TEditPresetCommandParameter>(name, preset, id),
                                      TCommandOptions{TCommandOption::IgnoreBlockedUserInteraction});
  });
}

void TPresetManagerBasePopupMenu::ExportClick(TPresetsExporterPreset preset, const QUuid &id) {
  Execute([helper = FServices.ImportExportHelper, preset, id] { helper->ExportPreset(preset, id); });
}

void TPresetManagerBasePopupMenu::AsCommandClick(TCustomPaletteAction action) {
  Execute([helper = FServices.CustomPaletteHelper, action] {
    if (helper)
      helper->AddCommand(action);
  });
}

void TPresetManagerBasePopupMenu::StyleClick(TPresetManagerSelector selector, TOVTPresetViewStyle style) {
  auto *box = qobject_cast<TOVTPresetComboBox *>(FPopupComponent.data());
  if (box)
    box->SetStyle(style);
  // The style is read back from the box because the box may settle on another one than asked for.
  // When the picker is not a preset combo box, the requested style is stored as it is.
  FSelectorHelper.SetStyle(selector, int32_t(box ? box->Style() : style));
}

void TPresetManagerBasePopupMenu::UpdateStyleItems(TPresetManagerSelector selector, const QString &listItem,
                                                   const QString &iconItem) {
  // Any remembered style other than List checks the icon item, so exactly one of the two is
  // checked.
  const bool list = FSelectorHelper.GetStyle(selector) == int32_t(TOVTPresetViewStyle::List);
  SetChecked(listItem, list);
  SetChecked(iconItem, !list);
}

void TPresetManagerBasePopupMenu::UpdateServiceItems(const QString &asCommandItem, const QString &managerItem) {
  // An empty name means that the menu has no as-command item.
  if (!asCommandItem.isEmpty())
    SetEnabled(asCommandItem, FServices.CustomPaletteHelper != nullptr);
  SetEnabled(managerItem, FServices.PresetManagerRegistered);
}
