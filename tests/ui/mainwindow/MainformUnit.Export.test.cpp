/*
 * Checks that the blockable objects, which are created without being given a window, pass their
 * calls on to the current main form and do nothing when there is none. It also copies their
 * registrations from the shared type registry into a container and resolves them by class name.
 */
#include "ui/mainwindow/MainformUnit.Export.h"

#include "core/Core.TypesRegistry.h"
#include "tests/ui/mainwindow/MainFormTestKit.h"

#include <gtest/gtest.h>

namespace {

TEST(MainFormExport, ForwardsBlockingToTheMainWindow) {
  TFakeMainForm form;
  TMainFormBlockableWindow window;
  TMainFormBlockableDocumentSwitching switching;
  TMainFormBlockablePalette palette;
  TMainFormBlockableMainMenu menu;
  window.BlockMainWindow();
  switching.BlockDocumentSwitching();
  palette.BlockPalette(MakeBlockExceptions(QStringLiteral("Palette.Options")));
  menu.BlockMainMenu({});
  // Just the window block shows up in Calls. Blocking document switching is seen as locked tabs
  // and blocking the palette as a locked dock layout.
  EXPECT_EQ(form.Calls, QStringList{QStringLiteral("BlockMainWindow")});
  EXPECT_TRUE(form.DocumentArea().TabsLocked());
  EXPECT_TRUE(form.DockArea().IsLayoutLocked());
  window.UnblockMainWindow();
  switching.UnblockDocumentSwitching();
  palette.UnblockPalette();
  menu.UnblockMainMenu();
  EXPECT_EQ(form.Calls, (QStringList{QStringLiteral("BlockMainWindow"), QStringLiteral("UnblockMainWindow")}));
  EXPECT_FALSE(form.DocumentArea().TabsLocked());
  EXPECT_FALSE(form.DockArea().IsLayoutLocked());
}

TEST(MainFormExport, DoesNothingWithoutAMainWindow) {
  // A form still current at this point would take the calls below, and the test would prove
  // nothing.
  ASSERT_EQ(CurrentMainForm(), nullptr);
  TMainFormBlockableWindow().BlockMainWindow();
  TMainFormBlockableDocumentSwitching().BlockDocumentSwitching();
  TMainFormBlockablePalette().BlockPalette({});
  TMainFormBlockablePalette().UnblockPalette();
  SUCCEED();
}

TEST(MainFormExport, RegistersEachBlockableUnderItsClassNameAsOneInstance) {
  // The registry is shared by the whole process, so the count taken first marks where the new
  // entries begin.
  const int32_t before = TTypesRegistry::Instance().Count();
  RegisterMainFormExportTypes();
  TContainer container;
  for (int32_t i = before; i < TTypesRegistry::Instance().Count(); ++i) {
    const TTypesRegistryItem item = TTypesRegistry::Instance().GetItem(i);
    EXPECT_TRUE(item.AsSingleton);
    container.RegisterType(item.ServiceType, item.ComponentType, item.RegisterName, item.Factory).AsSingleton();
  }
  container.Build();
  // Two resolves giving the same pointer show that one instance is shared.
  EXPECT_EQ(container.Resolve<IBlockablePalette>(QStringLiteral("TMainFormBlockablePalette")),
            container.Resolve<IBlockablePalette>(QStringLiteral("TMainFormBlockablePalette")));
  EXPECT_TRUE(container.HasService<IBlockableMainWindow>(QStringLiteral("TMainFormBlockableWindow")));
  EXPECT_TRUE(container.HasService<IBlockableMainMenu>(QStringLiteral("TMainFormBlockableMainMenu")));
  EXPECT_TRUE(
      container.HasService<IBlockableDocumentSwitching>(QStringLiteral("TMainFormBlockableDocumentSwitching")));
}

} // namespace
