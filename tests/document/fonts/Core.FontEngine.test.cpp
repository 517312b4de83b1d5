/*
 * Tests the font engine from the file list to scaled outlines, mostly on small faces written into
 * a temporary folder. The fixture turns such files into list entries, gives these to a manager,
 * and wraps a manager in an engine that has already loaded. The tests then follow a request
 * downwards: families and styles in the manager, the open face and its cache in the engine,
 * outlines in the cache. The last two need the DejaVu fonts installed, and the final one draws
 * from two threads.
 */
#include "document/fonts/Core.FontEngine.h"

#include "core/Core.TypesRegistry.h"
#include "document/fonts/Core.FontEngine.FontManager.Helper.h"
#include "document/fonts/Core.FontEngine.Native.Font.h"
#include "document/fonts/Core.FontEngine.Native.FontManager.h"
#include "document/fonts/Core.FontEngine.Native.FontManager.Fontconfig.h"
#include "tests/core/Core.Logging.Installed.h"
#include "tests/document/fonts/Core.FontEngine.TestFont.h"

#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <string>
#include <thread>

namespace {

// Bit values of the head table's macStyle field, as StyledFace writes them.
constexpr uint16_t Bold = 1, Italic = 2, Underline = 4, Condensed = 32;

// Holds the folder for the whole test, because the engine opens font files again on later
// requests, not just while loading.
class FontEngineTest : public testing::Test {
protected:
  // A file of one face in the temporary folder, as a list entry.
  TFontFileEntry Face(const QString& fileName, const TTestFont& font) {
    return {WriteFontFile(FDir.path(), fileName, font.Build()), 0};
  }
  // The manager comes back with nothing loaded; the test calls LoadFonts itself, so it can check
  // the result and the log.
  std::unique_ptr<TFontEngineNativeFontManager> Manager(std::vector<TFontFileEntry> entries) {
    return std::make_unique<TFontEngineNativeFontManager>(std::make_shared<TFixedFontFileList>(std::move(entries)));
  }
  std::unique_ptr<TFontEngine> Engine(std::vector<TFontFileEntry> entries) {
    // The entries are captured by value because the engine keeps this function beyond the call to
    // Engine. It also uses the fixture, which outlives an engine local to a test.
    auto engine = std::make_unique<TFontEngine>(&TFontEngineNativeFont::FromFile, [this, entries] {
      return std::unique_ptr<TFontEngineFontManager>(Manager(entries));
    });
    // Loading happens here, so tests start with the families known; with no usable font the engine
    // comes back uninitialised.
    engine->Load();
    return engine;
  }
  QStringList LogsOf(const std::function<void()>& action) {
    TInstalledLog installed;
    QStringList messages;
    // The handler writes into a local list by reference, so it is removed again before the list is
    // returned.
    installed.Log().SetOnNewMsg([&messages](const TLogMsg& m) { messages.append(m.Msg); });
    action();
    installed.Log().SetOnNewMsg(nullptr);
    return messages;
  }

  // The folder and its files are deleted with the fixture.
  QTemporaryDir FDir;
};

} // namespace

