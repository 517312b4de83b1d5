#pragma once
// The Window menu: the document tiles' arrangement, Close All, the palette layouts saved,
// deleted and applied, one item per palette that shows or hides it, and one per open document
// that makes it active. The layout and document items are made anew each time the menu opens.

#include "core/Velmira.MessageSubscriptions.h"
#include "core/contracts/Velmira.Interfaces.Command.h"
#include "core/contracts/Velmira.Interfaces.Documents.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "core/contracts/Velmira.Interfaces.Palettes.h"
#include "ui/docking/OVT.FMX.DocumentAreaGroup.h"
#include "ui/mainwindow/menus/MainformUnit.MenuHelper.h"

#include <QPointer>

#include <array>
#include <map>

class QMenu;
class TOVTDocumentArea;

class TMenuHelperWindowItem : public TMenuHelperItem {
public:
  using Inject = TInject<IMenuCommandFactory, IMenuCommandStatus, IPalettes, ILocalization, IPalettesLayoutLibrary,
                         IMessenger, ICommandFactory, IDocuments>;
  TMenuHelperWindowItem(std::shared_ptr<IMenuCommandFactory> menuCommandFactory,
                        std::shared_ptr<IMenuCommandStatus> menuStatus, std::shared_ptr<IPalettes> palettes,
                        std::shared_ptr<ILocalization> localization, std::shared_ptr<IPalettesLayoutLibrary> library,
                        std::shared_ptr<IMessenger> messenger, std::shared_ptr<ICommandFactory> commandFactory,
                        std::shared_ptr<IDocuments> documents);
  ~TMenuHelperWindowItem() override;

  // Nothing without a main window.
  void Initialize(QObject* mainWindow) override;
  void Update() override;
  QString Name() override { return QStringLiteral("MenuWindow"); }

  // The name a layout's item is made from: "MenuWindowPalettesLayout" and the signed decimal
  // SuperFastHash of the layout's name.
  static QString LayoutItemName(const QString& layoutName);

private:
  struct TArrangementItem {
    QPointer<QAction> Item;
    TOVTDocumentAreaArrangement Arrangement;
  };

  // The palettes' items after MenuSeparator38, of every palette or of the custom ones only.
  void BuildPalettes(bool customOnly);
  void PaletteCountChanged();
  void RefreshPalettes();
  void BuildDocuments();
  void BuildLayouts();
  void ApplyLayout(int32_t index);
  // The position right after the separator in its menu.
  static int32_t IndexAfter(const QMenu& menu, const QAction* separator);
  static void RemoveAfter(QMenu& menu, const QAction* separator);

  std::shared_ptr<IMenuCommandStatus> FMenuStatus;
  std::shared_ptr<IPalettes> FPalettes;
  std::shared_ptr<ILocalization> FLocalization;
  std::shared_ptr<IPalettesLayoutLibrary> FPalettesLayoutLibrary;
  std::shared_ptr<IMessenger> FMessenger;
  std::shared_ptr<ICommandFactory> FCommandFactory;
  std::shared_ptr<IDocuments> FDocuments;
  std::map<int32_t, QString> FPalettesMapping;
  TMessageSubscriptions FMessageSubscriptions;
  QPointer<QMenu> FWindowMenu;
  QPointer<QMenu> FArrangePalettes;
  QPointer<QAction> FPalettesSeparator;
  QPointer<QAction> FDocumentsSeparator;
  QPointer<QAction> FLayoutsSeparator;
  QPointer<QAction> FCustomPalettes;
  QPointer<TOVTDocumentArea> FDocumentArea;
  std::array<TArrangementItem, 4> FArrangements;
};

// Registers the section and its menu commands.
void RegisterMenuHelperWindowItemTypes();
