/*
 * Checks the rules of pixel, text and group layers, together with the colour tag and the helpers
 * for text lines. Some layers are plain locals outside a document; others live in the fixture's
 * document, because extendability is measured against the canvas and group order against the layer
 * collection. Groups and members act on each other: linking, hiding, collapsing and deleting on
 * one side must show on the other. The text tests cover automatic names, defaults and the
 * conversion to pixels, which resets the text properties.
 */
#include "document/Core.Layer.h"

#include "core/Core.InvalidOperation.h"
#include "document/fonts/Core.FontEngine.DefaultFontName.h"
#include "document/fonts/Core.FontEngine.h"
#include "tests/document/Core.DocumentTest.h"

#include <gtest/gtest.h>

namespace {

class Layer : public TDocumentTest {};

// Gives back the message, or an empty string if nothing was thrown, so comparing with a non-empty
// text also proves the throw. Other exception types pass through and fail the test.
QString ErrorText(const std::function<void()>& f) {
  try {
    f();
  } catch (const EInvalidOperation& e) {
    return e.Message();
  }
  return {};
}

}  // namespace

TEST(LayerColor, DefaultIsEmptyAndCreateIsOpaque) {
  EXPECT_EQ(TLayerColor::Default(), (TLayerColor{false, 0, 0, 0}));
  // An invalid tag becomes 0, fully transparent, which keeps it apart from a valid black tag with
  // its alpha of 0xFF.
  EXPECT_EQ(TLayerColor::Default().ToAlphaColor(), 0u);
  const TLayerColor tag = TLayerColor::Create(0x12, 0x34, 0x56);
  EXPECT_TRUE(tag.Valid);
  EXPECT_EQ(tag.ToAlphaColor(), 0xFF123456u);
}

TEST_F(Layer, BackgroundAndTransparencyLockFollowFormatStyleAndLocks) {
  struct Case {
    TZTKColorFormat format;
    TLayerLocking locking;
    bool background, transparencyLocked;
  };
  // The format alone makes a background: without an alpha channel the layer is one even with no
  // locks set. The transparency lock needs both an alpha format and the Transparency or All lock,
  // so RGB8 with All still reports false.
  const Case cases[] = {
      {TZTKColorFormat::RGB8, {TLayerLock::All}, true, false},
      {TZTKColorFormat::RGB16, {}, true, false},
      {TZTKColorFormat::RGBA8, {}, false, false},
      {TZTKColorFormat::RGBA8, {TLayerLock::Position}, false, false},
      {TZTKColorFormat::RGBA8, {TLayerLock::Transparency}, false, true},
      {TZTKColorFormat::RGBA16, {TLayerLock::All}, false, true},
  };
  for (const Case& c : cases) {
    TPixelLayer layer(1);
    layer.Pixel().SetSize(4, 4, c.format);
    layer.SetLocking(c.locking);
    EXPECT_EQ(layer.IsBackground(), c.background) << int(c.format);
    EXPECT_EQ(layer.IsTransparencyLocked(), c.transparencyLocked) << int(c.format);
  }
}

TEST_F(Layer, AGroupIsNeverBackgroundNorExtendableAndAlwaysTransparencyLocked) {
  TGroupLayer group(1);
  // This format would make a pixel layer the background, so the false below comes from the layer
  // being a group. Opacity, blend mode and location are equally fixed: the setters are accepted
  // but change nothing.
  group.Pixel().SetSize(4, 4, TZTKColorFormat::RGB8);
  EXPECT_FALSE(group.IsBackground());
  EXPECT_FALSE(group.IsExtendable());
  EXPECT_TRUE(group.IsTransparencyLocked());
  group.SetOpacity(50);
  group.SetBlendMode(TZTKBlendMode::Multiply);
  EXPECT_EQ(group.Opacity(), 100);
  EXPECT_EQ(group.BlendMode(), TZTKBlendMode::Blend);
  group.SetLocation({1, 2, 3, 4});
  EXPECT_EQ(group.Location(), (TFloatRect{0, 0, 0, 0}));
}

