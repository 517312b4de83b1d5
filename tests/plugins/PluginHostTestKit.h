/*
 * Assembles a working plug-in host inside a test fixture and lets a test steer it and read back
 * what happened. Start builds the host through Host, initialises it, registers the internal reader
 * and writer, publishes FScenario as a block and then loads tp_host. A test sets fields of
 * FScenario before a call and reads the plug-in's answers from the same struct afterwards. Undo,
 * selection, helper, reader and writer all get the one FSession, so they work on the same running
 * call. Many members are built from earlier ones, so their declaration order counts.
 */
#pragma once
// The plug-in host as the program assembles it, over stand-in services: session, undo,
// selection, filter data, string buffer, the language, host and file open/save blocks, the
// program's own document reader and writer, and tp_host.plg with its scenario block.

#include "core/contracts/Velmira.Interfaces.Check.h"
#include "core/contracts/Velmira.Interfaces.FontsManager.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "document/Core.DocumentData.h"
#include "engine/composite/ZTK.Composite.h"
#include "files/plugins/Core.VMD.InternalPlugin.Reader.h"
#include "files/plugins/Core.VMD.InternalPlugin.Writer.h"
#include "plugins/Core.Plugin.Blocks.h"
#include "plugins/Core.Plugin.h"
#include "plugins/Velmira.PluginHost.FilterData.h"
#include "plugins/Velmira.PluginHost.MenuItems.h"
#include "plugins/Velmira.PluginHost.Selection.h"
#include "plugins/Velmira.PluginHost.Session.h"
#include "plugins/Velmira.PluginHost.StringBuffer.h"
#include "plugins/Velmira.PluginHost.Undo.h"
#include "plugins/Velmira.PluginHost.h"
#include "plugins/blocks/Velmira.PluginHost.FileOpenSaveBlockBlock.h"
#include "plugins/blocks/Velmira.PluginHost.HostBlock.Helper.h"
#include "plugins/blocks/Velmira.PluginHost.HostBlock.h"
#include "plugins/blocks/Velmira.PluginHost.LanguageBlock.h"
#include "tests/engine/ZTK.TestEngine.h"
#include "tests/plugins/PluginTestKit.h"
#include "tests/plugins/TestPlugin.HostScenario.h"
#include "tests/support/Velmira.FakeDialogs.h"
#include "tests/support/Velmira.RecordingErrorHandler.h"
#include "tests/support/Velmira.StandIn.PluginHostServices.h"
#include "tests/support/Velmira.StandIn.Preferences.h"
#include "tests/support/Velmira.TestMessenger.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <limits>

// Translations that show their source: "fr:" for the program's texts, "s<n>:" for source n.
class TTestLocalization : public ILocalization {
public:
  void Initialize() override {}
  int32_t LanguageCode() const override { return 1036; }
  QString LanguageFile() const override { return {}; }
  // Source 0 goes through TranslateText, so "Open" becomes "fr:Open", while source 3 gives
  // "s3:Open". The input is inserted last, so a "%1" inside it is not taken for a placeholder.
  QString Translate(const QString& input, uint32_t source) const override {
    return source == 0 ? TranslateText(input) : QStringLiteral("s%1:%2").arg(source).arg(input);
  }
  QString TranslateText(const QString& input) const override { return QStringLiteral("fr:") + input; }
  QString TranslatePreset(const QString& input) const override { return input; }
};

class TTestCheck : public ICheck {
public:
  // Records the request before answering, so refused requests show up in Requests too. The
  // comparison is strict: a request of exactly MemoryLimit is refused. A test lowers MemoryLimit
  // to make the code under test meet a memory shortage.
  bool IsMemoryOk(TCheckMemory memory, int64_t required) override {
    Requests.push_back({memory, required});
    return required < MemoryLimit;
  }
  bool IsSizeOk(int32_t width, int32_t height) override {
    // Both limits are inclusive: 1 x 25000 passes, 0 x 10 and 25001 x 10 do not.
    return width >= 1 && height >= 1 && width <= 25000 && height <= 25000;
  }

