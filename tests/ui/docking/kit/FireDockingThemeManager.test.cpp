// The theme manager: colours read from a style, the shade colour, and the icon cache with its
// tinting and emptying.

#include "tests/support/Velmira.TestMessenger.h"
#include "ui/controls/OVT.FMX.Styles.h"
#include "ui/docking/kit/FireDockingThemeManager.h"

#include <gtest/gtest.h>

namespace {

using TKind = TFireThemeManager::IconKind;
using TRole = TFirePalette::TColorRole;
using TObject = TFireStyleObject;

constexpr QRgb Black = 0xFF000000u;
constexpr QRgb Red = 0xFFFF0000u;

// Icons of black, red and clear pixels, counting how often they are made.
class TCountingTheme : public TFireThemeManager {
public:
  using TFireThemeManager::TFireThemeManager;
  // Rises on a cache miss, so it tells a cached icon from a new one.
  int Made = 0;

protected:
  // Ignores the size and gives 4 by 1 pixels, so a result in another size shows that the caller
  // scales it. Kinds other than the close icon give a null image.
  QImage LoadIcon(IconKind kind, QSize) override {
    ++Made;
    if (kind != IconKind::TitleBarCloseIcon) {
      return {};
    }
    // A new QImage has undefined content, so all four pixels are set, the clear one included. The
    // format is not premultiplied, which keeps the half-clear black as written.
    QImage image(4, 1, QImage::Format_ARGB32);
    image.setPixel(0, 0, Black);
    image.setPixel(1, 0, Red);
    image.setPixel(2, 0, 0x80000000u);
    image.setPixel(3, 0, 0);
    return image;
  }
};

TObject Text(const char* name, QRgb color) {
  TObject object;
  object.Name = QString::fromLatin1(name);
  object.Kind = TObject::TKind::Text;
  object.Color = color;
  return object;
}

// A stroke of 0 is a clear colour, for rectangles whose outline does not matter.
TObject Rectangle(const char* name, QRgb fill, QRgb stroke = 0) {
  TObject object;
  object.Name = QString::fromLatin1(name);
  object.Kind = TObject::TKind::Rectangle;
  object.Fill = fill;
  object.Stroke = stroke;
  return object;
}

TObject Brush(const char* name, QRgb color) {
  TObject object;
  object.Name = QString::fromLatin1(name);
  object.Kind = TObject::TKind::Brush;
  object.Color = color;
  object.Brush = QBrush(QColor::fromRgba(color));
  return object;
}

QImage Filled(int width, int height, QRgb colour) {
  QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
  image.fill(colour);
  return image;
}

TObject Group(const char* name, std::vector<TObject> children) {
  TObject object;
  object.Name = QString::fromLatin1(name);
  object.Children = std::move(children);
  return object;
}

// Before a palette is loaded the base role is 0 while the brushes already have their colours. The
// shade noise at 5 % of 255 gives an alpha of 12.75, hence at most 13.
TEST(FireThemeManager, ADefaultManagerStartsEmptyWithDefaultBrushes) {
  TFireDockThemeManager theme(nullptr);
  EXPECT_TRUE(theme.UseShadeColorForIcons());
  EXPECT_EQ(theme.Palette().GetBase(), 0u);
  EXPECT_EQ(theme.WindowBackgroundBrush().Brush.color().rgba(), 0xFFA9A9A9u);
  EXPECT_EQ(theme.GetGridBackgroundBrush().Brush.color().rgba(), 0xFFFFFFFFu);
  EXPECT_EQ(theme.GetGridLineBrush().Brush.color().rgba(), 0xFFD3D3D3u);
  EXPECT_EQ(theme.GetGridHeaderBrush().Brush.style(), Qt::TexturePattern);
  EXPECT_EQ(theme.ShadeBackground().size(), QSize(64, 64));
  // The noise is drawn at 5 %.
  EXPECT_LE(qAlpha(theme.ShadeBackground().pixel(10, 10)), 13);
  EXPECT_FALSE(theme.SelectedDecorBitmap().isNull());
}

TEST(FireThemeManager, WithoutAStyleTheShadeIsNearWhite) {
  TFireDockThemeManager theme(nullptr);
  // Loading a null style is not the same as loading nothing: the base role goes from 0 to white,
  // while the window role stays 0.
  theme.LoadPalette(nullptr);
  EXPECT_EQ(theme.ShadeColor(), 0xFFF5F5F5u);
  EXPECT_EQ(theme.Palette().GetBase(), 0xFFFFFFFFu);
  EXPECT_EQ(theme.Palette().GetText(), 0xFFA9A9A9u);
  EXPECT_EQ(theme.Palette().GetWindow(), 0u);
  EXPECT_EQ(theme.Palette().GetHighlight(), 0xFF3399FFu) << "untouched roles keep their defaults";
  // The shade palette is the normal one with Midlight replaced by the shade colour, and no other
  // role differs.
  EXPECT_TRUE(theme.ShadePalette().Equals(
      [&] { TFirePalette p = theme.Palette(); p.SetColor(TRole::Midlight, 0xFFF5F5F5u); return p; }()));
}

// Each colour occurs once in the style, so a role read from the wrong element shows. Some lie
// below further groups, as under backgroundstyle, and still have to be found. The rectangle in
// gridstyle serves twice, its fill for the base and its stroke for the shadow.
TEST(FireThemeManager, RolesComeFromTheNamedStyleElements) {
  const TObject style = Group("", {
      Group("backgroundstyle", {Group("inner", {Rectangle("fill", 0xFF202020u)})}),
      Group("gridstyle", {Rectangle("background", 0xFF303030u, 0xFF404040u), Brush("AlternatingRowBackground", 0xFF505050u),
                          Brush("linefill", 0xFF606060u), Group("content", {Rectangle("selection", 0xFF0000AAu)})}),
      Group("speedbuttonstyle", {Text("text", 0xFF111111u)}),
      Group("donetoolbutton", {Text("text", 0xFF222222u)}),
      Group("headeritemstyle", {Text("text", 0xFF6496C8u), Rectangle("background", 0xFF333333u)}),
      Group("textcellstyle", {Group("deep", {Brush("b", 0xFF444444u)})}),
      Group("expanderstyle", {Group("x", {Rectangle("r", 0xFF555555u)}), Text("text", 0xFF666666u)}),
  });
  TFireDockThemeManager theme(nullptr);
  theme.LoadPalette(&style);
  const TFirePalette& p = theme.Palette();
  EXPECT_EQ(p.GetWindow(), 0xFF202020u);
  EXPECT_EQ(p.GetBase(), 0xFF303030u) << "a rectangle's fill, not searched inside";
  EXPECT_EQ(theme.GetGridLineBrush().Brush.color().rgba(), 0xFF606060u);
  EXPECT_EQ(p.GetButtonText(), 0xFF111111u);
  EXPECT_EQ(p.GetLight(), 0xFF222222u);
  EXPECT_EQ(p.GetMidlight(), 0xFF6496C8u);
  EXPECT_EQ(p.GetButton(), 0xFF333333u);
  EXPECT_EQ(p.GetText(), 0xFF444444u);
  EXPECT_EQ(p.GetAlternateBase(), 0xFF505050u);
  EXPECT_EQ(p.GetShadow(), 0xFF404040u);
  EXPECT_EQ(p.GetHighlight(), 0xFF0000AAu);
  EXPECT_EQ(p.GetDark(), 0xFF555555u);
  EXPECT_EQ(p.GetBrightText(), 0xFF666666u);
  // The header text darkened to 80 %: 100, 150, 200 → 80, 120, 160.
  EXPECT_EQ(theme.ShadeColor(), 0xFF5078A0u);
}

TEST(FireThemeManager, ABitmapElementGivesABrushWithoutItsCaps) {
  TObject background;
  background.Name = QStringLiteral("backgroundstyle");
  background.Kind = TObject::TKind::Bitmap;
  // The margins are the caps: 12 - 2 - 3 = 7 wide and 10 - 1 - 4 = 5 high remain for the brush.
  background.Links = {{1, Filled(12, 10, 0xFF00FF00u), QMarginsF(2, 1, 3, 4)}};
  background.Tile = true;
  // Group holds a copy of the element, so renaming it and switching off Tile leaves the first one
  // as it was. That gives one tiled and one stretched brush.
  TObject grid = Group("gridstyle", {background});
  grid.Children.front().Name = QStringLiteral("background");
  grid.Children.front().Tile = false;
  const TObject style = Group("", {background, grid});
  TFireDockThemeManager theme(nullptr);
  theme.LoadPalette(&style);
  EXPECT_EQ(theme.WindowBackgroundBrush().Brush.textureImage().size(), QSize(7, 5));
  EXPECT_FALSE(theme.WindowBackgroundBrush().Stretch);
  EXPECT_TRUE(theme.GetGridBackgroundBrush().Stretch);
  // Bitmap brushes are not solid: the window and base roles are not taken from them.
  EXPECT_EQ(theme.Palette().GetWindow(), 0u);
  EXPECT_EQ(theme.Palette().GetBase(), 0u);
}

TEST(FireThemeManager, ABitmapElementChoosesItsImageByScale) {
  TObject element;
  element.Kind = TObject::TKind::Bitmap;
  // The links with a scale of 0 and -1 are there to be passed over, even when -1 is asked for.
  element.Links = {{1, Filled(1, 1, Black), {}}, {1.5, Filled(2, 1, Black), {}}, {2, Filled(3, 1, Black), {}},
                   {0, Filled(4, 1, Black), {}}, {-1, Filled(5, 1, Black), {}}};
  struct TCase {
    double Scale;
    bool Exact;
    double Chosen; // 0: none
  };
  // An exact search accepts a tiny difference, as 1.00005 for 1, and otherwise gives none. The
  // other takes the nearest positive scale, and a tie goes to the larger: 1.25 lies midway between
  // 1 and 1.5 and gives 1.5. Values outside the range end at 1 or 2.
  const TCase cases[] = {
      {1, true, 1},       {1.5, true, 1.5},  {2, false, 2},      {1.00005, true, 1}, {1.25, true, 0},
      {1.2, false, 1},    {1.25, false, 1.5}, {1.3, false, 1.5}, {1.75, false, 2},   {1.8, false, 2},
      {3, false, 2},      {3, true, 0},      {0.5, false, 1},    {0, false, 1},      {-1, false, 1},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "scale " << c.Scale << (c.Exact ? " exact" : ""));
    const TFireBitmapLink* link = element.LinkByScale(c.Scale, c.Exact);
    if (c.Chosen == 0) {
      EXPECT_EQ(link, nullptr);
    } else {
      ASSERT_NE(link, nullptr);
      EXPECT_EQ(link->Scale, c.Chosen);
    }
  }
  // Without links even the search for the nearest gives null, so callers must expect it in both
  // modes.
  EXPECT_EQ(TObject().LinkByScale(1, false), nullptr);
}