TEST_F(Layer, ExtendableUnlessItCoversTheDocumentFromTheOrigin) {
  NewDocument(200, 100);
  struct Case {
    TFloatRect location;
    int32_t width;
    bool extendable;
  };
  // The canvas is 200 x 100. A shift of half a pixel or a width one pixel short is enough to make
  // the layer extendable.
  const Case cases[] = {
      {{0, 0, 200, 100}, 200, false},
      {{0.5f, 0, 200.5f, 100}, 200, true},
      {{0, 0, 199, 100}, 199, true},
  };
  for (const Case& c : cases) {
    TPixelLayer* layer = AddPixel(c.width, 100);
    layer->SetLocation(c.location);
    EXPECT_EQ(layer->IsExtendable(), c.extendable) << c.location.Left << " " << c.width;
  }
  // Without a document there is no canvas to cover, so a loose layer counts as extendable.
  TPixelLayer loose(1);
  EXPECT_TRUE(loose.IsExtendable());
}

TEST_F(Layer, OpacitySetsMasterAlphaRoundedHalfToEven) {
  // Percent is scaled to the range 0 to 255. One percent is 2.55 and becomes 3, so the value is
  // rounded and not cut off; 50 has to give 127, not 128.
  const std::pair<int32_t, int> cases[] = {{100, 255}, {50, 127}, {30, 76}, {1, 3}, {0, 0}};
  TPixelLayer layer(1);
  layer.Pixel().SetSize(4, 4, TZTKColorFormat::RGBA8);
  for (const auto& [opacity, alpha] : cases) {
    layer.SetOpacity(opacity);
    EXPECT_EQ(layer.Opacity(), opacity);
    EXPECT_EQ(layer.Pixel().MasterAlpha(), alpha) << opacity;
  }
  // Values above 100 are clamped before the alpha is derived; 150 percent would not fit into a
  // byte.
  layer.SetOpacity(150);
  EXPECT_EQ(layer.Opacity(), 100);
  EXPECT_EQ(layer.Pixel().MasterAlpha(), 255);
}

TEST_F(Layer, BoundsGrowTheLocationToWholePixels) {
  TPixelLayer layer(1);
  layer.SetLocation({1.5f, -2.25f, 10.1f, 20});
  // Left and top round down, right and bottom round up. For -2.25 that means -3, where cutting the
  // fraction would give -2 and lose part of a pixel.
  EXPECT_EQ(layer.Bounds(), (TRect{1, -3, 11, 20}));
}

TEST_F(Layer, GroupRemembersTheVisibilityOfItsMembers) {
  NewDocument();
  TPixelLayer* a = AddPixel();
  TPixelLayer* b = AddPixel();
  TGroupLayer* group = AddGroup();
  group->LinkLayer(a, false);
  group->LinkLayer(b, false);
  // Hides b on its own before the group is hidden. The group remembers a as visible and b as
  // hidden, and showing it again restores exactly that.
  b->SetVisible(false);
  group->SetVisible(false);
  EXPECT_FALSE(a->Visible());
  EXPECT_FALSE(b->Visible());
  group->SetVisible(true);
  EXPECT_TRUE(a->Visible());
  EXPECT_FALSE(b->Visible());

  // Showing a member of a hidden group shows the group, which restores what it remembered.
  group->SetVisible(false);
  b->SetVisible(true);
  EXPECT_TRUE(group->Visible());
  EXPECT_TRUE(a->Visible());
  // b ends up hidden although it was the layer asked for: the group's remembered state is applied
  // last and overrides the request.
  EXPECT_FALSE(b->Visible());
  EXPECT_EQ(a->UpdateCount() + b->UpdateCount() + group->UpdateCount(), 0);
}

TEST_F(Layer, LinkingToAHiddenGroupHidesTheLayerButRemembersItVisible) {
  NewDocument();
  TPixelLayer* a = AddPixel();
  TGroupLayer* group = AddGroup();
  group->SetColor(TLayerColor::Create(1, 2, 3));
  group->SetVisible(false);
  group->LinkLayer(a, false);
  EXPECT_FALSE(a->Visible());
  // The layer itself is hidden, but the group keeps the visibility it had before linking, ready
  // for when the group is shown. Linking also passes on the group's colour, and Expanded, as the
  // group is open.
  EXPECT_TRUE(group->GetLinkedLayerVisibility(a));
  EXPECT_EQ(a->Master(), group);
  EXPECT_EQ(a->Color(), TLayerColor::Create(1, 2, 3));
  EXPECT_EQ(a->Options(), (TLayerOptions{TLayerOption::Grouped, TLayerOption::Expanded}));
  EXPECT_FALSE(group->GetLinkedLayerVisibility(nullptr));
}

