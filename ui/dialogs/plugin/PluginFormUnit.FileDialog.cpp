/*
 * Gathers the settings of an open or save dialog in FRequest and shows the program's dialog with a
 * copy of them. Setters, getters and Show go through Request, which raises once the control is
 * released. The plain QObject in FObject gives the form something to own; it is made on the main
 * thread and so belongs to it.
 */
#include "ui/dialogs/plugin/PluginFormUnit.FileDialog.h"

#include "core/Core.MainThread.h"
#include "core/base/Core.Exception.h"
#include "ui/dialogs/plugin/PluginFormUnit.h"

template <class TInterface, bool Save>
TPluginFileDialog<TInterface, Save>::TPluginFileDialog(std::shared_ptr<IFileDialogsHelper> fileDialogs)
    : FFileDialogs(std::move(fileDialogs)) {
  FRequest.Save = Save;
  TMainThread::Synchronize([this] { FObject = new QObject(); });
}

template <class TInterface, bool Save>
TPluginFileDialog<TInterface, Save>::~TPluginFileDialog() {
  DeletePluginWidget(FObject.data());
}

template <class TInterface, bool Save>
QObject* TPluginFileDialog<TInterface, Save>::AsObject() {
  QObject* object = nullptr;
  TMainThread::Synchronize([&] { object = FReleased ? nullptr : FObject.data(); });
  return object;
}

template <class TInterface, bool Save>
void TPluginFileDialog<TInterface, Save>::Release() {
  if (FReleased)
    return;
  // The flag and the swap come first, so a second Release returns early and AsObject gives null
  // from here on.
  FReleased = true;
  QPointer<QObject> object;
  object.swap(FObject);
  // The form may have deleted the object already, as its layout becomes the parent of added
  // controls; the QPointer is then null.
  TMainThread::Synchronize([&] {
    if (object)
      object->deleteLater();
  });
}

template <class TInterface, bool Save>
TFileDialogRequest& TPluginFileDialog<TInterface, Save>::Request() {
  if (FReleased)
    throw EVelmiraError(QStringLiteral("The control is gone"));
  return FRequest;
}

template <class TInterface, bool Save>
void TPluginFileDialog<TInterface, Save>::SetTitle(const QString& title) {
  Request().Title = title;
}

template <class TInterface, bool Save>
void TPluginFileDialog<TInterface, Save>::SetFileName(const QString& fileName) {
  Request().FileName = fileName;
}

template <class TInterface, bool Save>
QString TPluginFileDialog<TInterface, Save>::GetFileName() {
  return Request().FileName;
}

template <class TInterface, bool Save>
void TPluginFileDialog<TInterface, Save>::SetInitialDir(const QString& dir) {
  Request().InitialDir = dir;
}

template <class TInterface, bool Save>
void TPluginFileDialog<TInterface, Save>::SetDefaultExt(const QString& extension) {
  Request().DefaultExt = extension;
}

template <class TInterface, bool Save>
void TPluginFileDialog<TInterface, Save>::AddExt(const QString& caption, const QString& extension) {
  TFileDialogRequest& request = Request();
  const QString pair = caption + QStringLiteral("|*.") + extension;
  // Pairs are joined with a bar: Images with png and then Text with txt give
  // Images|*.png|Text|*.txt.
  request.Filter = request.Filter.isEmpty() ? pair : request.Filter + QLatin1Char('|') + pair;
}

template <class TInterface, bool Save>
QString TPluginFileDialog<TInterface, Save>::GetFilter() {
  return Request().Filter;
}

template <class TInterface, bool Save>
bool TPluginFileDialog<TInterface, Save>::Show() {
  // A copy is passed, so a cancelled dialog leaves the stored settings as they were; after a
  // choice only the file name is taken over.
  TFileDialogRequest request = Request();
  if (!FFileDialogs)
    throw EVelmiraError(QStringLiteral("No file dialog is available"));
  bool chosen = false;
  TMainThread::Synchronize([&] { chosen = FFileDialogs->ShowFileDialog(request); });
  if (!chosen)
    return false;
  FRequest.FileName = request.FileName;
  return true;
}

// The member bodies live in this source, so another combination of arguments needs its own line
// here and in the header's extern list.
template class TPluginFileDialog<IPluginOpenDialog, false>;
template class TPluginFileDialog<IPluginSaveDialog, true>;