TEST(FireThemeManager, TheBrushTakesTheImageForTheScenesScale) {
  TObject background;
  background.Name = QStringLiteral("backgroundstyle");
  background.Kind = TObject::TKind::Bitmap;
  background.Links = {{1, Filled(12, 10, 0xFF00FF00u), QMarginsF(2, 1, 3, 4)},
                      {2, Filled(24, 20, 0xFF0000FFu), QMarginsF(4, 2, 6, 8)}};
  const TObject style = Group("", {background});
  TFireDockThemeManager theme(nullptr);
  struct TCase {
    double Scale;
    QSize Size;
    QRgb Colour;
  };
  for (const TCase& c : {TCase{1, QSize(7, 5), 0xFF00FF00u}, TCase{2, QSize(14, 10), 0xFF0000FFu},
                         TCase{1.6, QSize(14, 10), 0xFF0000FFu}, TCase{1.4, QSize(7, 5), 0xFF00FF00u}}) {
    SCOPED_TRACE(c.Scale);
    // The same manager loads the style again at each scale, so the new brush must replace the last
    // one. 1.6 is nearer to 2, where 24 - 10 = 14 by 20 - 10 = 10 remains; 1.4 is nearer to 1 and
    // gives 7 by 5.
    theme.LoadPalette(&style, c.Scale);
    const QImage image = theme.WindowBackgroundBrush().Brush.textureImage();
    EXPECT_EQ(image.size(), c.Size);
    EXPECT_EQ(image.pixel(0, 0), c.Colour);
  }
}

