/*
 * The tests check how icon lists are made ready for recolouring and what the shared resources
 * object offers once built. The first two call the static steps on lists made by hand: preparing
 * strips black fills from the SVG text, and updating sets a style whose outer SVG supplies the
 * fill colour, so shapes left without a fill of their own inherit it. The fixture tests build the
 * whole object from a container with a recording messenger, through which they send style changes
 * and see the subscription end.
 */
#include "ui/mainwindow/SharedResourcesUnit.h"

#include "engine/tiles/ZTK.MemoryManager.h"
#include "tests/support/Velmira.TestMessenger.h"
#include "ui/controls/OVT.FMX.Styles.h"
#include "ui/mainwindow/Velmira.ImageIndex.h"

#include <QApplication>
#include <QFileDialog>
#include <gtest/gtest.h>

namespace {

QString Icon(const QString& body) {
  return QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 16 16\" width=\"16\" height=\"16\">\n") +
         body + QStringLiteral("\n</svg>\n");
}

// The memory manager is registered as a singleton so that a later Resolve can be compared with the
// instance the resources hold. Messenger is declared before Container and is therefore destroyed
// after it.
struct SharedResources : testing::Test {
  SharedResources() {
    Container.RegisterInstance<IMessenger>(Messenger);
    Container.RegisterType<TZTKMemoryManager, TZTKMemoryManager>().AsSingleton();
    Container.Build();
  }
  std::shared_ptr<TTestMessenger> Messenger = std::make_shared<TTestMessenger>();
  TContainer Container;
};

} // namespace