TEST_F(FontEngineTest, FacesAreGroupedIntoFamiliesByStyle) {
  // "ALPHA" must join "Alpha", which keeps the spelling of the file listed first. The style bits
  // also mix in underline and condensed, to show which of them choose a slot.
  auto manager = Manager({
      Face("a.ttf", StyledFace("Alpha", 0)),
      Face("b.ttf", StyledFace("Beta", Italic)),
      Face("ab.ttf", StyledFace("ALPHA", Bold)),
      Face("ai.ttf", StyledFace("Alpha", Bold | Italic)),
      Face("bc.ttf", StyledFace("Beta", Condensed | Underline)),
      Face("c.TTF", StyledFace("Gamma", Condensed)),
      Face("bb.ttf", StyledFace("Beta", Bold | Condensed)),
  });
  ASSERT_TRUE(manager->LoadFonts());
  ASSERT_EQ(manager->Count(), 2) << "a face with only the condensed bit is skipped; so is its family";
  const TFontManagerItem alpha = manager->GetItem(0);
  EXPECT_EQ(alpha.FaceName, QStringLiteral("Alpha"));
  EXPECT_EQ(alpha.Regular.FileName, FDir.filePath("a.ttf"));
  EXPECT_EQ(alpha.Bold.FileName, FDir.filePath("ab.ttf"));
  EXPECT_EQ(alpha.BoldItalic.FileName, FDir.filePath("ai.ttf"));
  EXPECT_TRUE(IsEmpty(alpha.Italic));
  // An empty slot is recognised by index -1, since 0 is a real face.
  EXPECT_EQ(alpha.Italic.Index, -1);
  const TFontManagerItem beta = manager->GetItem(1);
  EXPECT_EQ(beta.Italic.FileName, FDir.filePath("b.ttf"));
  EXPECT_EQ(beta.Bold.FileName, FDir.filePath("bb.ttf")) << "bold with other bits is still bold";
  // The condensed and underlined Beta face is neither bold nor italic, yet it does not count as
  // regular: that slot needs a face without style bits.
  EXPECT_FALSE(HasRegular(beta));
  EXPECT_EQ(manager->IndexOf(QStringLiteral("beta")), 1);
  EXPECT_EQ(manager->IndexOf(QStringLiteral("Gamma")), -1);
  // IndexOf answers -1 for an unknown family, but GetItem throws on -1, so a result must be
  // checked before it is passed on.
  EXPECT_THROW(manager->GetItem(2), EArgumentOutOfRange);
  EXPECT_THROW(manager->GetItem(-1), EArgumentOutOfRange);
}

TEST_F(FontEngineTest, TheLaterFileWins) {
  // Both files claim the bold slot of one family; the entry listed second replaces the first.
  auto manager = Manager({Face("1.ttf", StyledFace("Alpha", Bold)), Face("2.ttf", StyledFace("Alpha", Bold))});
  ASSERT_TRUE(manager->LoadFonts());
  EXPECT_EQ(manager->GetItem(0).Bold.FileName, FDir.filePath("2.ttf"));
}

TEST_F(FontEngineTest, CollectionFacesKeepTheirIndex) {
  const QString path = WriteFontFile(FDir.path(), "c.ttc",
                                     BuildCollection({StyledFace("Alpha", 0), StyledFace("Alpha", Italic)}));
  // Index 2 lies past the last of the two faces. Loading must pass over it and keep the two good
  // ones.
  auto manager = Manager({{path, 0}, {path, 1}, {path, 2}});
  ASSERT_TRUE(manager->LoadFonts());
  const TFontManagerItem alpha = manager->GetItem(0);
  EXPECT_EQ(alpha.Regular, MakeItemFont(path, 0));
  EXPECT_EQ(alpha.Italic, MakeItemFont(path, 1));
}

