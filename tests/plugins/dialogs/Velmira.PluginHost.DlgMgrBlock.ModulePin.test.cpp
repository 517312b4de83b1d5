/*
 * Checks that a click or key handler made from a library's code keeps that library in memory. The
 * test gives up its own dlopen reference, then drops the handlers and their copy step by step and
 * asks IsLoaded in between. The second test covers code pointers that pin nothing.
 */
#include "plugins/dialogs/Velmira.PluginHost.DlgMgrBlock.ModulePin.h"

#include "plugins/dialogs/Velmira.PluginHost.DlgMgrBlock.SubBlock.h"
#include "tests/plugins/PluginTestKit.h"

#include <QFile>

#include <dlfcn.h>

#include <gtest/gtest.h>

namespace DlgMgrModulePinTests {

void OwnCode() {}

}  // namespace DlgMgrModulePinTests

using namespace DlgMgrModulePinTests;

TEST(PluginDlgMgrModulePin, HandlersKeepTheirCallbacksLibraryLoadedUntilTheLastCopyGoes) {
  const QString path = TestPlugin("tp_register");
  void* library = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(library, nullptr) << dlerror();
  // Any code of the library serves; the handlers are never called.
  void* code = dlsym(library, "PLGMain");
  ASSERT_NE(code, nullptr);
  TPluginClickHandler click = DlgMgrClickHandler(reinterpret_cast<TDlgMgrEventProc>(code));
  TPluginKeyHandler key = DlgMgrKeyHandler(reinterpret_cast<TDlgMgrKeyEventProc>(code));
  // The copy must hold the library by itself, as click and key are both cleared before it.
  TPluginClickHandler copy = click;
  // From here on just the handlers can keep the library loaded.
  dlclose(library);
  EXPECT_TRUE(IsLoaded(path));
  click = nullptr;
  key = nullptr;
  EXPECT_TRUE(IsLoaded(path));
  copy = nullptr;
  EXPECT_FALSE(IsLoaded(path));
}

TEST(PluginDlgMgrModulePin, NothingIsPinnedForNoCodeOrTheProgramsOwn) {
  EXPECT_FALSE(TPluginModulePin(nullptr).Pinned());
  EXPECT_FALSE(TPluginModulePin(reinterpret_cast<const void*>(&OwnCode)).Pinned());
  EXPECT_EQ(PinPluginModule<void()>(nullptr), nullptr);
}