  int64_t MemoryLimit = std::numeric_limits<int64_t>::max();
  std::vector<std::pair<TCheckMemory, int64_t>> Requests;
};

class TTestFontsManager : public IFontsManager {
public:
  void Initialize() override {}
  int32_t Count() override { return int32_t(Faces.size()); }
  // An unknown face gives index -1, which the overload below turns into a font with an empty name.
  TFontsManagerFont GetFont(const QString& faceName) override { return GetFont(IndexOf(faceName)); }
  TFontsManagerFont GetFont(int32_t index) override {
    // QStringList::value answers an empty string for an index out of range, where operator[] would
    // not allow one.
    return TFontsManagerFont{Faces.value(index), {TFontsManagerFontStyle::Regular}};
  }
  // Compares without regard to case, so "known sans" finds entry 0. The first match wins, and -1
  // means the face is not installed.
  int32_t IndexOf(const QString& faceName) override {
    for (qsizetype i = 0; i < Faces.size(); ++i)
      if (Faces[i].compare(faceName, Qt::CaseInsensitive) == 0)
        return int32_t(i);
    return -1;
  }

  QStringList Faces{QStringLiteral("Known Sans")};
};

// Reads up to the terminating zero, so the text must have one. Null gives an empty string, which
// lets a test compare a text without checking the pointer first.
inline QString Text(const char16_t* text) {
  return text ? QString::fromUtf16(text) : QString();
}

class TPluginHostTest : public ::testing::Test {
protected:
  TPluginHostTest() {
    InitCompositeTables();
    FServices.StringBuffer = FStrings;
    FServices.Progress = FProgress;
    FServices.Colors = FColors;
    FServices.ColorDialog = FColorDialog;
    FServices.FilterData = FFilterData;
    FServices.MainForm = FMainForm;
    FServices.Screen = FScreen;
    FServices.Preferences = FPreferences;
    FServices.ProductInfo = FProduct;
    FServices.HostHelper = FHelper;
    // Made here and not in its member initialiser like the other blocks, because it takes
    // FServices, whose fields are filled only by the lines above.
    FHostBlock = std::make_shared<TPluginHostBlockFactory>(FServices);
  }

  // The host with the three blocks and `extra` after them.
  TPluginHost& Host(std::vector<std::shared_ptr<IPluginHostBlock>> extra = {}) {
    // The host is built on the first call and kept, so `extra` has an effect only then. A test
    // that needs more blocks must pass them before anything else calls Host.
    if (!FHost) {
      std::vector<std::shared_ptr<IPluginHostBlock>> blocks{FLanguageBlock, FHostBlock, FFileBlock};
      blocks.insert(blocks.end(), extra.begin(), extra.end());
      FHost = std::make_unique<TPluginHost>(blocks, FMessenger, FLocalization, FStrings, FMenuItems, FSession, FUndo,
                                            FSelection);
    }
    return *FHost;
  }

  // Initialises the host, lets the document reader and writer register and registers tp_host.
  void Start(std::vector<std::shared_ptr<IPluginHostBlock>> extra = {}) {
    TPluginHost& host = Host(std::move(extra));
    // Must come first: GetInterface answers null until the host is initialised, and the lines
    // below need its registry and blocks.
    host.Initialize();
    FVMDReader.Register(host.GetInterface()->Registry());
    FVMDWriter.Register(host.GetInterface()->Registry());
    // Has to be in place before RegisterPlugins, since loading tp_host already sends it the host
    // start selector, which it records in the scenario.
    host.GetInterface()->Blocks().Add(TP_HOST_SCENARIO_BLOCK, &FScenario);
    // The flag true makes a library that cannot be registered an error that ends the registration;
    // an entry with false may fail and the next one is still tried.
    host.RegisterPlugins(CacheFile(), {{TestPlugin("tp_host"), true}});
  }

