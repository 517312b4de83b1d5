/*
 * Checks the palette tables, the reading of style resources and the switch of the current style,
 * along with the controls that follow it. SetStyleType looks in the resource root for a file named
 * after the type, and only when that loads does it change the type and the colours, send one
 * message and have the controls apply their style. A load that fails leaves the old style in place
 * and sends nothing. Type, root and messenger are shared by the whole process, so the StyleSwitch
 * fixture resets them around each of its tests.
 */
#include "ui/controls/OVT.FMX.Styles.h"

#include "ui/controls/OVT.FMX.Labl.h"
#include "ui/controls/OVT.FMX.StyleResource.h"

#include "core/base/Core.Exception.h"
#include "tests/support/Velmira.TestMessenger.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <array>

namespace {

// Expected colours written out here and not taken from the program, so a change to its tables has
// to be repeated. Positions match the index given to ThemeColor, and each value holds alpha, red,
// green and blue in that order. Entry 15 is the only one that is not opaque, in both tables.
constexpr std::array<QRgb, 32> Dark = {
    0xFF292929, 0xFF474747, 0xFF1F1F1F, 0xFF3E3E3E, 0xFF323232, 0xFFE1E1E1, 0xFF292929, 0xFF6C6C6C,
    0xFF242424, 0xFF656565, 0xFFCCCCCC, 0xFFCCCCCC, 0xFF6F6F6F, 0xFF6F6F6F, 0xFF343434, 0x803C6892,
    0xFF474747, 0xFF314960, 0xFF2B2B2B, 0xFF262626, 0xFF292929, 0xFF838383, 0xFF474747, 0xFF262626,
    0xFF0F64D2, 0xFFADADAD, 0xFF212121, 0xFF6C6C6C, 0xFF656565, 0xFF262626, 0xFF161616, 0xFF474747,
};
constexpr std::array<QRgb, 32> Light = {
    0xFFFCFCFC, 0xFFCCCCCC, 0xFFBFBFBF, 0xFFA8A8A8, 0xFFF0F0F0, 0xFF000000, 0xFFFAFAFA, 0xFFA9A9A9,
    0xFFB3B3B3, 0xFF888888, 0xFF6C6C6C, 0xFF6C6C6C, 0xFF535353, 0xFF535353, 0xFFFFFFFF, 0x8073A9F0,
    0xFFCCCCCC, 0xFFB7D2F6, 0xFFE8E8E8, 0xFFD9D9D9, 0xFFE3E3E3, 0xFF939393, 0xFFBDBDBD, 0xFFDBDBDB,
    0xFF1E76E3, 0xFF787878, 0xFFCCCCCC, 0xFFA9A9A9, 0xFF888888, 0xFFD1D1D1, 0xFF939393, 0xFFFFFFFF,
};

// Every test starts in Light with a recording messenger and the built-in resources.
class StyleSwitch : public testing::Test {
protected:
  // The messenger is detached before the switch to Light, so that this switch does not reach the
  // recorder and FReceived starts empty. The resource root comes first because the switch may have
  // to load from it.
  void SetUp() override {
    SetStyleResourceRoot(QStringLiteral(":/velmira/styles"));
    SetStyleMessenger(nullptr);
    SetStyleType(TOVTFMXStyleType::Light);
    ASSERT_EQ(GetStyleType(), TOVTFMXStyleType::Light);
    FMessenger = std::make_shared<TTestMessenger>();
    // The cast holds because the subscription is for this message class alone.
    FMessenger->SubscribeToMessage(MessageClassOf<TOVTFMXStyleTypeMessage>(), [this](const void*, const TMessageBase& m) {
      FReceived.push_back(static_cast<const TOVTFMXStyleTypeMessage&>(m).Value());
    });
    SetStyleMessenger(FMessenger);
  }
  // The subscriber captured this fixture, so the messenger must be detached before the fixture
  // goes; a later switch would otherwise write into a dead FReceived.
  void TearDown() override {
    SetStyleMessenger(nullptr);
    SetStyleResourceRoot(QStringLiteral(":/velmira/styles"));
  }