TEST_F(FontEngineTest, UnusableFilesAreLoggedAndSkipped) {
  // A face that is well formed except that its name table has no records, so no family can be
  // found for it.
  TTestFont unnamed;
  unnamed.Names = {};
  // A folder with a font's name exists but cannot be read as a file, which gives a different
  // message from a font that cannot be parsed.
  ASSERT_TRUE(QDir(FDir.path()).mkdir("folder.ttf"));
  // Seven entries but four messages: the missing file and the .otf are passed over silently, even
  // though the .otf holds a good face. The good one comes last, to show that earlier failures do
  // not stop the loading.
  std::vector<TFontFileEntry> entries{
      {FDir.filePath("missing.ttf"), 0},
      {WriteFontFile(FDir.path(), "font.otf", TTestFont().Build()), 0},
      {WriteFontFile(FDir.path(), "broken.ttf", QByteArray("not a font at all")), 0},
      {WriteFontFile(FDir.path(), "empty.ttf", QByteArray()), 0},
      Face("unnamed.ttf", unnamed),
      {FDir.filePath("folder.ttf"), 0},
      Face("good.ttf", StyledFace("Good", 0)),
  };
  std::unique_ptr<TFontEngineNativeFontManager> manager = Manager(entries);
  bool found = false;
  const QStringList logs = LogsOf([&] { found = manager->LoadFonts(); });
  EXPECT_TRUE(found);
  EXPECT_EQ(manager->Count(), 1);
  // Stops the test on a wrong count, because the lines below index the list.
  ASSERT_EQ(logs.size(), 4) << logs.join('\n').toStdString();
  EXPECT_EQ(logs[0], QStringLiteral("{TFontEngineNativeFontManager} Invalid or unsupported font broken.ttf"));
  EXPECT_EQ(logs[1], QStringLiteral("{TFontEngineNativeFontManager} Invalid or unsupported font empty.ttf"));
  EXPECT_EQ(logs[2], QStringLiteral("{TFontEngineNativeFontManager} Invalid or unsupported font unnamed.ttf"));
  // Compared in part, as the message may go on after the file name.
  EXPECT_TRUE(logs[3].contains(QStringLiteral("{TFontEngineNativeFontManager} Failed to read font folder.ttf")))
      << logs[3].toStdString();
}

TEST_F(FontEngineTest, NoFontsLeaveTheEngineUninitialised) {
  auto engine = Engine({});
  EXPECT_FALSE(engine->Initialized());
  EXPECT_EQ(engine->Count(), 0);
  // Asking an uninitialised engine gives null and does not throw.
  EXPECT_EQ(engine->GetFont(QStringLiteral("Alpha"), 12, false, false), nullptr);
}

TEST_F(FontEngineTest, StyleFallback) {
  auto engine = Engine({Face("a.ttf", StyledFace("Alpha", 0)), Face("bi.ttf", StyledFace("Beta", Italic))});
  ASSERT_TRUE(engine->Initialized());
  struct TCase {
    const char* family;
    bool bold, italic;
    int expectedStyle;  // -1: none
  };
  // Alpha has just a regular face, which also serves bold or italic but not both together. Beta
  // has just an italic face, which serves bold italic but not regular.
  const TCase cases[] = {
      {"Alpha", false, false, 0}, {"Alpha", true, false, 0}, {"Alpha", false, true, 0}, {"Alpha", true, true, -1},
      {"Beta", true, true, Italic}, {"Beta", false, false, -1}, {"Gamma", false, false, -1},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.family << " bold " << c.bold << " italic " << c.italic);
    const std::shared_ptr<TFontEngineCache> cache = engine->GetFont(QString::fromUtf8(c.family), 20, c.bold, c.italic);
    if (c.expectedStyle < 0) {
      EXPECT_EQ(cache, nullptr);
      continue;
    }
    ASSERT_NE(cache, nullptr);
    // Checks the style of the face that was opened, which may differ from the style asked for:
    // bold Alpha expects 0.
    EXPECT_EQ(cache->Font()->FontInfo().MacStyles.Bits(), c.expectedStyle);
  }
}

TEST_F(FontEngineTest, TheOpenFaceIsReusedOnlyForTheSameRequest) {
  auto engine = Engine({Face("a.ttf", StyledFace("Alpha", 0))});
  // The name is kept as requested, not as listed, so the next request in the listed spelling does
  // not match it.
  const auto lower = engine->GetFont(QStringLiteral("alpha"), 20, false, false);
  ASSERT_NE(lower, nullptr) << "families are found ignoring case";
  const auto listed = engine->GetFont(QStringLiteral("Alpha"), 20, false, false);
  ASSERT_NE(listed, nullptr);
  EXPECT_NE(listed, lower) << "the open face was requested in another case: opened again";
  // Opening another face must not invalidate a cache that a caller still holds.
  EXPECT_NE(lower->GetGlyph('T'), nullptr) << "the earlier cache stays usable";

  // Puts one glyph into the cache, so that the count of 0 after the height change shows it was
  // emptied.
  ASSERT_NE(listed->GetGlyph('T'), nullptr);
  EXPECT_EQ(listed->Count(), 1);
  // Both names now refer to one cache, so the new height also applies to the holder of the earlier
  // pointer.
  const auto taller = engine->GetFont(QStringLiteral("Alpha"), 40, false, false);
  EXPECT_EQ(taller, listed) << "another height: the same cache";
  EXPECT_EQ(taller->Count(), 0) << "emptied";
  // The scale is the height over the units per em, here 1000.
  EXPECT_DOUBLE_EQ(taller->Scale(), 40.0 / 1000);
}