TEST_F(Layer, MembershipIsKeptOnBothSides) {
  NewDocument();
  TPixelLayer* a = AddPixel();
  TPixelLayer* b = AddPixel();
  TGroupLayer* first = AddGroup();
  TGroupLayer* second = AddGroup();
  first->LinkLayer(a, false);
  first->LinkLayer(b, false);
  // Linking into another group leaves the first.
  second->LinkLayer(a, false);
  EXPECT_EQ(first->LinkedLayers(), std::vector<TPixelLayer*>{b});
  EXPECT_EQ(a->Master(), second);
  // A layer of another group is not taken from it.
  first->UnlinkLayer(a);
  EXPECT_EQ(a->Master(), second);

  first->SetExpanded(false);
  // Collapsing the group takes Expanded away from its members and leaves Grouped. With b at index
  // 1 as the sole member, LowIndex is 1.
  EXPECT_EQ(b->Options(), TLayerOptions{TLayerOption::Grouped});
  EXPECT_EQ(first->LowIndex(), 1);

  // Deleting a member unlinks it; deleting a group leaves its members ungrouped.
  Layers().Delete(b->Index(), false);
  EXPECT_TRUE(first->LinkedLayers().empty());
  // The index is read at the moment of the call, since deleting b has moved the layers above it
  // down by one.
  Layers().Delete(second->Index(), false);
  EXPECT_EQ(a->Master(), nullptr);
  EXPECT_TRUE(a->Options().IsEmpty());
}

TEST_F(Layer, UpdateLinkedLayerIndexFollowsTheCollectionOrder) {
  NewDocument();
  TPixelLayer* low = AddPixel();
  TPixelLayer* high = AddPixel();
  TGroupLayer* group = AddGroup();
  TPixelLayer* above = AddPixel();
  group->LinkLayer(low, false);
  group->LinkLayer(high, false);
  group->LinkLayer(above, false);
  // Members are listed from the top of the collection downwards. They were linked as low, high,
  // above; high lies over low, so it moves to the front.
  group->UpdateLinkedLayerIndex(high);
  EXPECT_EQ(group->LinkedLayers(), (std::vector<TPixelLayer*>{high, low, above}));
  // A member above the group keeps its entry.
  group->UpdateLinkedLayerIndex(above);
  EXPECT_EQ(group->LinkedLayers(), (std::vector<TPixelLayer*>{high, low, above}));
}

TEST_F(Layer, GroupBoundsUniteTheMembersSkippingEmptyOnes) {
  NewDocument();
  TPixelLayer* a = AddPixel();
  TPixelLayer* b = AddPixel();
  TPixelLayer* empty = AddPixel(0, 0);
  TGroupLayer* group = AddGroup();
  // A group without members has an empty rectangle at the origin.
  EXPECT_EQ(group->Bounds(), (TRect{0, 0, 0, 0}));
  a->SetLocation({10, 10, 20, 20});
  b->SetLocation({-5, 15, 5, 30});
  empty->SetLocation({100, 100, 100, 100});
  for (TPixelLayer* layer : {a, b, empty}) group->LinkLayer(layer, false);
  // The union takes the smallest left and top, -5 and 10, and the largest right and bottom, 20 and
  // 30. Counting the empty layer would stretch it to 100.
  EXPECT_EQ(group->Bounds(), (TRect{-5, 10, 20, 30}));
}

TEST_F(Layer, UpdateNameTakesTheStartOfTheText) {
  TTextLayer text(1);
  text.SetName(QStringLiteral("Old"));
  text.TextData() = {QStringLiteral(" \t "), QString()};
  text.UpdateName();
  // Text of nothing but blanks gives no usable name, so the old one is kept.
  EXPECT_EQ(text.Name(), QStringLiteral("Old"));

  text.TextData() = {QStringLiteral("  Hello"), QString(), QStringLiteral("World  ")};
  text.UpdateName();
  // Lines are joined with a space and the ends trimmed. The empty middle line adds a space of its
  // own, hence the two between the words.
  EXPECT_EQ(text.Name(), QStringLiteral("Hello  World"));

  text.TextData() = {QStringLiteral("0123456789"), QStringLiteral("0123456789012345"), QStringLiteral("never")};
  text.UpdateName();
  // The name stops at 25 units: 10 digits, the joining space and 14 more digits. The third line is
  // not reached.
  EXPECT_EQ(text.Name(), QStringLiteral("0123456789 01234567890123"));
}

