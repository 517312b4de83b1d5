#pragma once
// The shortcut list as a printable HTML page: the menus with their assignable commands, the
// tools and the custom actions, each with its key.

#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.KeyboardShortcuts.h"
#include "core/contracts/Velmira.Interfaces.KeyboardShortcutsEditorHelper.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "core/contracts/Velmira.Interfaces.ProductInfo.h"
#include "ui/mainwindow/shortcuts/MainformUnit.KeyboardShortcutsHelper.h"

#include <QStringList>

#include <memory>
#include <vector>

class QAction;
class QMenuBar;

class IKeyboardShortcutsEditorHtml {
public:
  virtual ~IKeyboardShortcutsEditorHtml() = default;
  // The whole page; menu may be null (no menu rows).
  virtual QString Generate(const QMenuBar* menu, const std::vector<TKeyboardShortcut>& shortcuts) = 0;
};

class TKeyboardShortcutsEditorHtml : public IKeyboardShortcutsEditorHtml {
public:
  using Inject = TInject<ILocalization, IKeyboardShortcutsHelper, IKeyboardShortcutsEditorHelper, IProductInfo>;
  TKeyboardShortcutsEditorHtml(std::shared_ptr<ILocalization> localization,
                               std::shared_ptr<IKeyboardShortcutsHelper> helper,
                               std::shared_ptr<IKeyboardShortcutsEditorHelper> editorHelper,
                               std::shared_ptr<IProductInfo> productInfo);

  QString Generate(const QMenuBar* menu, const std::vector<TKeyboardShortcut>& shortcuts) override;

  // The page's escaping of a text: quotes, angle brackets and the German letters.
  static QString Escape(const QString& text);

private:
  void Add(const QString& line);
  void AddHead();
  void AddSection(const QString& title, const QString& first, const QString& second);
  void AddCommandRow(const QString& caption, const QString& key);
  void AddMenus(const QMenuBar& menu, const std::vector<TKeyboardShortcut>& shortcuts);
  QString KeyText(const std::vector<TKeyboardShortcut>& shortcuts, TKeyboardShortcutId id,
                  TKeyboardShortcutKind kind) const;
  QString Translate(const char* text) const;

  QStringList FData;
  std::shared_ptr<ILocalization> FLocalization;
  std::shared_ptr<IKeyboardShortcutsHelper> FKeyboardShortcutsHelper;
  std::shared_ptr<IKeyboardShortcutsEditorHelper> FKeyboardShortcutsEditorHelper;
  std::shared_ptr<IProductInfo> FProductInfo;
};

void RegisterKeyboardShortcutsEditorHtmlTypes();