TEST(SharedResourcesPrepare, RemovesOnlyWholeBlackFillAttributes) {
  struct TCase {
    const char* Line;
    const char* Prepared;
  };
  // A removed attribute leaves both spaces around it, hence the double space in the expected text.
  // #000001 and #000000FF begin like a black value but must stay: the match has to reach the
  // closing quote. Strokes, single quotes and the colour name are left alone too.
  const TCase cases[] = {
      {R"(<path fill="#000000" d="M0 0h8v8H0z"/>)", R"(<path  d="M0 0h8v8H0z"/>)"},
      {R"(<path fill="#000" d="M0 0h8v8H0z"/>)", R"(<path  d="M0 0h8v8H0z"/>)"},
      {R"(<path fill="#000" d="M0 0"/><path fill="#000000" d="M1 1"/>)", R"(<path  d="M0 0"/><path  d="M1 1"/>)"},
      {R"(<path fill="#0000FF" d="M0 0"/>)", R"(<path fill="#0000FF" d="M0 0"/>)"},
      {R"(<path fill="#000001" d="M0 0"/>)", R"(<path fill="#000001" d="M0 0"/>)"},
      {R"(<path fill="#000000FF" d="M0 0"/>)", R"(<path fill="#000000FF" d="M0 0"/>)"},
      {R"(<path stroke="#000" d="M0 0"/>)", R"(<path stroke="#000" d="M0 0"/>)"},
      {R"(<path fill='#000' d="M0 0"/>)", R"(<path fill='#000' d="M0 0"/>)"},
      {R"(<path fill="black" d="M0 0"/>)", R"(<path fill="black" d="M0 0"/>)"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Line);
    TSVGImageList list;
    list.Add(QStringLiteral("A"), Icon(QString::fromLatin1(c.Line)));
    TSharedResources::PrepareImageList(list, qRgb(1, 2, 3));
    EXPECT_EQ(list.SvgLines(0)[1], QString::fromLatin1(c.Prepared));
    EXPECT_TRUE(list.AlwaysRender());
  }
}

TEST(SharedResourcesUpdate, AddsTheFillColorStyleOnceWithAnUppercaseColourAndKeepsOtherStyles) {
  TSVGImageList list;
  // The green part 0x0C checks the padding: it must come out as 0C, not C, or the colour would
  // have five digits.
  TSharedResources::UpdateImageList(list, qRgb(0xAB, 0x0C, 0xEF));
  ASSERT_EQ(list.StyleCount(), 1);
  EXPECT_EQ(list.Style(0).Name, QStringLiteral("FillColor"));
  EXPECT_EQ(list.Style(0).OuterSvg,
            QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\">"
                           "<g fill=\"#AB0CEF\">&cur_svg;</g></svg>"));

  // With styles already present none is added: the first one receives the fill wrapper under its
  // old name, and the second keeps its own outer SVG.
  TSVGImageList styled;
  styled.AddStyle(QStringLiteral("Mine"));
  styled.AddStyle(QStringLiteral("Second"));
  styled.SetOuterSvg(1, QStringLiteral("<svg>&cur_svg;</svg>"));
  TSharedResources::UpdateImageList(styled, qRgb(1, 2, 3));
  ASSERT_EQ(styled.StyleCount(), 2);
  EXPECT_EQ(styled.Style(0).Name, QStringLiteral("Mine"));
  EXPECT_TRUE(styled.Style(0).OuterSvg.contains(QStringLiteral("fill=\"#010203\"")));
  EXPECT_EQ(styled.Style(1).OuterSvg, QStringLiteral("<svg>&cur_svg;</svg>"));
}

TEST_F(SharedResources, FillsTheListsFromTheIndexWithTheStylesIconColour) {
  TSharedResources resources(Container);
  // The count is the highest index plus one, since indexes that no line fills still take up a
  // place.
  EXPECT_EQ(resources.ButtonImages().Count(), int(TButtonImage::Feedback) + 1);
  EXPECT_EQ(resources.ToolImages().Count(), int(TToolImage::ToolRotateView) + 1);
  EXPECT_EQ(resources.HistoryImages().Count(), 15);
  // Every image sits at the index its line gives, whatever the lines' order.
  for (const TImageIndexEntry& entry : ReadImageIndex()) {
    // Entries for a list other than these three give a null pointer and are passed over.
    TSVGImageList* list = entry.List == u"ButtonImages"    ? &resources.ButtonImages()
                          : entry.List == u"ToolImages"    ? &resources.ToolImages()
                          : entry.List == u"HistoryImages" ? &resources.HistoryImages()
                                                           : nullptr;
    if (list != nullptr) {
      EXPECT_EQ(list->Name(entry.Index), entry.Name) << entry.Path.toStdString();
    }
  }
  EXPECT_TRUE(resources.ButtonImages().Name(0).isEmpty()) << "an index no line gives is an empty place";
  for (TSVGImageList* list : {&resources.ExpressionImages(), &resources.ProfileImages()}) {
    EXPECT_EQ(list->Count(), 0);
    EXPECT_EQ(list->StyleCount(), 1) << "every list is prepared";
  }
  EXPECT_EQ(resources.ZTKMemoryManager(), Container.Resolve<TZTKMemoryManager>());
  EXPECT_EQ(resources.PresetsImportDialog().windowTitle(), QStringLiteral("Import Presets"));
  EXPECT_EQ(resources.PresetsImportDialog().acceptMode(), QFileDialog::AcceptOpen);
  EXPECT_EQ(resources.PresetsExportDialog().windowTitle(), QStringLiteral("Export Preset"));
  EXPECT_EQ(resources.PresetsExportDialog().acceptMode(), QFileDialog::AcceptSave);
  // An image is missing exactly where the name is empty, so a named icon that fails to render is
  // caught here as well.
  for (int i = 0; i < resources.ButtonImages().Count(); ++i) {
    EXPECT_FALSE(resources.ButtonImages().SvgText(i).contains(QStringLiteral("fill=\"#000")));
    EXPECT_EQ(resources.ButtonImages().Bitmap(i, QSize(24, 24)).isNull(), resources.ButtonImages().Name(i).isEmpty())
        << i;
  }
  // The mask drops the alpha byte and the padding keeps six digits: 0xFF0A0B0C becomes #0A0B0C.
  const QRgb color = ThemeColor(TSharedResources::IconThemeColor);
  EXPECT_TRUE(resources.ButtonImages().Style(0).OuterSvg.contains(
      QStringLiteral("#%1").arg(color & 0xFFFFFF, 6, 16, QLatin1Char('0')).toUpper()));
}

// The undo arrow is drawn in black and turns to each style's icon colour; the brush's red tip
// keeps its colour.
TEST_F(SharedResources, AStyleSwitchRecoloursBlackPartsOnlyAndUnsubscribesAtTheEnd) {
  // Held by pointer so that the test can destroy the object while the messenger is still there to
  // record it.
  auto resources = std::make_unique<TSharedResources>(Container);
  // The references are taken once and read after each switch, so recolouring has to change these
  // list objects in place and not replace them.
  TSVGImageList& buttons = resources->ButtonImages();
  TSVGImageList& tools = resources->ToolImages();
  const int undo = int(TButtonImage::EditUndo);
  const int brush = int(TToolImage::ToolBrush);
  for (TOVTFMXStyleType type : {TOVTFMXStyleType::Dark, TOVTFMXStyleType::Light}) {
    Messenger->SendMessage(nullptr, std::make_unique<TOVTFMXStyleTypeMessage>(type));
    // Bitmap pixels carry an alpha byte, so the theme colour is made opaque before the comparison.
    const QRgb expected = ThemeColor(type, TSharedResources::IconThemeColor) | 0xFF000000;
    EXPECT_EQ(buttons.Bitmap(undo, QSize(48, 48)).pixel(8, 20), expected) << int(type);
    EXPECT_EQ(tools.Bitmap(brush, QSize(48, 48)).pixel(10, 38), qRgb(0xC0, 0x39, 0x2B)) << int(type);
  }
  EXPECT_NE(ThemeColor(TOVTFMXStyleType::Dark, 5), ThemeColor(TOVTFMXStyleType::Light, 5));
  resources.reset();
  ASSERT_EQ(Messenger->Unsubscribed.size(), 1u);
  EXPECT_EQ(std::get<0>(Messenger->Unsubscribed[0]), MessageClassOf<TOVTFMXStyleTypeMessage>());
}

// The start-up shows no file dialog: each is made when first asked for, then kept.
TEST_F(SharedResources, MakesEachPresetsDialogOnceWhenFirstAskedFor) {
  // Top-level widgets include hidden ones, so a dialog counts as soon as it exists. The tests
  // compare with an earlier count because other dialogs may already be alive in the process.
  const auto fileDialogs = [] {
    int count = 0;
    for (QWidget* widget : QApplication::topLevelWidgets())
      count += qobject_cast<QFileDialog*>(widget) != nullptr;
    return count;
  };
  const int before = fileDialogs();
  TSharedResources resources(Container);
  EXPECT_EQ(fileDialogs(), before);
  QFileDialog* import = &resources.PresetsImportDialog();
  EXPECT_EQ(fileDialogs(), before + 1);
  EXPECT_EQ(&resources.PresetsImportDialog(), import);
  QFileDialog* exportDialog = &resources.PresetsExportDialog();
  EXPECT_NE(exportDialog, import);
  EXPECT_EQ(&resources.PresetsExportDialog(), exportDialog);
  EXPECT_EQ(fileDialogs(), before + 2);
}