  std::shared_ptr<TTestMessenger> FMessenger;
  std::vector<TOVTFMXStyleType> FReceived;
};

// Counts its style applications.
class TCountingLabel : public TOVTLabel {
public:
  using TOVTLabel::TOVTLabel;
  int Applied = 0;

protected:
  // Only counts and does not call the base version.
  void applyStyle() override { ++Applied; }
};

} // namespace

// With a type given, ThemeColor does not depend on the current style. The two mixed types and
// SystemDefault are opaque black at every index.
TEST(ThemeColor, HoldsTheFourPalettes) {
  for (int i = 0; i < ThemeColorCount; ++i) {
    EXPECT_EQ(ThemeColor(TOVTFMXStyleType::Dark, i), Dark[i]) << i;
    EXPECT_EQ(ThemeColor(TOVTFMXStyleType::Light, i), Light[i]) << i;
    EXPECT_EQ(ThemeColor(TOVTFMXStyleType::LightDark, i), 0xFF000000u) << i;
    EXPECT_EQ(ThemeColor(TOVTFMXStyleType::DarkLight, i), 0xFF000000u) << i;
    EXPECT_EQ(ThemeColor(TOVTFMXStyleType::SystemDefault, i), 0xFF000000u) << i;
  }
  EXPECT_EQ(ThemeColor(TOVTFMXStyleType::Dark, 15), 0x803C6892u);
}

// The names are part of the resource names: Dark is looked up as OVTDarkStyle.
TEST(ThemeColor, NamesTheStyleTypes) {
  EXPECT_EQ(StyleTypeName(TOVTFMXStyleType::Dark), "Dark");
  EXPECT_EQ(StyleTypeName(TOVTFMXStyleType::LightDark), "LightDark");
  EXPECT_EQ(StyleTypeName(TOVTFMXStyleType::DarkLight), "DarkLight");
  EXPECT_EQ(StyleTypeName(TOVTFMXStyleType::Light), "Light");
  EXPECT_EQ(StyleTypeName(TOVTFMXStyleType::SystemDefault), "");
}

// Each palette exists twice, in the program's table and in its resource, and the two must agree
// entry by entry. SystemDefault is left out because switching to it reads no resource.
TEST(StyleResource, TheBuiltInResourcesCarryTheThemePalettes) {
  for (const auto type : {TOVTFMXStyleType::Dark, TOVTFMXStyleType::LightDark, TOVTFMXStyleType::DarkLight,
                          TOVTFMXStyleType::Light}) {
    QFile file(QStringLiteral(":/velmira/styles/OVT%1Style").arg(StyleTypeName(type)));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    const TOVTStyleResource resource = ReadStyleResource(file.readAll());
    for (int i = 0; i < ThemeColorCount; ++i) {
      EXPECT_EQ(resource.Palette[i], ThemeColor(type, i)) << i;
    }
    EXPECT_FALSE(resource.Metrics.isEmpty());
  }
}

