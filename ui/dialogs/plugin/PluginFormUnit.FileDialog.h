#pragma once
// The open and save dialogs of a plug-in: what the plug-in sets is kept here and handed to the
// program's file dialogs at each Show, which runs on the main thread while the caller waits.
// The framework object stands for the dialog on the form.

#include "core/contracts/Velmira.Interfaces.FileDialogs.h"
#include "plugins/dialogs/Velmira.PluginHost.DlgMgrBlock.Controls.h"

#include <QPointer>

#include <memory>

template <class TInterface, bool Save>
class TPluginFileDialog final : public TInterface {
public:
  // Without the program's file dialogs Show raises.
  explicit TPluginFileDialog(std::shared_ptr<IFileDialogsHelper> fileDialogs);
  ~TPluginFileDialog() override;

  QObject* AsObject() override;
  void Release() override;
  void SetTitle(const QString& title) override;
  void SetFileName(const QString& fileName) override;
  QString GetFileName() override;
  void SetInitialDir(const QString& dir) override;
  void SetDefaultExt(const QString& extension) override;
  void AddExt(const QString& caption, const QString& extension) override;
  QString GetFilter() override;
  bool Show() override;

private:
  TFileDialogRequest& Request();

  std::shared_ptr<IFileDialogsHelper> FFileDialogs;
  QPointer<QObject> FObject;
  bool FReleased = false;
  TFileDialogRequest FRequest;
};

using TPluginOpenDialog = TPluginFileDialog<IPluginOpenDialog, false>;
using TPluginSaveDialog = TPluginFileDialog<IPluginSaveDialog, true>;

extern template class TPluginFileDialog<IPluginOpenDialog, false>;
extern template class TPluginFileDialog<IPluginSaveDialog, true>;