  // Lies in the test's own temporary folder, so a cache written by one test is not seen by
  // another.
  QString CacheFile() const { return FDir.filePath(QStringLiteral("Plugin Cache")); }
  // Goes to FHost directly and does not create it, so it may be used only after Start and before
  // the host is released.
  TPluginRegistry& Registry() { return FHost->GetInterface()->Registry(); }

  TTestEngine FEngine;
  TLoggerCapture FLog;
  QTemporaryDir FDir;
  // The empty braces zero every field, so counters start at 0 and the optional texts at null.
  THostScenario FScenario{};
  std::shared_ptr<TTestMessenger> FMessenger = std::make_shared<TTestMessenger>();
  std::shared_ptr<TTestLocalization> FLocalization = std::make_shared<TTestLocalization>();
  std::shared_ptr<TPluginHostSession> FSession = std::make_shared<TPluginHostSession>();
  // Members are initialised in declaration order: FSession must stay above FUndo, and both above
  // FSelection.
  std::shared_ptr<TPluginHostUndo> FUndo = std::make_shared<TPluginHostUndo>(FSession);
  std::shared_ptr<TPluginHostSelection> FSelection = std::make_shared<TPluginHostSelection>(FSession, FUndo);
  std::shared_ptr<TPluginHostFilterData> FFilterData = std::make_shared<TPluginHostFilterData>();
  std::shared_ptr<TPluginHostStringBuffer> FStrings = std::make_shared<TPluginHostStringBuffer>();
  std::shared_ptr<TPluginMenuItems> FMenuItems = std::make_shared<TPluginMenuItems>();
  std::shared_ptr<TStandInProgress> FProgress = std::make_shared<TStandInProgress>();
  std::shared_ptr<TStandInColors> FColors = std::make_shared<TStandInColors>();
  std::shared_ptr<TStandInColorDialog> FColorDialog = std::make_shared<TStandInColorDialog>();
  std::shared_ptr<TStandInMainFormInfo> FMainForm = std::make_shared<TStandInMainFormInfo>();
  std::shared_ptr<TStandInScreen> FScreen = std::make_shared<TStandInScreen>();
  std::shared_ptr<TStandInPreferences> FPreferences = std::make_shared<TStandInPreferences>();
  std::shared_ptr<TStandInProductInfo> FProduct = std::make_shared<TStandInProductInfo>();
  // Takes four services declared above, so it must stay below them.
  std::shared_ptr<TPluginHostBlockHelper> FHelper =
      std::make_shared<TPluginHostBlockHelper>(FSession, FLocalization, FMainForm, FProduct);
  TPluginHostBlockServices FServices;
  std::shared_ptr<TPluginLanguageBlockFactory> FLanguageBlock =
      std::make_shared<TPluginLanguageBlockFactory>(FStrings, FLocalization);
  std::shared_ptr<TPluginHostBlockFactory> FHostBlock;
  std::shared_ptr<TPluginHostFileOpenSaveBlockFactory> FFileBlock =
      std::make_shared<TPluginHostFileOpenSaveBlockFactory>(FStrings);
  std::shared_ptr<TTestCheck> FCheck = std::make_shared<TTestCheck>();
  std::shared_ptr<TTestFontsManager> FFonts = std::make_shared<TTestFontsManager>();
  std::shared_ptr<TFakeDialogs> FDialogs = std::make_shared<TFakeDialogs>();
  std::shared_ptr<TRecordingErrorHandler> FErrorHandler = std::make_shared<TRecordingErrorHandler>();
  // The reader and the writer take their services when they are built, so FDialogs, FErrorHandler,
  // FCheck and FFonts must stay above them.
  TInternalPluginVMDReader FVMDReader{FLocalization, FSession, FDialogs, FErrorHandler, FProgress,
                                      FCheck,        FFonts,   FPreferences, FProduct};
  TInternalPluginVMDWriter FVMDWriter{FLocalization, FSession, FCheck, FDialogs, FErrorHandler, FProgress, FPreferences,
                                      FProduct};
  // Declared last so that it is destroyed first, while the reader, the writer and the scenario
  // that were registered with it still exist.
  std::unique_ptr<TPluginHost> FHost;
};