TEST(FireThemeManager, OneCachedImagePerKindAndSize) {
  TCountingTheme theme(nullptr);
  // GetIcon returns a reference to the cached image, so the same address means the same entry.
  const QImage& first = theme.GetIcon(TKind::TitleBarCloseIcon, QSize(8, 2));
  const QImage& again = theme.GetIcon(TKind::TitleBarCloseIcon, QSize(8, 2));
  EXPECT_EQ(&first, &again);
  EXPECT_EQ(theme.Made, 1);
  EXPECT_EQ(first.size(), QSize(8, 2));
  theme.GetIcon(TKind::TitleBarCloseIcon, QSize(4, 1));
  EXPECT_EQ(theme.Made, 2);
  // The first call makes the null image and the second finds it; otherwise Made would reach 4.
  EXPECT_TRUE(theme.GetIcon(TKind::ZoomInIcon).isNull());
  theme.GetIcon(TKind::ZoomInIcon);
  EXPECT_EQ(theme.Made, 3) << "an empty icon is cached too";
  EXPECT_EQ(theme.CachedIconCount(), 3);
}

TEST(FireThemeManager, BlackPixelsTakeTheShadeColourAndOthersStay) {
  TCountingTheme theme(nullptr);
  theme.SetShadeColor(0xFF123456u);
  // Converted so that the pixels can be compared whatever format the cache keeps.
  const QImage icon = theme.GetIcon(TKind::TitleBarCloseIcon).convertToFormat(QImage::Format_ARGB32);
  EXPECT_EQ(icon.pixel(0, 0), 0xFF123456u);
  EXPECT_EQ(icon.pixel(1, 0), Red);
  // Black that is half clear is tinted too: the colour changes and the alpha stays.
  EXPECT_EQ(qAlpha(icon.pixel(2, 0)), 0x80);
  EXPECT_EQ(qRed(icon.pixel(2, 0)), 0x12);
  EXPECT_EQ(icon.pixel(3, 0), 0u);

  theme.SetUseShadeColorForIcons(false);
  // Without this the tinted icon could come back from the cache.
  theme.ClearCache();
  EXPECT_EQ(theme.GetIcon(TKind::TitleBarCloseIcon).convertToFormat(QImage::Format_ARGB32).pixel(0, 0), Black);
}

