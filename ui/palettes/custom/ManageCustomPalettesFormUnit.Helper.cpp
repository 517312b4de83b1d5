/*
 * Carries out what the user does to custom palettes, each action as one exchange: ask through a
 * dialog, answer false when the user declines, otherwise change the palette or the registry. Every
 * palette made here passes through AddNewPalette, which takes its title from NewPaletteName. That
 * method and RenamePalette both rely on IsNameFree, so one rule decides when two titles clash.
 * Nothing is caught here, so exceptions reach the caller.
 */
#include "ui/palettes/custom/ManageCustomPalettesFormUnit.Helper.h"

#include "core/Core.TypesRegistry.h"
#include "ui/controls/OVT.FMX.DialogTypes.h"
#include "ui/controls/OVT.FMX.DockFrame.h"

namespace {
// Letter case is ignored for A to Z only, as the names' comparison always did.
bool SameAsciiText(const QString& a, const QString& b) {
  // Folding turns one code unit into one, so texts of different lengths cannot match, and one
  // index serves both below.
  if (a.size() != b.size())
    return false;
  for (qsizetype i = 0; i < a.size(); ++i) {
    // 'b' becomes 'B', while 'ä' and 'Ä' stay different.
    const auto fold = [](char16_t c) { return c >= u'a' && c <= u'z' ? char16_t(c - u'a' + u'A') : c; };
    if (fold(a.at(i).unicode()) != fold(b.at(i).unicode()))
      return false;
  }
  return true;
}
} // namespace

TManageCustomPalettesHelper::TManageCustomPalettesHelper(std::shared_ptr<IPalettes> palettes,
                                                         std::shared_ptr<ICustomPalettesFactory> factory,
                                                         std::shared_ptr<IAddCustomPaletteForm> addCustomPalette,
                                                         std::shared_ptr<ILocalization> localization,
                                                         std::shared_ptr<IDialogs> dialogs)
    : FPalettes(std::move(palettes)), FCustomPalettesFactory(std::move(factory)),
      FAddCustomPalette(std::move(addCustomPalette)), FLocalization(std::move(localization)),
      FDialogs(std::move(dialogs)) {}

QString TManageCustomPalettesHelper::Text(const char* english) const {
  return FLocalization->TranslateText(QString::fromUtf8(english));
}

bool TManageCustomPalettesHelper::IsNameFree(const QString& name) const {
  for (const IPalette* palette : FPalettes->GetAll()) {
    if (SameAsciiText(palette->GetTitle(), name))
      return false;
  }
  return true;
}

QString TManageCustomPalettesHelper::NewPaletteName() const {
  const QString pattern = Text("Custom palette %d");
  QString name;
  for (int i = 1; i <= 999; ++i) {
    // The number goes in after translation, so a translated pattern must keep "%d". With "Custom
    // palette 1" and "CUSTOM PALETTE 2" taken, the third round returns "Custom palette 3".
    name = QString(pattern).replace(QStringLiteral("%d"), QString::number(i));
    if (IsNameFree(name))
      return name;
  }
  return name;
}

void TManageCustomPalettesHelper::AddNewPalette(const TCustomPaletteCommand& command) {
  FPalettes->Add(FCustomPalettesFactory->CreateNew(NewPaletteName(), command));
}

bool TManageCustomPalettesHelper::NewPalette() {
  TCustomPaletteCommand command;
  if (!FAddCustomPalette->Show(command))
    return false;
  AddNewPalette(command);
  return true;
}

bool TManageCustomPalettesHelper::RenamePalette(ICustomPalette& palette) {
  QString name = palette.GetTitle();
  if (!FDialogs->InputQuery(Text("Rename custom palette"), Text("Name:"), name))
    return false;
  if (!IsNameFree(name)) {
    FDialogs->MessageBox(Text("That custom palette already exists. Please choose a different name for this custom palette."),
                         TMsgDlgType::Warning, TMsgDlgButtons{TMsgDlgBtn::OK});
    return false;
  }
  palette.SetTitle(name);
  // SetTitle comes first, so that the palette already answers with the new title when the registry
  // is told of the change.
  FPalettes->Update(palette.ID());
  return true;
}

bool TManageCustomPalettesHelper::DeletePalette(ICustomPalette& palette) {
  // A title that itself contains "%s" appears as it is, because replace does not search the text
  // it has just inserted.
  const QString question = Text("Delete the custom palette \"%s\"?").replace(QStringLiteral("%s"), palette.GetTitle());
  if (FDialogs->MessageBox(question, TMsgDlgType::Confirmation, TMsgDlgButtons{TMsgDlgBtn::Yes, TMsgDlgBtn::No}) !=
      ModalResult::Yes)
    return false;
  // This is the last use of the palette; code added after Remove must not count on it still
  // existing.
  FPalettes->Remove(palette.ID());
  return true;
}

bool TManageCustomPalettesHelper::AddCommand(ICustomPalette& palette) {
  TCustomPaletteCommand command;
  if (!FAddCustomPalette->Show(command))
    return false;
  palette.AddCommand(command);
  return true;
}

bool TManageCustomPalettesHelper::AddCommand(TCustomPaletteAction action) {
  QString target;
  TCustomPaletteCommand command;
  if (!FAddCustomPalette->Show(action, target, command))
    return false;
  // An empty target gives a null pointer, which dynamic_cast passes on as null. So no target and a
  // target that is not a custom palette both lead to a new palette holding the command.
  IPalette* found = target.isEmpty() ? nullptr : FPalettes->Get(target);
  if (auto* palette = dynamic_cast<ICustomPalette*>(found))
    palette->AddCommand(command);
  else
    AddNewPalette(command);
  return true;
}

bool TManageCustomPalettesHelper::RemoveCommand(ICustomPalette& palette) {
  const int32_t count = palette.GetCommandCount();
  if (count <= 0)
    return false;
  // The question names the last command, index 2 of three. The check above keeps the index from
  // becoming -1 for an empty palette.
  const QString question =
      Text("Delete the command \"%s\"?").replace(QStringLiteral("%s"), palette.GetCommandCaption(count - 1));
  if (FDialogs->MessageBox(question, TMsgDlgType::Confirmation, TMsgDlgButtons{TMsgDlgBtn::Yes, TMsgDlgBtn::No}) !=
      ModalResult::Yes)
    return false;
  return palette.RemoveCommand();
}

void RegisterManageCustomPalettesHelperTypes() {
  TTypesRegistry::Add<IManageCustomPalettesHelper, TManageCustomPalettesHelper>();
}