TEST(StyleResource, RejectsDamagedResources) {
  // 30 repeated entries and a closing one make 31, one short of the number required; the next line
  // makes the full 32.
  const QByteArray palette31 = "[" + QByteArray("\"FF000000\",").repeated(30) + "\"FF000000\"]";
  const QByteArray palette32 = "[" + QByteArray("\"FF000000\",").repeated(31) + "\"FF000000\"]";
  // Each case has a single defect: no JSON object, a colour short, a digit that is not
  // hexadecimal, an unknown metric, or a metric value that is negative or too large. The closing
  // bracket in the replaced text makes sure that only the last colour is damaged.
  const QByteArray cases[] = {
      "", "not json", "[]", "{\"palette\": " + palette31 + "}",
      "{\"palette\": " + QByteArray(palette32).replace("FF000000\"]", "FF00000G\"]") + "}",
      "{\"palette\": " + palette32 + ", \"metrics\": {\"PM_NoSuchMetric\": 1}}",
      "{\"palette\": " + palette32 + ", \"metrics\": {\"PM_ButtonMargin\": -1}}",
      "{\"palette\": " + palette32 + ", \"metrics\": {\"PM_ButtonMargin\": 100000}}",
  };
  for (const QByteArray& text : cases) {
    EXPECT_THROW(ReadStyleResource(text), EVelmiraError) << text.toStdString();
  }
  // The same palette without metrics is accepted, so metrics are optional and the failures above
  // come from the defects alone.
  EXPECT_NO_THROW(ReadStyleResource("{\"palette\": " + palette32 + "}"));
}

TEST_F(StyleSwitch, LightToDarkSendsOneMessageAndChangesTheColours) {
  EXPECT_EQ(ThemeColor(5), 0xFF000000u);
  SetStyleType(TOVTFMXStyleType::Dark);
  EXPECT_EQ(GetStyleType(), TOVTFMXStyleType::Dark);
  EXPECT_EQ(FReceived, std::vector{TOVTFMXStyleType::Dark});
  EXPECT_EQ(ThemeColor(5), 0xFFE1E1E1u);
  EXPECT_EQ(StyleTypeName(), "Dark");
  // The switch also updates the application's own palette: entry 4 becomes the window colour and
  // entry 5 its text.
  EXPECT_EQ(QApplication::palette().color(QPalette::Window).rgba(), Dark[4]);
  EXPECT_EQ(QApplication::palette().color(QPalette::WindowText).rgba(), Dark[5]);
}

// SetUp has already chosen Light, so this call finds nothing to change.
TEST_F(StyleSwitch, TheSameTypeAgainSendsNothing) {
  SetStyleType(TOVTFMXStyleType::Light);
  EXPECT_TRUE(FReceived.empty());
  EXPECT_TRUE(FMessenger->Sent().empty());
}

TEST_F(StyleSwitch, SystemDefaultReadsNoResourceAndPaintsBlack) {
  // With a root that does not exist, any attempt to read a resource would fail and keep Light.
  SetStyleResourceRoot(QStringLiteral("/nonexistent"));
  SetStyleType(TOVTFMXStyleType::SystemDefault);
  EXPECT_EQ(GetStyleType(), TOVTFMXStyleType::SystemDefault);
  EXPECT_EQ(FReceived, std::vector{TOVTFMXStyleType::SystemDefault});
  EXPECT_EQ(ThemeColor(5), 0xFF000000u);
  // Entry 5 is black in Light as well, so it cannot show the change alone. Entry 0 is 0xFFFCFCFC
  // in Light and tells the two apart.
  EXPECT_EQ(ThemeColor(0), 0xFF000000u);
}

// The two types have the same colours but are still different types, so each switch sends its own
// message.
TEST_F(StyleSwitch, LightDarkAndDarkLightAreAllBlack) {
  SetStyleType(TOVTFMXStyleType::LightDark);
  SetStyleType(TOVTFMXStyleType::DarkLight);
  EXPECT_EQ(FReceived, (std::vector{TOVTFMXStyleType::LightDark, TOVTFMXStyleType::DarkLight}));
  for (int i = 0; i < ThemeColorCount; ++i) {
    EXPECT_EQ(ThemeColor(i), 0xFF000000u);
  }
}

