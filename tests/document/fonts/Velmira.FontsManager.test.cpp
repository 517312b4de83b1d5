/*
 * Builds small font files in a temporary directory, loads them into a font engine and checks what
 * a TFontsManager makes of them: the default font it picks, the families and styles it lists, and
 * the errors it raises. The fixture's Families must run before a manager from Manager is
 * initialised, because that manager reaches the engine through a callback into the fixture. The
 * default font name is shared by the whole process, so the fixture resets it around each test. The
 * last test reads the machine's own fonts instead.
 */
#include "document/fonts/Velmira.FontsManager.h"

#include "core/Core.TypesRegistry.h"
#include "document/fonts/Core.FontEngine.DefaultFontName.h"
#include "document/fonts/Core.FontEngine.Native.Font.h"
#include "document/fonts/Core.FontEngine.Native.FontManager.Fontconfig.h"
#include "document/fonts/Core.FontEngine.Native.FontManager.h"
#include "document/fonts/Core.FontEngine.h"
#include "tests/core/Core.Logging.Installed.h"
#include "tests/document/fonts/Core.FontEngine.TestFont.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class FontsManager : public testing::Test {
protected:
  // The name lives outside the fixture, so a choice made in one test would otherwise carry over
  // into the next.
  void SetUp() override { SetDefaultFontName(QStringLiteral("Arial")); }
  void TearDown() override { SetDefaultFontName(QStringLiteral("Arial")); }

  // An engine over families of the given names (each a regular face unless styles are given).
  void Families(const std::vector<std::pair<QString, std::vector<uint16_t>>>& families) {
    std::vector<TFontFileEntry> entries;
    // File names come from a counter that restarts at 0 on each call, so a repeated call in one
    // test uses 0.ttf, 1.ttf and so on again in the same directory.
    int n = 0;
    for (const auto& [name, styles] : families)
      for (uint16_t style : styles)
        entries.push_back({WriteFontFile(FDir.path(), QString::number(n++) + ".ttf", StyledFace(name, style).Build()), 0});
    // The entries are captured by value, so the factory does not depend on this function's local
    // list, whenever the engine calls it.
    FEngine = std::make_unique<TFontEngine>(&TFontEngineNativeFont::FromFile, [entries] {
      return std::make_unique<TFontEngineNativeFontManager>(std::make_shared<TFixedFontFileList>(entries));
    });
    FEngine->Load();
  }
  // Initialises a service over the engine; answers the log.
  QStringList Initialize(TFontsManager& manager) {
    TInstalledLog installed;
    QStringList messages;
    // The handler goes in before Initialize so that no message is missed, and comes out again
    // before returning because it writes to a local list.
    installed.Log().SetOnNewMsg([&messages](const TLogMsg& m) { messages.append(m.Msg); });
    manager.Initialize();
    installed.Log().SetOnNewMsg(nullptr);
    return messages;
  }
  TFontsManager Manager(const QString& sansSerif = QString()) {
    // FEngine is dereferenced when the callback runs, not here, so the engine must exist by then
    // and the manager must not outlive the fixture.
    return TFontsManager([this]() -> TFontEngine& { return *FEngine; }, [sansSerif] { return sansSerif; });
  }

  // Declared before FEngine, so the engine is destroyed first and its font files are still on disk
  // until then.
  QTemporaryDir FDir;
  std::unique_ptr<TFontEngine> FEngine;
};

} // namespace

TEST_F(FontsManager, DefaultFontChoice) {
  struct TCase {
    const char* what;
    std::vector<QString> families;
    QString sansSerif;
    QString expected;
    QString log;
  };
  // The preferred names win by rank, not by list position: Arial is last in the first case and is
  // still chosen.
  const TCase cases[] = {
      {"Arial first", {"Times New Roman", "Helvetica", "Arial"}, {}, "Arial",
       "{TFontsManager} Using Arial as default font"},
      {"Helvetica without Arial", {"Times New Roman", "Helvetica"}, {}, "Helvetica",
       "{TFontsManager} Using Helvetica as default font"},
      {"Times New Roman last of the three", {"Times New Roman", "DejaVu Sans"}, "DejaVu Sans", "Times New Roman",
       "{TFontsManager} Using Times New Roman as default font"},
      {"then the system's sans-serif family", {"Other", "DejaVu Sans"}, "DejaVu Sans", "DejaVu Sans",
       "{TFontsManager} Using DejaVu Sans as default font"},
      {"a sans-serif family that is not listed", {"Other"}, "Missing Sans", "Arial",
       "{TFontsManager} Default font not found"},
      {"no fonts at all", {}, {}, "Arial", "{TFontsManager} Default font not found"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.what);
    // The two cases that find nothing expect Arial because the name is left as it was; without
    // this reset they would see the previous case's choice.
    SetDefaultFontName(QStringLiteral("Arial"));
    std::vector<std::pair<QString, std::vector<uint16_t>>> families;
    for (const QString& f : c.families)
      families.push_back({f, {0}});
    Families(families);
    TFontsManager manager = Manager(c.sansSerif);
    // Comparing the whole list also proves that exactly one message is logged.
    EXPECT_EQ(Initialize(manager), QStringList{c.log});
    EXPECT_EQ(DefaultFontName(), c.expected);
    EXPECT_EQ(manager.Count(), int32_t(c.families.size()));
  }
}