TEST(FireThemeManager, ANewShadeOrStyleTypeEmptiesTheCache) {
  auto messenger = std::make_shared<TTestMessenger>();
  TCountingTheme theme(messenger);
  theme.GetIcon(TKind::TitleBarCloseIcon);
  theme.SetShadeColor(0xFF010203u);
  EXPECT_EQ(theme.CachedIconCount(), 0);
  // Filled again before each trigger, as a cache that is already empty would prove nothing.
  theme.GetIcon(TKind::TitleBarCloseIcon);
  theme.SetShadePalette(TFirePalette::Create());
  EXPECT_EQ(theme.CachedIconCount(), 0);
  theme.GetIcon(TKind::TitleBarCloseIcon);
  messenger->SendMessage(nullptr, TOVTFMXStyleTypeMessage(TOVTFMXStyleType::Dark));
  EXPECT_EQ(theme.CachedIconCount(), 0);
}

TEST(FireThemeManager, TheManagerLeavesTheMessengerWhenFreed) {
  auto messenger = std::make_shared<TTestMessenger>();
  { TFireDockThemeManager theme(messenger); }
  // The messenger outlives the manager. A subscription left behind would be called on a destroyed
  // object here.
  messenger->SendMessage(nullptr, TOVTFMXStyleTypeMessage(TOVTFMXStyleType::Light));
}

TEST(FireThemeManager, PathIconsFillTheThemeColourOverTheirBackground) {
  TFireDockThemeManager theme(nullptr);
  // Switched off so that the icons keep their theme colours and no pixel is tinted.
  theme.SetUseShadeColorForIcons(false);
  const QImage close = theme.GetIcon(TKind::TitleBarCloseIconPath, QSize(20, 20));
  EXPECT_EQ(close.size(), QSize(20, 20));
  EXPECT_EQ(close.pixel(10, 10), ThemeColor(5) | 0xFF000000u) << "the cross's centre";
  const QImage menu = theme.GetIcon(TKind::TitleBarMenuIconPath, QSize(24, 24));
  // This pixel lies above the first bar, so the background shows.
  EXPECT_EQ(menu.pixel(12, 0), ThemeColor(0) | 0xFF000000u);
  // Fatal, because the path is read from the optional below without asking again.
  ASSERT_TRUE(TFireThemeManager::CreatePath(TKind::TitleBarMenuIconPath).has_value());
  // Three bars from x = 6 to 42 with round ends of radius 2, from y = 9 to 39; the arcs are
  // cubics whose bounds reach a little past the circle.
  const QRectF bars = TFireThemeManager::CreatePath(TKind::TitleBarMenuIconPath)->boundingRect();
  // The round ends add their radius to the bars: 6 - 2 = 4 and 42 + 2 = 44.
  EXPECT_NEAR(bars.left(), 4, 0.05);
  EXPECT_NEAR(bars.right(), 44, 0.05);
  EXPECT_NEAR(bars.top(), 9, 0.05);
  EXPECT_NEAR(bars.bottom(), 39, 0.05);
  // The close icon that is not a path kind gives no path, so callers must test the result before
  // use.
  EXPECT_FALSE(TFireThemeManager::CreatePath(TKind::TitleBarCloseIcon).has_value());
}

} // namespace
