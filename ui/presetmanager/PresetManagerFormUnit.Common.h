#pragma once
// What the preset-manager helpers of every kind share: the name comparison, the warning and
// question boxes, whether the active document can be captured from, and the rename, delete and
// arrange flow over one preset library.

#include "core/contracts/Velmira.Interfaces.BrushLibrary.h"
#include "core/contracts/Velmira.Interfaces.Command.h"
#include "core/contracts/Velmira.Interfaces.Dialogs.h"
#include "core/contracts/Velmira.Interfaces.Documents.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "core/contracts/Velmira.Interfaces.PresetLibrary.h"

#include <QString>
#include <QUuid>

#include <memory>
#include <utility>

// Equal when the texts differ at most in the case of the letters A to Z.
bool PresetNameSame(const QString& a, const QString& b);
// Equal to name as stored or as translated.
bool PresetNameMatches(const QString& storedName, const QString& name, const ILocalization& localization);
// text with every character not allowed in a file name, and every ".", turned into "_".
QString PresetFolderSafeName(const QString& text);

// Whether a variant of any brush category, in category order, has the name.
bool BrushVariantNameExists(IBrushLibrary& library, const QString& name, const ILocalization& localization);

// A warning box with an OK button, the text translated.
void ShowPresetWarning(IDialogs& dialogs, const ILocalization& localization, const QString& message);
// A Yes/No question, the text translated and its "%s" replaced by name; true only for Yes, so
// that a box closed without a choice changes nothing.
bool ConfirmPresetQuestion(IDialogs& dialogs, const ILocalization& localization, const QString& question,
                           const QString& name);

// Whether the active document has a selection and an active pixel layer; an image stamp
// needs an RGBA layer too.
bool CanCaptureFromActiveDocument(IDocuments& documents, bool needsAlpha);
// Whether the active document has an active pixel layer.
bool CanMapActiveDocument(IDocuments& documents);

// Runs the command on the active document while user interaction is blocked.
void ExecutePresetCommand(ICommandFactory& factory, TCommandName name, TCommandParameterPtr parameter);

// The words of one preset kind.
struct TPresetKindWords {
  QString RenameCaption;
  QString NameInUse;
  QString DeleteQuestion;
};

// Rename, delete and arrange over one preset library.
template <class TLibrary>
class TPresetKindOperations {
public:
  TPresetKindOperations(std::shared_ptr<TLibrary> library, std::shared_ptr<IDialogs> dialogs,
                        std::shared_ptr<ILocalization> localization, TPresetKindWords words)
      : FLibrary(std::move(library)), FDialogs(std::move(dialogs)), FLocalization(std::move(localization)),
        FWords(std::move(words)) {}

  bool NameExists(const QString& name) const {
    for (const auto& item : FLibrary->Items())
      if (item && PresetNameMatches(item->GetName(), name, *FLocalization))
        return true;
    return false;
  }
  bool CanRename(const QUuid& id) const {
    const auto item = FLibrary->GetItem(id);
    return item && !item->IsReadOnly();
  }
  bool CanDelete(const QUuid& id) const { return CanRename(id) && FLibrary->Count() > 1; }

  void Rename(const QUuid& id) const {
    const auto item = FLibrary->GetItem(id);
    if (!item || item->IsReadOnly())
      return;
    const QString current = FLocalization->TranslatePreset(item->GetName());
    QString value = current;
    if (!FDialogs->InputQuery(FLocalization->TranslateText(FWords.RenameCaption),
                              FLocalization->TranslateText(QStringLiteral("Name:")), value))
      return;
    if (value == current)
      return;
    if (NameExists(value)) {
      WarnNameInUse();
      return;
    }
    item->SetName(value);
  }

  void Delete(const QUuid& id) const {
    const auto item = FLibrary->GetItem(id);
    if (!item || item->IsReadOnly())
      return;
    if (ConfirmPresetQuestion(*FDialogs, *FLocalization, FWords.DeleteQuestion,
                              FLocalization->TranslatePreset(item->GetName())))
      FLibrary->RemoveItem(id);
  }

  void Arrange(const QUuid& id, TPresetLibraryArrangePosition newPos) const { FLibrary->ArrangeItem(id, newPos); }

  void WarnNameInUse() const { ShowPresetWarning(*FDialogs, *FLocalization, FWords.NameInUse); }

  // The name that the user confirmed in an input query, pre-filled with the translated default.
  bool AskName(const QString& caption, const QString& defaultName, QString& name) const {
    name = FLocalization->TranslateText(defaultName);
    return FDialogs->InputQuery(FLocalization->TranslateText(caption),
                                FLocalization->TranslateText(QStringLiteral("Name:")), name);
  }

  const std::shared_ptr<TLibrary>& Library() const { return FLibrary; }

private:
  const std::shared_ptr<TLibrary> FLibrary;
  const std::shared_ptr<IDialogs> FDialogs;
  const std::shared_ptr<ILocalization> FLocalization;
  const TPresetKindWords FWords;
};