TEST_F(FontsManager, FamiliesAndStyles) {
  Families({{"Alpha", {0, 1, 2, 3}}, {"Beta", {1, 2}}});
  TFontsManager manager = Manager();
  Initialize(manager);
  ASSERT_EQ(manager.Count(), 2);
  const TFontsManagerFont alpha = manager.GetFont(0);
  EXPECT_EQ(alpha.FaceName, QStringLiteral("Alpha"));
  EXPECT_EQ(alpha.Styles, (TFontsManagerFontStyles{TFontsManagerFontStyle::Regular, TFontsManagerFontStyle::Bold,
                                                   TFontsManagerFontStyle::Italic, TFontsManagerFontStyle::BoldItalic}));
  // Four styles set the four lowest bits, with none left over.
  EXPECT_EQ(alpha.Styles.Bits(), 0x0F);
  // Lookup ignores case, but the answer carries the family's own spelling.
  const TFontsManagerFont beta = manager.GetFont(QStringLiteral("BETA"));
  EXPECT_EQ(beta.FaceName, QStringLiteral("Beta"));
  EXPECT_EQ(beta.Styles, (TFontsManagerFontStyles{TFontsManagerFontStyle::Bold, TFontsManagerFontStyle::Italic}));
  EXPECT_EQ(manager.IndexOf(QStringLiteral("beta")), 1);
  // An unknown name gives -1 from IndexOf, while GetFont raises for the same name.
  EXPECT_EQ(manager.IndexOf(QStringLiteral("Gamma")), -1);
  EXPECT_THROW(manager.GetFont(QStringLiteral("Gamma")), EArgumentOutOfRange);
  // With two families the valid indexes are 0 and 1, so 2 is the first one past the end.
  EXPECT_THROW(manager.GetFont(2), EArgumentOutOfRange);
  EXPECT_THROW(manager.GetFont(-1), EArgumentOutOfRange);
}

TEST_F(FontsManager, UseBeforeInitializeIsRefused) {
  Families({});
  TFontsManager manager = Manager();
  EXPECT_THROW(manager.Count(), EVelmiraError);
  EXPECT_THROW(manager.IndexOf(QStringLiteral("Arial")), EVelmiraError);
}

// The real thing on this machine, where DejaVu is the only installed family.
TEST_F(FontsManager, SystemFontsWithDejaVuOnly) {
  EXPECT_EQ(FontconfigSansSerifFamily(), QStringLiteral("DejaVu Sans"));
  // Families is not called here and FEngine stays null, so this manager has to work from its
  // default sources.
  TFontsManager manager;
  const QStringList log = Initialize(manager);
  EXPECT_GE(manager.IndexOf(QStringLiteral("DejaVu Serif")), 0);
  EXPECT_TRUE(manager.GetFont(QStringLiteral("dejavu sans")).Styles.Contains(TFontsManagerFontStyle::BoldItalic));
  // If one of the three preferred families is installed it outranks the sans-serif one, so the
  // check applies only without them.
  if (manager.IndexOf(QStringLiteral("Arial")) < 0 && manager.IndexOf(QStringLiteral("Helvetica")) < 0 &&
      manager.IndexOf(QStringLiteral("Times New Roman")) < 0) {
    EXPECT_EQ(DefaultFontName(), QStringLiteral("DejaVu Sans"));
    EXPECT_TRUE(log.contains(QStringLiteral("{TFontsManager} Using DejaVu Sans as default font")));
  }
  EXPECT_EQ(TFontEngine::Instance(), &TFontEngine::Initialize()) << "one engine per process";
}