// A failed switch must not report the new type while the old style shows: a retry has to load.
TEST_F(StyleSwitch, AMissingResourceKeepsTheTypeSendsNothingAndCanBeRetried) {
  QTemporaryDir empty;
  SetStyleResourceRoot(empty.path());
  // The failure does not come out as an exception; the unchanged type is the sign of it.
  SetStyleType(TOVTFMXStyleType::Dark);
  EXPECT_EQ(GetStyleType(), TOVTFMXStyleType::Light);
  EXPECT_TRUE(FReceived.empty());
  EXPECT_EQ(ThemeColor(5), 0xFF000000u);

  // The retry works because the type is still Light. Had Dark been recorded, this call would count
  // as the same type again and load nothing.
  SetStyleResourceRoot(QStringLiteral(":/velmira/styles"));
  SetStyleType(TOVTFMXStyleType::Dark);
  EXPECT_EQ(GetStyleType(), TOVTFMXStyleType::Dark);
  EXPECT_EQ(FReceived, std::vector{TOVTFMXStyleType::Dark});
}

TEST_F(StyleSwitch, AnUnreadableResourceKeepsTheType) {
  QTemporaryDir root;
  // The file has the name the switch looks for but breaks off inside the first colour. It is
  // closed before the switch so that the text is on disk when it is read.
  QFile broken(root.filePath(QStringLiteral("OVTDarkStyle")));
  ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
  broken.write("{\"palette\": [\"FF");
  broken.close();
  SetStyleResourceRoot(root.path());
  SetStyleType(TOVTFMXStyleType::Dark);
  EXPECT_EQ(GetStyleType(), TOVTFMXStyleType::Light);
  EXPECT_TRUE(FReceived.empty());
}

// The exception must not leave SetStyleType either, or this test would fail at the call.
TEST_F(StyleSwitch, ASubscriberThatThrowsDoesNotUndoTheSwitch) {
  FMessenger->SubscribeToMessage(MessageClassOf<TOVTFMXStyleTypeMessage>(),
                                 [](const void*, const TMessageBase&) { throw EVelmiraError("subscriber failed"); });
  SetStyleType(TOVTFMXStyleType::Dark);
  EXPECT_EQ(GetStyleType(), TOVTFMXStyleType::Dark);
  EXPECT_EQ(ThemeColor(5), 0xFFE1E1E1u);
}

TEST_F(StyleSwitch, ControlsRepaintInTheNewPalette) {
  QWidget window;
  TCountingLabel label(&window);
  window.show();
  // An opaque label fills its background with entry 4, which the pixels below compare.
  label.SetTransparent(false);
  label.resize(20, 10);
  // Showing and setting up the label may already have applied its style, so only the increase
  // counts.
  const int before = label.Applied;
  EXPECT_EQ(label.grab().toImage().pixel(10, 5), Light[4]);
  SetStyleType(TOVTFMXStyleType::Dark);
  EXPECT_GT(label.Applied, before);
  const QImage dark = label.grab().toImage();
  // Points near two opposite corners show that the whole label was repainted, not just a part.
  EXPECT_EQ(dark.pixel(1, 1), Dark[4]);
  EXPECT_EQ(dark.pixel(18, 8), Dark[4]);
}

namespace {

// Deletes another control when its style is applied, as a palette that rebuilds itself might.
class TDeletingLabel : public TOVTLabel {
public:
  using TOVTLabel::TOVTLabel;
  TOVTLabel* Victim = nullptr;

protected:
  // Setting the pointer to null makes later applications harmless, since deleting null does
  // nothing.
  void applyStyle() override {
    delete Victim;
    Victim = nullptr;
  }
};

} // namespace

// A control may vanish while the switch goes through the controls, so the walk must not touch one
// that is gone. The third label shows that it still reaches the rest, and just once per switch.
TEST_F(StyleSwitch, ControlsMayDeleteOthersWhileTheSwitchRuns) {
  TDeletingLabel first;
  auto* second = new TCountingLabel;
  TCountingLabel third;
  first.Victim = second;
  SetStyleType(TOVTFMXStyleType::Dark);
  EXPECT_EQ(first.Victim, nullptr);
  EXPECT_EQ(third.Applied, 1);
  SetStyleType(TOVTFMXStyleType::Light);
  EXPECT_EQ(third.Applied, 2);
}
