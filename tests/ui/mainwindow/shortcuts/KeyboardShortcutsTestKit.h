/*
 * Wires the shortcut services into a container and lets tests put bytes on disk and read them
 * back. TShortcutsKit owns a temporary root; the folders object derives its paths from it, and the
 * standard resources are initialized on the Standard folder below it, so both look at the same
 * shipped sets. A test of loading writes its files first and then calls Initialize on the set that
 * Shortcuts() resolves. VKSBytes encodes records with TKeyboardShortcutsVKSWriter, so expected
 * file contents follow the writer's format. TTestMenuBar stands apart from the container and is
 * passed to the helper when menu keys are tested.
 */
#pragma once
// The keyboard shortcuts' services over a temporary user folder and Standard folder, with the
// main window's menus on a menu bar of their own.

#include "app/services/Velmira.Messenger.h"
#include "core/Core.Container.h"
#include "core/Core.MemoryStream.h"
#include "core/Core.TypesRegistry.h"
#include "core/Velmira.KeyboardShortcuts.VKSWriter.h"
#include "core/Velmira.StandardResources.h"
#include "tests/support/Velmira.FakeDialogs.h"
#include "tests/support/Velmira.RecordingErrorHandler.h"
#include "tests/support/Velmira.StandIn.Localization.h"
#include "ui/mainwindow/MainformUnit.MenuTree.h"
#include "ui/mainwindow/shortcuts/KeyboardShortcutsEditorFormUnit.Helper.h"
#include "ui/mainwindow/shortcuts/KeyboardShortcutsEditorFormUnit.Html.h"
#include "ui/mainwindow/shortcuts/KeyboardShortcutsEditorFormUnit.Sets.h"
#include "ui/mainwindow/shortcuts/MainformUnit.KeyboardShortcutsHelper.h"
#include "ui/mainwindow/shortcuts/Velmira.KeyboardShortcuts.h"

#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>

#include <array>
#include <memory>

class TTestShortcutsFolders : public IKeyboardShortcutsFolders {
public:
  explicit TTestShortcutsFolders(const QString& root) : FRoot(root) {}
  TKeyboardShortcutsPaths Paths() const override {
    // The values are positional. The default file lies inside the folder of shipped sets, so it is
    // also listed as a named set, while the user's named sets have a subfolder beside the active
    // set's file.
    return {FRoot + QStringLiteral("/data/Keyboard Shortcuts.vks"),
            FRoot + QStringLiteral("/Standard/Keyboard Shortcuts/Velmira Default.vks"),
            FRoot + QStringLiteral("/Standard/Keyboard Shortcuts"), FRoot + QStringLiteral("/data/Keyboard Shortcuts"),
            FRoot + QStringLiteral("/data")};
  }

private:
  QString FRoot;
};

class TTestProductInfo : public IProductInfo {
public:
  QString Name() override { return QStringLiteral("Velmira"); }
  int32_t VersionMajor() override { return 1; }
  int32_t VersionMinor() override { return 0; }
  int32_t VersionRelease() override { return 0; }
  QString Version() override { return QStringLiteral("1.0.0"); }
};

inline QByteArray VKSBytes(const std::vector<TKeyboardShortcut>& records) {
  TMemoryStream stream;
  TKeyboardShortcutsVKSWriter(&stream).WriteFile(records);
  QByteArray bytes(int(stream.Size()), '\0');
  // Writing has moved the position to the end, so it goes back to the start before the bytes are
  // read.
  stream.SetPosition(0);
  if (!bytes.isEmpty())
    stream.ReadBuffer(bytes.data(), bytes.size());
  return bytes;
}

inline void WriteBytes(const QString& fileName, const QByteArray& bytes) {
  // Creates the folders on the way, because a new root is empty.
  QDir().mkpath(QFileInfo(fileName).absolutePath());
  QFile file(fileName);
  if (file.open(QIODevice::WriteOnly))
    file.write(bytes);
}

// A missing file and an empty one both give an empty array; a test that must tell them apart also
// asks QFileInfo::exists.
inline QByteArray ReadBytes(const QString& fileName) {
  QFile file(fileName);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The main window's nine menus, their items made Dynamic as their menu commands make them.
class TTestMenuBar {
public:
  TTestMenuBar() {
    std::array<QMenu*, 9> menus{};
    const char* captions[] = {"File", "Edit", "Document", "Layer", "Select", "Filter", "View", "Window", "Help"};
    for (int i = 0; i < 9; ++i)
      menus[i] = Bar.addMenu(QString::fromLatin1(captions[i]));
    CreateMenuTree(menus);
    // Separators, items that open a submenu and items without a name keep no mode, which leaves
    // the named leaves.
    for (QAction* item : Bar.findChildren<QAction*>())
      if (!item->isSeparator() && !item->menu() && !item->objectName().isEmpty())
        item->setProperty("shortCutMode", 1);
  }
  // Gives null when no item has that name, and a misspelt name in a test ends in a null pointer.
  QAction* Item(const char* name) const { return Bar.findChild<QAction*>(QString::fromLatin1(name)); }

  QMenuBar Bar;
};

struct TShortcutsKit {
  TShortcutsKit() {
    Resources->Initialize(Root.path() + QStringLiteral("/Standard"));
    Container.RegisterInstance<IStandardResources>(Resources);
    Container.RegisterInstance<IKeyboardShortcutsFolders>(Folders);
    Container.RegisterInstance<ILocalization>(Localization);
    Container.RegisterInstance<IDialogs>(Dialogs);
    Container.RegisterInstance<IErrorHandler>(Errors);
    Container.RegisterInstance<IProductInfo>(std::make_shared<TTestProductInfo>());
    Container.RegisterType<IMessenger, TMessenger>().AsSingleton();
    // Shortcuts() resolves anew on each call, so setting records through one call and reading them
    // through the next depends on there being a single instance.
    Container.RegisterType<IKeyboardShortcuts, TKeyboardShortcuts>().AsSingleton();
    Container.RegisterType<IKeyboardShortcutsSets, TKeyboardShortcutsSets>();
    Container.RegisterType<IKeyboardShortcutsHelper, TKeyboardShortcutsHelper>().AsSingleton();
    Container.RegisterType<IKeyboardShortcutsEditorHelper, TKeyboardShortcutsEditorHelper>().AsSingleton();
    Container.RegisterType<IKeyboardShortcutsEditorHtml, TKeyboardShortcutsEditorHtml>().AsSingleton();
    Container.Build();
  }
  TKeyboardShortcutsPaths Paths() const { return Folders->Paths(); }
  std::shared_ptr<IKeyboardShortcuts> Shortcuts() { return Container.Resolve<IKeyboardShortcuts>(); }

  // Root comes first because Folders takes its path while the members are initialized in order.
  // Members are destroyed in reverse, so the container goes before the temporary folder is
  // removed.
  QTemporaryDir Root;
  std::shared_ptr<TStandardResources> Resources = std::make_shared<TStandardResources>();
  std::shared_ptr<TTestShortcutsFolders> Folders = std::make_shared<TTestShortcutsFolders>(Root.path());
  std::shared_ptr<TStandInLocalization> Localization = std::make_shared<TStandInLocalization>();
  std::shared_ptr<TFakeDialogs> Dialogs = std::make_shared<TFakeDialogs>();
  std::shared_ptr<TRecordingErrorHandler> Errors = std::make_shared<TRecordingErrorHandler>();
  TContainer Container;
};