TEST_F(FontEngineTest, AFaceThatVanishedGivesNone) {
  const TFontFileEntry entry = Face("a.ttf", StyledFace("Alpha", 0));
  auto engine = Engine({entry, Face("b.ttf", StyledFace("Beta", 0))});
  const auto beta = engine->GetFont(QStringLiteral("Beta"), 10, false, false);
  // The file goes after loading, so the family is still listed and the failure comes from opening
  // the face.
  ASSERT_TRUE(QFile::remove(entry.FileName));
  EXPECT_EQ(engine->GetFont(QStringLiteral("Alpha"), 10, false, false), nullptr);
  // Alpha's failed opening must not displace Beta, which was the open face before it.
  EXPECT_EQ(engine->GetFont(QStringLiteral("Beta"), 10, false, false), beta) << "the open face stays open";
}

TEST_F(FontEngineTest, GlyphsAreScaledFlippedAndCached) {
  auto engine = Engine({Face("a.ttf", StyledFace("Alpha", 0))});
  const auto cache = engine->GetFont(QStringLiteral("Alpha"), 100, false, false);
  ASSERT_NE(cache, nullptr);
  const pGlyphInfo t = cache->GetGlyph('T');
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->Unicode, 'T');
  ASSERT_EQ(t->Contours.size(), 1u);
  // Height 100 over 1000 units gives a scale of 0.1, so (250, 650) becomes (25, -65). The advance
  // below stays at 600, and callers scale it themselves.
  EXPECT_EQ(t->Contours[0][0], (TPointD{25, 0}));
  EXPECT_EQ(t->Contours[0][1], (TPointD{25, -65})) << "pixels, y down";
  EXPECT_EQ(t->Metrics.AdvanceWidth, 600) << "metrics stay in font units";
  // A repeated request returns the same glyph and does not add to the count.
  EXPECT_EQ(cache->GetGlyph('T'), t);
  EXPECT_EQ(cache->Count(), 1);

  // Tab and code 1 are skipped and the second "i" adds nothing, so "T", "i" and "m" make 3.
  cache->PreloadGlyphs({'\t', 1, 'i', 'm', 'i'});
  EXPECT_EQ(cache->Count(), 3) << "codes below 32 are not preloaded";
  EXPECT_NE(cache->GetGlyph('\t'), nullptr) << "but asked for, they are loaded";
  EXPECT_EQ(cache->Count(), 4);
  // A negative height is taken by its size, and the change empties the cache.
  cache->SetFontHeight(-50);
  EXPECT_EQ(cache->FontHeight(), 50);
  EXPECT_EQ(cache->Count(), 0);
  // Glyphs already handed out are not rescaled in place, so a caller may keep using them after the
  // height changes.
  EXPECT_EQ(t->Contours[0][1], (TPointD{25, -65})) << "a glyph held stays as it was";
}

