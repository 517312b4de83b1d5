/*
 * Checks how resources are fetched from a plug-in library, by type and number or name, and how
 * their bytes become text. The libraries are opened with dlopen directly, without the host, and a
 * running call is imitated by setting the loader's current handle.
 */
#include "plugins/Velmira.PluginHost.PluginResources.h"

#include "core/base/Core.Exception.h"
#include "plugins/Core.Plugin.Blocks.h"
#include "plugins/Core.Plugin.Loader.h"
#include "plugins/Core.Plugin.Registry.h"
#include "plugins/Core.Plugin.h"
#include "plugins/Velmira.PluginHost.Session.h"
#include "tests/plugins/PluginTestKit.h"

#include <QFile>

#include <dlfcn.h>

namespace PluginResourcesTests {

// A library opened for one test.
struct TOpenedPlugin {
  // A failed dlopen leaves Handle null, so a test asserts on it before use. The destructor gives
  // back the one reference taken here.
  explicit TOpenedPlugin(const char* name)
      : Handle(dlopen(QFile::encodeName(TestPlugin(name)).constData(), RTLD_NOW | RTLD_LOCAL)) {}
  ~TOpenedPlugin() {
    if (Handle)
      dlclose(Handle);
  }
  void* Handle;
};

// Returns the message of the error Load raised, or an empty string when it succeeded. An exception
// of another type passes through and fails the test.
QString FailureOf(void* module, uint32_t type, uint32_t id, const QByteArray& name = {}) {
  try {
    TPluginResources::Load(module, type, id, name);
  } catch (const EVelmiraError& e) {
    return e.Message();
  }
  return {};
}

}  // namespace PluginResourcesTests

using namespace PluginResourcesTests;

TEST(PluginResources, ResourcesComeFromTheLibraryByTypeAndNumberOrName) {
  TOpenedPlugin plugin("tp_dialogs");
  ASSERT_NE(plugin.Handle, nullptr);
  const QByteArray png = TPluginResources::Load(plugin.Handle, PLUGIN_RESOURCE_RCDATA, 1);
  ASSERT_EQ(png.size(), 73);
  EXPECT_TRUE(png.startsWith("\x89PNG"));
  // The same resource under its name, with number 0, must give the same bytes as number 1.
  EXPECT_EQ(TPluginResources::Load(plugin.Handle, PLUGIN_RESOURCE_RCDATA, 0, "glyph"), png);
  const QString svg = TPluginResources::Text(TPluginResources::Load(plugin.Handle, PLUGIN_RESOURCE_RCDATA, 2));
  EXPECT_TRUE(svg.startsWith("<svg ")) << svg.left(10).toStdString();
}

TEST(PluginResources, MissingOversizedAndExportlessResourcesFail) {
  TOpenedPlugin plugin("tp_dialogs");
  ASSERT_NE(plugin.Handle, nullptr);
  // The messages carry the numeric type: 10 for PLUGIN_RESOURCE_RCDATA, 2 for
  // PLUGIN_RESOURCE_BITMAP.
  EXPECT_EQ(FailureOf(plugin.Handle, PLUGIN_RESOURCE_RCDATA, 99), "The plug-in has no resource 99 of type 10");
  EXPECT_EQ(FailureOf(plugin.Handle, PLUGIN_RESOURCE_BITMAP, 1), "The plug-in has no resource 1 of type 2");
  EXPECT_EQ(FailureOf(plugin.Handle, PLUGIN_RESOURCE_RCDATA, 0, "other"), "The plug-in has no resource other of type 10");
  EXPECT_TRUE(FailureOf(plugin.Handle, PLUGIN_RESOURCE_RCDATA, 4).startsWith("The resource 4 of type 10 is too large"));
  TOpenedPlugin plain("tp_host");
  ASSERT_NE(plain.Handle, nullptr);
  EXPECT_EQ(FailureOf(plain.Handle, PLUGIN_RESOURCE_RCDATA, 1), "The plug-in exports no PLGGetResource");
  EXPECT_EQ(FailureOf(nullptr, PLUGIN_RESOURCE_RCDATA, 1), "No plug-in library");
}

TEST(PluginResources, OnlyTheRunningCallsLibraryIsAsked) {
  // Declared before the interface and the session, so the library is closed only after both are
  // gone.
  TOpenedPlugin plugin("tp_dialogs");
  TPluginInterface pluginInterface;
  TPluginHostSession session;
  EXPECT_THROW(TPluginResources::CallerModule(nullptr), EVelmiraError);
  EXPECT_THROW(TPluginResources::CallerModule(&session), EVelmiraError);
  session.Initialize(&pluginInterface);
  // An entry point inside the program has no library.
  EXPECT_THROW(TPluginResources::CallerModule(&session), EVelmiraError);
  // Stands for a call running inside tp_dialogs. CallerModule reads this handle through the
  // session's interface.
  pluginInterface.Loader().Current().FHandle = plugin.Handle;
  EXPECT_EQ(TPluginResources::CallerModule(&session), plugin.Handle);
  EXPECT_EQ(TPluginResources::LoadFromCaller(&session, PLUGIN_RESOURCE_RCDATA, 1).size(), 73);
  // The handle belongs to `plugin`, so it is taken out of the loader again before the session lets
  // go of the interface.
  pluginInterface.Loader().Current().FHandle = nullptr;
  session.Release();
}

TEST(PluginResources, TextsFollowTheirByteOrderMarkAndAreUtf8Without) {
  EXPECT_EQ(TPluginResources::Text(QByteArray("\xEF\xBB\xBF\xC3\xA9t\xC3\xA9")), QString::fromUtf8("\xC3\xA9t\xC3\xA9"));
  EXPECT_EQ(TPluginResources::Text(QByteArray("\xC3\xA9t\xC3\xA9")), QString::fromUtf8("\xC3\xA9t\xC3\xA9"));
  // The length 6 is given because the data holds zero bytes, at the first of which a plain C
  // string would end. The literal is split because "\xFEa" would be read as one longer hex escape.
  EXPECT_EQ(TPluginResources::Text(QByteArray("\xFF\xFE" "a\0b\0", 6)), "ab");
  EXPECT_EQ(TPluginResources::Text(QByteArray("\xFE\xFF\0a\0b", 6)), "ab");
  EXPECT_EQ(TPluginResources::Text(QByteArray()), "");
}