TEST_F(Layer, UpdateNameNeverSplitsAnEmoji) {
  TTextLayer text(1);
  // 24 letters and an emoji: the pair would straddle the 25-unit cut.
  text.TextData() = {QString(24, QLatin1Char('a')) + QString::fromUtf8("\xF0\x9F\x98\x80") + QStringLiteral("b")};
  text.UpdateName();
  EXPECT_EQ(text.Name(), QString(24, QLatin1Char('a')));
  EXPECT_TRUE(text.Name().isValidUtf16());
  // With 23 letters the pair fills units 24 and 25 and fits exactly, so it stays and only the b is
  // cut.
  text.TextData() = {QString(23, QLatin1Char('a')) + QString::fromUtf8("\xF0\x9F\x98\x80") + QStringLiteral("b")};
  text.UpdateName();
  EXPECT_EQ(text.Name(), QString(23, QLatin1Char('a')) + QString::fromUtf8("\xF0\x9F\x98\x80"));
}

// The fonts service sets the default once it has chosen among the installed families; text
// layers made afterwards must start with that family.
TEST_F(Layer, TextLayerStartsWithTheFontsServiceDefault) {
  SetDefaultFontName(QStringLiteral("DejaVu Sans"));
  const TTextLayer text(1);
  // Changing the default must not reach a layer that already exists. Doing so before the
  // expectation also keeps DejaVu Sans from leaking into tests that run later in the process.
  SetDefaultFontName(QStringLiteral("Arial"));
  EXPECT_EQ(text.FontName(), QStringLiteral("DejaVu Sans"));
}

TEST_F(Layer, TextLayerDefaultsAndConversion) {
  TTextLayer text(1);
  EXPECT_EQ(text.Style(), TLayerStyle::Text);
  EXPECT_EQ(text.FontName(), DefaultFontName());
  EXPECT_EQ(text.FontSize(), 8);
  EXPECT_EQ(text.FontOptions(), TLayerFontOptions{TLayerFontOption::AntiAlias});
  EXPECT_EQ(text.FontLeading(), 100);
  EXPECT_TRUE(text.IsTransparencyLocked());
  EXPECT_FALSE(text.IsExtendable());
  // The engine is process-wide: a case run before this one in the same process may have made it.
  if (TFontEngine::Instance() == nullptr) {
    EXPECT_EQ(ErrorText([&] { text.UpdateText(); }), QStringLiteral("Font engine must be initialized to update text"));
  }

  text.TextData() = {QStringLiteral("x")};
  text.SetFontSize(30);
  // Converting to a group or to its own style is refused and leaves the text settings alone.
  // Converting to pixels clears the text and puts the font size back to the default of 8.
  EXPECT_FALSE(text.ConvertTo(TLayerStyle::Group));
  EXPECT_FALSE(text.ConvertTo(TLayerStyle::Text));
  EXPECT_EQ(text.FontSize(), 30);
  EXPECT_TRUE(text.ConvertTo(TLayerStyle::Pixel));
  EXPECT_EQ(text.Style(), TLayerStyle::Pixel);
  EXPECT_EQ(text.FontSize(), 8);
  EXPECT_TRUE(text.TextData().isEmpty());
  EXPECT_TRUE(text.IsExtendable());
  // The layer's style is checked before the engine, so this message appears whether or not an
  // engine exists.
  EXPECT_EQ(ErrorText([&] { text.UpdateText(); }), QStringLiteral("Layer must be text to update text"));
}

TEST(TextLines, SplitJoinAndEmptiness) {
  QStringList lines{QStringLiteral("old")};
  SplitTextLines(lines, QStringLiteral("a\r\nb\rc\n"));
  // The former content is replaced, and CRLF, CR and LF each end a line. The break at the very end
  // produces a last empty line, which lets JoinTextLines restore that break while writing CRLF
  // throughout.
  EXPECT_EQ(lines, (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QString()}));
  EXPECT_EQ(JoinTextLines(lines), QStringLiteral("a\r\nb\r\nc\r\n"));
  EXPECT_EQ(JoinTextLines({QStringLiteral("a"), QStringLiteral("b")}), QStringLiteral("a\r\nb"));
  QStringList copy{QStringLiteral("z")};
  AssignTextLines(copy, lines);
  EXPECT_EQ(copy, lines);
  EXPECT_TRUE(TextLinesEmpty({}));
  // Control characters count as blank here, just like spaces and tabs.
  EXPECT_TRUE(TextLinesEmpty({QStringLiteral(" \x01\t"), QString()}));
  EXPECT_FALSE(TextLinesEmpty({QString(), QStringLiteral(" x ")}));
}