TEST_F(FontEngineTest, GlyphsOfATextComeInOneCallAndFollowTheHeight) {
  auto engine = Engine({Face("a.ttf", StyledFace("Alpha", 0))});
  const auto cache = engine->GetFont(QStringLiteral("Alpha"), 100, false, false);
  ASSERT_NE(cache, nullptr);
  // One code on each side of the limits the cache treats specially: a tab below 32 and 0x4E00
  // beyond the first 256.
  const std::u16string text = u"Ti\tT\x4E00";
  const std::vector<pGlyphInfo> glyphs = cache->GetGlyphs(text);
  // The result has one element for each UTF-16 unit, nulls included, so positions match the text.
  ASSERT_EQ(glyphs.size(), 5u);
  EXPECT_EQ(glyphs[0], cache->GetGlyph('T'));
  EXPECT_EQ(glyphs[1], cache->GetGlyph('i'));
  // Differs from GetGlyph, which does load a tab when asked for it.
  EXPECT_EQ(glyphs[2], nullptr) << "codes below 32 have none";
  EXPECT_EQ(glyphs[3], glyphs[0]);
  EXPECT_EQ(glyphs[4], cache->GetGlyph(0x4E00)) << "codes beyond the first 256 too";
  EXPECT_TRUE(cache->GetGlyphs({}).empty());
  // A new height drops what was found, the quick table of small codes included.
  cache->SetFontHeight(50);
  const std::vector<pGlyphInfo> smaller = cache->GetGlyphs(text);
  ASSERT_NE(smaller[0], nullptr);
  EXPECT_NE(smaller[0], glyphs[0]);
  // Height 50 gives a scale of 0.05: 250 becomes 12.5 and 650 becomes -32.5.
  EXPECT_EQ(smaller[0]->Contours[0][1], (TPointD{12.5, -32.5}));
}

TEST_F(FontEngineTest, CacheWithoutHeightKeepsFontUnits) {
  auto font = std::shared_ptr<TFontEngineFont>(TFontEngineNativeFont::FromFile(Face("a.ttf", TTestFont()).FileName, 0));
  // Height 0 means a scale of 1, so the numbers stay in font units; y is still flipped.
  TFontEngineCache cache(font, 0);
  EXPECT_EQ(cache.Scale(), 1.0);
  EXPECT_EQ(cache.GetGlyph('T')->Contours[0][1], (TPointD{250, -650}));
  // A font that was never read from a file makes the cache invalid, and its glyphs null.
  TFontEngineCache invalid(std::make_shared<TFontEngineNativeFont>(), 10);
  EXPECT_FALSE(invalid.IsValid());
  EXPECT_EQ(invalid.GetGlyph('T'), nullptr);
}

TEST(FontPaths, Helpers) {
  // The second point lies close to the first, and so does the last, about 0.11 away. This lets one
  // path test both neighbours and the closing pair.
  const TPathsD square{{{0, 0}, {0.1, 0}, {1, 0}, {1, 1}, {0.1, 0.05}}};
  // One zero factor is enough to give no paths at all, not paths squeezed flat.
  EXPECT_TRUE(ScalePaths(square, 0, 2).empty());
  EXPECT_EQ(ScalePaths(square, 1, 1), square);
  EXPECT_EQ(ScalePaths(square, 2, 3)[0][3], (TPointD{2, 3}));
  EXPECT_EQ(OffsetPaths(square, 1, -1)[0][0], (TPointD{1, -1}));
  // In an open path (0.1, 0.05) stays, because its predecessor (1, 1) is far away; the first point
  // is not compared with it.
  EXPECT_EQ(StripNearDuplicates(square, 0.25, false)[0], (TPathD{{0, 0}, {1, 0}, {1, 1}, {0.1, 0.05}}));
  EXPECT_EQ(StripNearDuplicates(square, 0.25, true)[0], (TPathD{{0, 0}, {1, 0}, {1, 1}}))
      << "closed: the last point next to the first goes";
}

