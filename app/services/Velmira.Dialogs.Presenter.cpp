#include "app/services/Velmira.Dialogs.Presenter.h"

#include "app/environment/Velmira.MainFormLocator.h"
#include "core/Core.TypesRegistry.h"

#include <QFileDialog>

int TMessageDialogPresenter::ShowMessage(const QString& message, const QString& details, TOVTMsgDlgType type,
                                         TOVTMsgDlgButtons buttons, const TOVTTranslate& translate,
                                         bool* doNotShowAgain) {
  return MessageDlg(message, details, type, buttons, translate, doNotShowAgain, FindMainForm());
}

bool TMessageDialogPresenter::InputQuery(const QString& caption, const QString& prompt, const TOVTTranslate& translate,
                                         QString& value) {
  return ::InputQuery(caption, prompt, translate, value, FindMainForm());
}

bool TFileDialogs::SelectDirectory(const QString& caption, QString& value) {
  const QString folder = QFileDialog::getExistingDirectory(FindMainForm(), caption, value);
  if (folder.isEmpty())
    return false;
  value = folder;
  return true;
}

void RegisterDialogsPresenterTypes() {
  TTypesRegistry::Add<IMessageDialogPresenter, TMessageDialogPresenter>().AsSingleton();
  TTypesRegistry::Add<IFileDialogs, TFileDialogs>().AsSingleton();
}