TEST(FontFileList, SystemFontsFirstThenTheUsersSortedWithoutDuplicates) {
  // Holds z.ttf twice and a.ttc with two indexes: the same path with another index is a different
  // face, not a duplicate.
  std::vector<TFontFileEntry> entries{
      {"/home/u/.fonts/b.ttf", 0}, {"/usr/share/fonts/z.ttf", 0}, {"/home/u/.local/share/fonts/a.ttc", 1},
      {"/usr/share/fonts/a.ttc", 1}, {"/usr/share/fonts/a.ttc", 0}, {"/usr/share/fonts/z.ttf", 0},
  };
  // The home folder decides which paths belong to the user. Within both groups the order is by
  // path, then by index.
  SortFontFiles(entries, QStringLiteral("/home/u"));
  const std::vector<TFontFileEntry> expected{
      {"/usr/share/fonts/a.ttc", 0}, {"/usr/share/fonts/a.ttc", 1}, {"/usr/share/fonts/z.ttf", 0},
      {"/home/u/.fonts/b.ttf", 0}, {"/home/u/.local/share/fonts/a.ttc", 1},
  };
  EXPECT_EQ(entries, expected);
}

TEST(FontFileList, FontconfigListsTheDejaVuFonts) {
  const std::vector<TFontFileEntry> entries = TFontconfigFontFileList().GetFontFiles();
  // Compares the end of the path, since the folder depends on the system.
  const auto has = [&](const char* file) {
    return std::any_of(entries.begin(), entries.end(), [&](const TFontFileEntry& e) {
      return e.FileName.endsWith(QString::fromUtf8(file)) && e.Index == 0;
    });
  };
  EXPECT_TRUE(has("/DejaVuSans.ttf"));
  EXPECT_TRUE(has("/DejaVuSerif-Bold.ttf"));
  // Sorting a copy must change nothing: the list already comes in SortFontFiles order and without
  // duplicates.
  std::vector<TFontFileEntry> sorted = entries;
  SortFontFiles(sorted, QDir::homePath());
  EXPECT_EQ(sorted, entries);
}

// Two threads draw with two faces at once; each gets the outlines a lone thread gets.
TEST(FontEngineStress, TwoFacesDrawnAtOnce) {
  const QString dir = QStringLiteral("/usr/share/fonts/truetype/dejavu/");
  auto engine = std::make_unique<TFontEngine>(&TFontEngineNativeFont::FromFile, [dir] {
    return std::make_unique<TFontEngineNativeFontManager>(std::make_shared<TFixedFontFileList>(
        std::vector<TFontFileEntry>{{dir + "DejaVuSans.ttf", 0}, {dir + "DejaVuSerif.ttf", 0}}));
  });
  engine->Load();
  const QString families[] = {QStringLiteral("DejaVu Sans"), QStringLiteral("DejaVu Serif")};
  // Outlines drawn by this thread alone, 95 for each face, serve as the reference; codes 32 to 126
  // are stored at code - 32.
  std::vector<std::vector<TPathsD>> expected(2);
  for (int f = 0; f < 2; ++f) {
    const auto cache = engine->GetFont(families[f], 24, false, false);
    ASSERT_NE(cache, nullptr);
    for (uint16_t code = 32; code < 127; ++code)
      expected[std::size_t(f)].push_back(cache->GetGlyph(code)->Contours);
  }
  // Both threads add to this counter, so it is atomic; it is checked once they have finished.
  std::atomic<int> mismatches{0};
  // Captures the engine, the reference outlines and the counter by reference, so both threads must
  // be joined before these go away.
  const auto draw = [&](int f) {
    for (int round = 0; round < 20; ++round) {
      // Asked again each round, as each text update does; the other thread opens its face between.
      const auto cache = engine->GetFont(families[f], 24, false, false);
      // Without a cache there is nothing to compare, so the thread counts one mismatch and ends.
      if (!cache) {
        ++mismatches;
        return;
      }
      for (uint16_t code = 32; code < 127; ++code) {
        // Held for the comparison, while the other thread may be making the engine open its own
        // face.
        const pGlyphInfo glyph = cache->GetGlyph(code);
        if (!glyph || glyph->Contours != expected[std::size_t(f)][std::size_t(code - 32)])
          ++mismatches;
      }
    }
  };
  // Each thread keeps to one family, so the requests alternate between the two faces as the
  // scheduler lets them.
  std::thread sans(draw, 0), serif(draw, 1);
  sans.join();
  serif.join();
  EXPECT_EQ(mismatches.load(), 0);
}
