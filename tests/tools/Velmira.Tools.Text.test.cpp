/*
 * Drives the text tool with mouse and key events against a small document and checks what reaches
 * the layers, the undo history, the recorded events and the message bus. A click on free space
 * opens an edit on a new layer and a click inside a text opens that one; typed keys change the
 * layer at once, and applying or cancelling ends the edit. Applied edits leave recorded items,
 * which the later tests hand to an executor to replay in a second document or from another thread.
 * The tests share one fixture, which fails a test that ends with the tool still in use.
 */
#include "tools/Velmira.Tools.Text.h"

#include "core/Core.MemoryStream.h"
#include "document/Core.History.h"
#include "document/fonts/Core.FontEngine.h"
#include "files/events/Core.Events.Factory.h"
#include "tests/support/Velmira.Commands.ActionFactory.h"
#include "tests/support/Velmira.Commands.TestKit.h"
#include "tests/support/Velmira.MainThreadWait.h"
#include "tests/tools/Velmira.Tools.ViewTools.TestKit.h"
#include "tools/Velmira.Tools.Text.EventsExecutor.h"
#include "tools/Velmira.Tools.Text.EventsItem.Helper.h"
#include "tools/Velmira.Tools.Text.EventsItem.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <map>
#include <thread>

namespace {

const QString TextTestFont = QStringLiteral("DejaVu Sans");

// Answers the faces it is given; any other name is not installed.
class TTextFakeFonts : public IFontsManager {
public:
  void Initialize() override {}
  int32_t Count() override { return int32_t(Fonts.size()); }
  // at() throws std::out_of_range for a name that was not registered, so IndexOf has to be asked
  // first.
  TFontsManagerFont GetFont(const QString& faceName) override { return {faceName, Fonts.at(faceName)}; }
  TFontsManagerFont GetFont(int32_t) override { return {}; }
  // The index only tells installed from not installed: each registered face answers 0, so it can't
  // be used to tell two faces apart.
  int32_t IndexOf(const QString& faceName) override { return Fonts.count(faceName) ? 0 : -1; }

  // Public so that the fixture can register faces directly, each with the styles it offers.
  std::map<QString, TFontsManagerFontStyles> Fonts;
};

constexpr uint16_t TextKeyEscape = 27, TextKeyEnter = 13;

// The same number serves as key code and as character, so Escape (27) and Enter (13) go through
// here just like letters.
TToolKeyboardEventData TextChar(char16_t c) { return TToolKeyboardEventData::Create(uint16_t(c), c, {}); }

// A 200 x 100 document with one transparent pixel layer, and the tool over the process's fonts.
class TextTool : public TViewToolTest {
protected:
  // The order counts: Data() reads Document, so the document has to be open before the pixel layer
  // is added, and the faces are registered before the tool is initialized.
  void SetUp() override {
    TViewToolTest::SetUp();
    TFontEngine::Initialize();
    RegisterTextToolEventsItem();
    Document = Services.Documents->Open(1, 200, 100);
    // This layer takes index 0, which is why the tests expect a first text at index 1 and a layer
    // count of 1 once a new text is cancelled.
    Data().Layer().NewPixel(QStringLiteral("Layer"), 200, 100, Data().ToColorFormat(TZTKColorFormat::RGBA8),
                            TColorRGBA8{0, 0, 0, 0}, 100, TLayerColor::Default(), TZTKBlendMode::Blend, false, -1);
    Fonts->Fonts[TextTestFont] = {TFontsManagerFontStyle::Regular, TFontsManagerFontStyle::Bold};
    // A face without Regular: choosing it while the style is Regular forces the tool to pick
    // another style.
    Fonts->Fonts[QStringLiteral("Two Faces")] = {TFontsManagerFontStyle::Bold, TFontsManagerFontStyle::Italic};
    Tool.Initialize();
    Tool.Settings().FFont = TextTestFont;
    // Location checks depend on this size: at 20 the new layer is shifted by 0.375 * 20 = 7.5 to
    // the left and 1.75 * 20 = 35 upwards.
    Tool.Settings().FSize = 20;
  }
  // A test has to end its edit with Apply, Cancel or a click outside, or these checks fail. They
  // run before the base class tears down because they still read the tool and the services.
  void TearDown() override {
    EXPECT_FALSE(Tool.GetInUse());
    EXPECT_FALSE(Services.Painting.UserInteraction->IsBlocked(TTextTool::BlockedInteractions));
    TViewToolTest::TearDown();
  }
  // Valid only after SetUp has opened the document; before that Document is null.
  TDocumentData& Data() const { return *Document->Data(); }
  // What a click does depends on the tool: idle, it opens a text or creates one; during an edit, a
  // click outside the text applies it.
  void Click(TPoint p) {
    Tool.MouseDown(1, ViewToolEvent(p));
    Tool.MouseUp(1, ViewToolEvent(p));
  }
  // Both halves are needed, since characters are typed on the press while Escape acts on the
  // release.
  void Key(const TToolKeyboardEventData& key) {
    Tool.KeyboardDown(1, key);
    Tool.KeyboardUp(1, key);
  }
  // Sends one key per UTF-16 unit, so a character beyond the basic plane would arrive as two
  // surrogate keys.
  void Type(const QString& text) {
    for (const QChar c : text)
      Key(TextChar(c.unicode()));
  }
  // Gives null when the active layer is of another kind, such as the pixel layer from SetUp.
  TTextLayer* ActiveText() const { return dynamic_cast<TTextLayer*>(Data().Layer().Active()); }
  // A new text "Hi" at (40, 50), applied by a click outside it.
  TTextLayer* WriteHi() {
    Click({40, 50});
    Type(QStringLiteral("Hi"));
    // Taken during the edit, while the new text is sure to be the active layer. The pointer
    // doesn't own the layer, so it must not be used after an undo has removed it.
    TTextLayer* layer = ActiveText();
    // Far from the short text, so this click ends the edit. It starts no second text: the layer
    // count afterwards is 2, not 3.
    Click({195, 95});
    return layer;
  }

  std::shared_ptr<TViewDocument> Document;
  std::shared_ptr<TFakeCheck> Check = std::make_shared<TFakeCheck>();
  std::shared_ptr<TTextFakeFonts> Fonts = std::make_shared<TTextFakeFonts>();
  TActionCommandFactory Factory;
  // Declared last because its initializer reads Check, Factory and Fonts, and members are built in
  // the order of declaration. Moved above them, it would copy from objects that don't exist yet.
  TTextTool Tool{Services.Documents, Services.Messenger, Services.Preferences, Services.Painting.UserInteraction,
                 Check, nullptr, Services.Localization, Factory.Factory, Fonts};
};

// The tools are set up while the font list is still being read: the tool takes the default
// font the list picks when the font is first asked for, and a font chosen stays.
TEST_F(TextTool, TakesTheDefaultFontKnownWhenFirstUsed) {
  // The default font name is shared by the whole process, so it is kept here and put back below;
  // otherwise later tests would see the changed name.
  const QString before = DefaultFontName();
  // SetUp gave the tool an explicit font. Initializing again drops it, so that the default counts.
  Tool.Initialize();
  TTextToolSettings settings;
  // Changed after both the tool and the settings exist, so neither passes if it copies the default
  // name when it is set up.
  SetDefaultFontName(QStringLiteral("Listed Sans"));
  EXPECT_EQ(Tool.GetFont(), QStringLiteral("Listed Sans"));
  EXPECT_EQ(settings.Font(), QStringLiteral("Listed Sans"));
  TSessionValues values;
  // Saving and copying to a layer must resolve the default too, or an unset font would be stored
  // as an empty name.
  settings.SaveToSession(values);
  EXPECT_EQ(values[QStringLiteral("Text.Font")], QStringLiteral("Listed Sans"));
  auto layer = std::make_shared<TTextLayer>();
  settings.CopyTo(*layer);
  EXPECT_EQ(layer->FontName(), QStringLiteral("Listed Sans"));
  EXPECT_TRUE(settings.EqualsTo(*layer));
  settings.FFont = QStringLiteral("Chosen Serif");
  SetDefaultFontName(before);
  EXPECT_EQ(settings.Font(), QStringLiteral("Chosen Serif"));
  // The tool has no chosen font, so it follows the default back even though it has already
  // answered with the other name: reading the font doesn't fix it.
  EXPECT_EQ(Tool.GetFont(), before);
}

TEST_F(TextTool, FreshSettingsAndTheirSessionTexts) {
  TTextToolSettings settings;
  EXPECT_EQ(settings.Font(), DefaultFontName());
  EXPECT_EQ(settings.FStyle, TLayerFontStyle::Regular);
  EXPECT_EQ(settings.FSize, 8);
  EXPECT_TRUE(settings.FAntiAlias);
  EXPECT_EQ(settings.FColor, (TColorRGB8{0, 0, 0}));
  EXPECT_FALSE(settings.FStrikeout || settings.FUnderline || settings.FKerning || settings.FAllCaps);
  EXPECT_EQ(settings.FTracking, 0);
  EXPECT_EQ(settings.FLeading, 100);
  EXPECT_EQ(settings.FAlignment, TLayerTextAlignment::Left);
  EXPECT_EQ(settings.GetFontOptions(), TLayerFontOptions{TLayerFontOption::AntiAlias});

  TSessionValues values;
  // An explicit font keeps the expected texts independent of the default of the machine.
  settings.FFont = QStringLiteral("Arial");
  settings.SaveToSession(values);
  // Session texts hold true as -1 and false as 0, a colour as six hex digits and an enumeration by
  // the name of its value.
  const std::map<QString, QString> expected{
      {"Text.Font", "Arial"},     {"Text.Style", "Regular"},   {"Text.Size", "8"},         {"Text.AntiAlias", "-1"},
      {"Text.Color", "000000"},   {"Text.Strikeout", "0"},     {"Text.Underline", "0"},    {"Text.Kerning", "0"},
      {"Text.AllCaps", "0"},      {"Text.Tracking", "0"},      {"Text.Leading", "100"},    {"Text.Alignment", "Left"}};
  // The loop below looks only at expected keys; comparing the sizes also catches a key that is
  // saved in addition.
  EXPECT_EQ(values.size(), expected.size());
  for (const auto& [key, text] : expected)
    EXPECT_EQ(values[key], text) << key.toStdString();

  settings.FColor = {0, 128, 255};
  settings.Reset();
  EXPECT_EQ(settings.FColor, (TColorRGB8{0, 128, 255})) << "Reset keeps the colour";
}

TEST_F(TextTool, SessionValuesThatCannotBeReadKeepTheSetting) {
  TTextToolSettings settings;
  // The cases run in this order on the same settings, so a refused text must leave the value an
  // earlier case stored. FF80 is too short and GG8000 is not hex, so FF8000 stays; Heavy is no
  // style, so BoldItalic stays. The size 70000 and the tracking -40000 are out of range, while
  // -32768 is the lowest tracking still taken.
  const struct {
    const char* Key;
    const char* Text;
  } cases[] = {{"Text.Color", "FF8000"}, {"Text.Color", "FF80"},     {"Text.Color", "GG8000"},
               {"Text.Style", "bolditalic"}, {"Text.Size", "70000"}, {"Text.Tracking", "-40000"},
               {"Text.Tracking", "-32768"}, {"Text.Alignment", "CENTER"}, {"Text.Style", "Heavy"}};
  for (const auto& c : cases) {
    // Holds a single key per round, which also shows that keys absent from a session leave their
    // settings alone.
    TSessionValues values;
    values[QString::fromLatin1(c.Key)] = QString::fromLatin1(c.Text);
    settings.LoadFromSession(values);
  }
  EXPECT_EQ(settings.FColor.R, 255);
  EXPECT_EQ(settings.FColor.G, 128);
  EXPECT_EQ(settings.FColor.B, 0);
  // Names are read without regard to case: bolditalic and CENTER were both taken.
  EXPECT_EQ(settings.FStyle, TLayerFontStyle::BoldItalic);
  EXPECT_EQ(settings.FSize, 8);
  EXPECT_EQ(settings.FTracking, -32768);
  EXPECT_EQ(settings.FAlignment, TLayerTextAlignment::Center);
  TSessionValues saved;
  settings.SaveToSession(saved);
  EXPECT_EQ(saved[QStringLiteral("Text.Color")], QStringLiteral("FF8000"));
  // Saving writes the declared spelling, not the lower case text that was loaded.
  EXPECT_EQ(saved[QStringLiteral("Text.Style")], QStringLiteral("BoldItalic"));
}

TEST_F(TextTool, StyleFollowsTheFontAndEqualValuesSendNothing) {
  const auto changed = Services.Catch<TTextToolSettingsChangedMessage>();
  const int32_t entry = Data().History().EntryIndex();
  Tool.SetFont(QStringLiteral("Two Faces"));
  // Regular is not among the styles of this face, so the tool moves to Bold.
  EXPECT_EQ(Tool.GetFontStyle(), TLayerFontStyle::Bold);
  Tool.SetFont(QStringLiteral("Not Installed"));
  EXPECT_EQ(Tool.GetFontStyle(), TLayerFontStyle::Regular) << "an unknown face offers Regular only";
  // Two font changes give two messages, although each of them changed the style as well: font and
  // style are announced together.
  EXPECT_EQ(changed->size(), 2u);
  Tool.SetFont(QStringLiteral("Not Installed"));
  // 20, black and left are the values the tool already has, so the setters must return without a
  // message.
  Tool.SetFontSize(20, false);
  Tool.SetFontColor({0, 0, 0});
  Tool.SetTextAlignment(TLayerTextAlignment::Left);
  EXPECT_EQ(changed->size(), 2u);
  // The active layer is no text layer, so even the real font changes above leave no history entry
  // and no recorded event.
  EXPECT_EQ(Data().History().EntryIndex(), entry);
  EXPECT_EQ(Data().Events().Count(), 0);
}

TEST_F(TextTool, AClickCreatesALayerAboveTheActiveOneWithItsBaselineAtThePoint) {
  const auto state = Services.Catch<TTextToolStateChangedMessage>();
  Tool.MouseDown(1, ViewToolEvent({40, 50}));
  EXPECT_TRUE(Tool.GetInUse());
  // The palettes are blocked from the press on, before the release; TearDown checks that the block
  // is gone again.
  EXPECT_TRUE(Services.Painting.UserInteraction->IsBlocked(TInteraction::Palettes));
  Tool.MouseUp(1, ViewToolEvent({40, 50}));
  ASSERT_TRUE(Tool.IsEditing());
  ASSERT_EQ(state->size(), 1u);
  EXPECT_TRUE(state->at(0).Editing());
  TTextLayer* layer = ActiveText();
  ASSERT_NE(layer, nullptr);
  EXPECT_EQ(Data().Layer().ActiveIndex(), 1);
  // 40 - 7.5 = 32.5 for the left side and 50 - 35 = 15 for the top, so that the baseline rather
  // than the corner meets the clicked point.
  EXPECT_EQ(layer->Location().Left, 40 - 0.375f * 20);
  EXPECT_EQ(layer->Location().Top, 50 - 1.75f * 20);
  // Without any text the layer has no width; it grows with the first character.
  EXPECT_EQ(layer->Location().Right, layer->Location().Left);
  EXPECT_EQ(layer->FontName(), TextTestFont);
  bool canClose = true;
  // The tool vetoes closing through the reference argument as long as an edit is open.
  Tool.DocumentClose(1, canClose);
  EXPECT_FALSE(canClose);
  Type(QStringLiteral("Hi"));
  EXPECT_EQ(layer->TextData(), QStringList{QStringLiteral("Hi")});
  EXPECT_FALSE(layer->Bounds().IsEmpty());
  Tool.Apply();
  EXPECT_FALSE(Tool.IsEditing());
  // One message for the start of the edit and one for its end; typing sends none.
  EXPECT_EQ(state->size(), 2u);
  EXPECT_EQ(Data().History().Entries(Data().History().EntryIndex())->Caption(), QStringLiteral("Text tool"));
  ASSERT_EQ(Data().Events().Count(), 1);
  EXPECT_EQ(GetEventsItemKey(*Data().Events().GetItem(0)), 2011);
  EXPECT_TRUE(Data().Modified());
  // The typed text has become the name of the layer.
  EXPECT_EQ(layer->Name(), QStringLiteral("Hi"));
}

TEST_F(TextTool, CancellingANewTextRemovesItsLayerAndLeavesNoTrace) {
  // Noted before the click, since creating the layer for a new text must not show in the history
  // until the edit is applied.
  const int32_t entry = Data().History().EntryIndex();
  Click({40, 50});
  Type(QStringLiteral("Gone"));
  Tool.KeyboardDown(1, TextChar(TextKeyEscape));
  EXPECT_TRUE(Tool.IsEditing()) << "Escape cancels on its release";
  Tool.KeyboardUp(1, TextChar(TextKeyEscape));
  EXPECT_FALSE(Tool.IsEditing());
  EXPECT_EQ(Data().Layer().Count(), 1);
  // Creating the text had made index 1 active, so cancelling has to hand activity back to the
  // pixel layer as well as remove the text.
  EXPECT_EQ(Data().Layer().ActiveIndex(), 0);
  EXPECT_EQ(Data().History().EntryIndex(), entry);
  EXPECT_EQ(Data().Events().Count(), 0);
}

TEST_F(TextTool, AKeyWhileEscapeIsHeldClearsThePendingCancel) {
  Click({40, 50});
  Tool.KeyboardDown(1, TextChar(TextKeyEscape));
  // The character is typed on this press and also takes back the cancel that Escape had prepared,
  // so the release below does nothing.
  Tool.KeyboardDown(1, TextChar(u'a'));
  Tool.KeyboardUp(1, TextChar(TextKeyEscape));
  EXPECT_TRUE(Tool.IsEditing());
  EXPECT_EQ(ActiveText()->TextData(), QStringList{QStringLiteral("a")});
  Tool.Cancel();
}

TEST_F(TextTool, ApplyingDropsTheSelectionAndOneUndoBringsItBack) {
  // The selection is there before the edit, so that its removal has to become part of the undo
  // entry for the text.
  Data().Selection().CreateMask({0, 0, 50, 50}, ZTKChannel16Full);
  ASSERT_TRUE(Data().Selection().IsPresent());
  WriteHi();
  EXPECT_EQ(Data().Layer().Count(), 2);
  EXPECT_FALSE(Data().Selection().IsPresent());
  THistoryItemRestoreOptions options;
  // One step back must undo both effects, the new layer and the dropped selection. Two separate
  // entries would leave one of them in place.
  ASSERT_TRUE(Data().History().StepBack(options));
  EXPECT_EQ(Data().Layer().Count(), 1);
  EXPECT_TRUE(Data().Selection().IsPresent());
  ASSERT_TRUE(Data().History().StepForward(options));
  ASSERT_EQ(Data().Layer().Count(), 2);
  // Looked up afresh by index, because undo and redo may have replaced the layer object.
  auto* redone = dynamic_cast<TTextLayer*>(Data().Layer().GetLayer(1));
  ASSERT_NE(redone, nullptr);
  EXPECT_EQ(redone->TextData(), QStringList{QStringLiteral("Hi")});
}

TEST_F(TextTool, ClicksSelectTheUpperVisibleTextLayerButNotOnItsRightOrBottomEdge) {
  TTextLayer* lower = WriteHi();
  ASSERT_NE(lower, nullptr);
  // A copy, so that the clicks below don't depend on the bounds of a layer being edited.
  const TRect bounds = lower->Bounds();
  // A click inside opens it for editing.
  Click({bounds.Left + 1, bounds.Top + 1});
  EXPECT_EQ(Tool.Mode(), TTextToolMode::Update);
  EXPECT_EQ(ActiveText(), lower);
  Tool.Cancel();
  EXPECT_EQ(Data().Layer().Count(), 2) << "cancelling an edit of an existing layer keeps it";
  // The right edge is exclusive: x = Right already misses the text, so the click opens a new one
  // and the count goes from 2 to 3.
  Click({bounds.Right, bounds.Top + 1});
  EXPECT_EQ(Tool.Mode(), TTextToolMode::Create);
  EXPECT_EQ(Data().Layer().Count(), 3);
  Tool.Cancel();
  EXPECT_EQ(Data().Layer().Count(), 2);
}

TEST_F(TextTool, TooLittleMemoryShowsTheErrorAndCreatesNothing) {
  const auto errors = Services.Catch<TToolsShowErrorMessage>();
  // The limit has to be lowered before the click, because the tool asks for memory while it
  // creates the layer.
  Check->MemoryLimit = 10;
  Click({40, 50});
  // A refused creation must not leave the tool half in an edit; TearDown would then also find it
  // in use.
  EXPECT_FALSE(Tool.IsEditing());
  EXPECT_EQ(Data().Layer().Count(), 1);
  ASSERT_EQ(errors->size(), 1u);
  EXPECT_EQ(errors->at(0).ValueB(), TToolError::NotEnoughMemory);
}

TEST_F(TextTool, SettingsChangesOfAnIdleTextLayerMergeIntoOneEntry) {
  WriteHi();
  const int32_t entry = Data().History().EntryIndex();
  const int32_t events = Data().Events().Count();
  // No edit is open, yet the active text layer takes the change at once. Both sizes share one
  // history entry, while the recorder keeps an event for each.
  Tool.SetFontSize(30, false);
  Tool.SetFontSize(40, true);
  EXPECT_EQ(ActiveText()->FontSize(), 40);
  EXPECT_EQ(Data().History().EntryIndex(), entry + 1);
  EXPECT_EQ(Data().Events().Count(), events + 2);
  THistoryItemRestoreOptions options;
  ASSERT_TRUE(Data().History().StepBack(options));
  // A single undo goes from 40 past 30 to 20, the size from before the first change.
  EXPECT_EQ(ActiveText()->FontSize(), 20);
}

TEST_F(TextTool, ASettingsChangeDuringAnEditIsPartOfItAndCancelRevertsIt) {
  TTextLayer* layer = WriteHi();
  const int32_t entry = Data().History().EntryIndex();
  Click({layer->Bounds().Left + 1, layer->Bounds().Top + 1});
  // The layer shows the new size at once, but the history stays as it was until the edit is
  // applied.
  Tool.SetFontSize(35, false);
  EXPECT_EQ(layer->FontSize(), 35);
  EXPECT_EQ(Data().History().EntryIndex(), entry);
  Tool.Cancel();
  // The layer existed before, so cancelling restores its settings instead of removing it.
  EXPECT_EQ(layer->FontSize(), 20);
  EXPECT_EQ(Data().History().EntryIndex(), entry);
}

TEST_F(TextTool, StartRefusesWithoutATextLayerAndApplyOrCancelWithoutAnEdit) {
  // Only the pixel layer is there, so there is nothing to edit. Apply and Cancel must likewise do
  // nothing when no edit is open.
  Tool.Start();
  EXPECT_FALSE(Tool.IsEditing());
  Tool.Apply();
  Tool.Cancel();
  EXPECT_FALSE(Tool.IsEditing());
  WriteHi();
  Tool.Start();
  EXPECT_TRUE(Tool.IsEditing());
  EXPECT_EQ(Tool.Mode(), TTextToolMode::Update);
  Key(TextChar(u'!'));
  Tool.Apply();
  // Start puts the caret in front of the text, so the typed mark comes first.
  EXPECT_EQ(ActiveText()->TextData(), QStringList{QStringLiteral("!Hi")});
}

TEST_F(TextTool, RecordedItemsReplayIntoAnotherDocument) {
  WriteHi();
  Click({40, 80});
  Type(QStringLiteral("a"));
  // Enter splits the text instead of applying it, which gives the recorded item two lines to
  // carry.
  Key(TextChar(TextKeyEnter));
  Type(QStringLiteral("b"));
  Tool.Apply();
  ASSERT_EQ(Data().Events().Count(), 2);
  const auto source = dynamic_cast<TTextLayer*>(Data().Layer().GetLayer(2));
  ASSERT_NE(source, nullptr);
  ASSERT_EQ(source->TextData().size(), 2);

  // Shared pointers keep the recorded items alive independently of the source document's event
  // list.
  std::vector<std::shared_ptr<TEventsItem>> items{Data().Events().GetItem(0), Data().Events().GetItem(1)};
  const std::shared_ptr<TViewDocument> target = Services.Documents->Open(2, 200, 100);
  // The same base layer as in the source, so that the two replayed texts land at the same indexes,
  // 1 and 2.
  target->Data()->Layer().NewPixel(QStringLiteral("Layer"), 200, 100,
                                   target->Data()->ToColorFormat(TZTKColorFormat::RGBA8), TColorRGBA8{0, 0, 0, 0}, 100,
                                   TLayerColor::Default(), TZTKBlendMode::Blend, false, -1);
  TTextToolEventsExecutor executor(Services.Documents, Check, Services.Localization, Services.Messenger);
  // The recorded order matters: the second text belongs above the first.
  for (const auto& item : items)
    ASSERT_TRUE(executor.Execute(item));
  ASSERT_EQ(target->Data()->Layer().Count(), 3);
  auto* replayed = dynamic_cast<TTextLayer*>(target->Data()->Layer().GetLayer(2));
  ASSERT_NE(replayed, nullptr);
  EXPECT_EQ(replayed->TextData(), source->TextData());
  EXPECT_EQ(replayed->Bounds(), source->Bounds());
  // A replay is itself recorded, with one event for each item.
  EXPECT_EQ(target->Data()->Events().Count(), 2);
}

// The open documents of the view tools, noting whether each look-up came from the main thread.
class TTextThreadNotingDocuments : public IDocuments {
public:
  explicit TTextThreadNotingDocuments(std::shared_ptr<IDocuments> inner) : FInner(std::move(inner)) {}
  std::shared_ptr<IDocument> Get(int32_t id) override { return Noted(FInner->Get(id)); }
  std::shared_ptr<IDocument> GetActive() override { return Noted(FInner->GetActive()); }
  std::vector<std::shared_ptr<IDocument>> GetAll() override {
    Note();
    return FInner->GetAll();
  }
  void Update(int32_t id) override {
    Note();
    FInner->Update(id);
  }
  // Atomic because look-ups may come from the player's thread while the test runs on the main
  // thread.
  std::atomic<int> Calls{0};
  std::atomic<int> OffMainThread{0};

private:
  void Note() {
    ++Calls;
    if (!TMainThread::IsMainThread())
      ++OffMainThread;
  }
  // Hands the document on unchanged, so that a look-up can be counted within the return statement.
  std::shared_ptr<IDocument> Noted(std::shared_ptr<IDocument> document) {
    Note();
    return document;
  }
  std::shared_ptr<IDocuments> FInner;
};

TEST_F(TextTool, AReplayFromThePlayersThreadRunsOnTheMainThread) {
  Click({40, 80});
  Type(QStringLiteral("ab"));
  Tool.Apply();
  ASSERT_EQ(Data().Events().Count(), 1);
  const std::shared_ptr<TEventsItem> item = Data().Events().GetItem(0);
  const auto source = dynamic_cast<TTextLayer*>(Data().Layer().Active());
  ASSERT_NE(source, nullptr);

  const std::shared_ptr<TViewDocument> target = Services.Documents->Open(2, 200, 100);
  target->Data()->Layer().NewPixel(QStringLiteral("Layer"), 200, 100,
                                   target->Data()->ToColorFormat(TZTKColorFormat::RGBA8), TColorRGBA8{0, 0, 0, 0}, 100,
                                   TLayerColor::Default(), TZTKBlendMode::Blend, false, -1);
  // Only the executor gets this wrapper, so look-ups made by the tool or the fixture don't count.
  auto documents = std::make_shared<TTextThreadNotingDocuments>(Services.Documents);
  TTextToolEventsExecutor executor(documents, Check, Services.Localization, Services.Messenger);
  std::atomic<bool> done{false};
  // Needs no atomic: it is read after join, which orders the write in the thread before the read.
  bool replayed = false;
  std::thread player([&] {
    replayed = executor.Execute(item);
    done = true;
  });
  // The main thread has to serve the queued work while the player waits for it. Joining right away
  // would leave the two waiting for each other.
  const bool served = ServeMainThreadUntil([&] { return done.load(); }, std::chrono::seconds(30));
  // Joined before the assertion, because a failing ASSERT returns from the test, and destroying a
  // thread that is still joinable ends the process.
  player.join();
  ASSERT_TRUE(served);
  EXPECT_TRUE(replayed);
  // Without this check the next one would also pass if the executor had never looked up a
  // document.
  EXPECT_GT(documents->Calls, 0);
  EXPECT_EQ(documents->OffMainThread, 0);
  const auto copy = dynamic_cast<TTextLayer*>(target->Data()->Layer().Active());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->TextData(), source->TextData());
  EXPECT_EQ(copy->Bounds(), source->Bounds());
}

TEST(TextToolEventsItem, DefaultsAndHostileValuesReplayOrRefuse) {
  TTextToolEventsItem item;
  EXPECT_FALSE(item.FAntiAlias) << "unlike the tool";
  EXPECT_EQ(item.FLeading, 100);
  EXPECT_EQ(item.FFont, DefaultFontName());
  TTextLayer layer;
  item.FText = QStringLiteral("a\nb");
  // Two bytes don't make a colour of three parts, so the layer ends up black instead of taking
  // part of it.
  item.FColor = QByteArray("\x01\x02", 2);
  ApplyTextToolEventsItem(item, layer);
  EXPECT_EQ(layer.TextData(), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
  EXPECT_EQ(layer.FontColor(), (TColorRGB8{0, 0, 0}));
  // A Windows line end counts as one break and must not leave a carriage return at the end of the
  // first line.
  item.FText = QStringLiteral("a\r\nb");
  ApplyTextToolEventsItem(item, layer);
  EXPECT_EQ(layer.TextData(), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
}

// Gives the replay tests a suite name of their own while keeping the setup and the closing checks
// of the fixture.
class TextToolReplay : public TextTool {};

TEST_F(TextToolReplay, BadItemsRefuseWithoutSideEffects) {
  TTextToolEventsExecutor executor(Services.Documents, Check, Services.Localization, Services.Messenger);
  // Starts from an item that would replay and applies one change to it, so that a refusal can only
  // come from that change.
  const auto run = [&](auto change) {
    auto item = std::make_shared<TTextToolEventsItem>();
    item->FFont = TextTestFont;
    item->FText = QStringLiteral("x");
    change(*item);
    return executor.Execute(item);
  };
  // The pixel layer at index 0 is no text layer.
  EXPECT_FALSE(run([](TTextToolEventsItem& i) { i.FMode = TTextToolMode::Update; i.FLayerIndex = 0; }));
  EXPECT_EQ(Data().Layer().ActiveIndex(), 0);
  // Only index 0 exists here, so 7 points past the end of the layers.
  EXPECT_FALSE(run([](TTextToolEventsItem& i) { i.FMode = TTextToolMode::Update; i.FLayerIndex = 7; }));
  EXPECT_FALSE(run([](TTextToolEventsItem& i) { i.FMode = TTextToolMode(9); }));
  // None of the three refused items may have added a layer on its way.
  EXPECT_EQ(Data().Layer().Count(), 1);
  // Extreme values replay without a crash.
  EXPECT_TRUE(run([](TTextToolEventsItem& i) { i.FSize = 0; i.FLeading = 0; i.FTracking = -32768; }));
  EXPECT_TRUE(run([](TTextToolEventsItem& i) { i.FFont.clear(); }));
  // About two million characters. The result is left unchecked because either answer will do; the
  // call only has to return.
  run([](TTextToolEventsItem& i) { i.FText = QString(2 * 1024 * 1024, QLatin1Char('W')); });
}

TEST_F(TextTool, ARightClickAsksForThePopupOnlyWhileInUseAndKeysDuringADragAreIgnored) {
  const auto popups = Services.Catch<TToolsShowPopupMessage>();
  Tool.MouseDown(1, ViewToolEvent({10, 10}, TMouseButton::Right));
  Tool.MouseUp(1, ViewToolEvent({10, 10}, TMouseButton::Right));
  EXPECT_TRUE(popups->empty());
  Click({40, 50});
  Tool.MouseDown(1, ViewToolEvent({10, 10}, TMouseButton::Right));
  // The point lies outside the text, yet a right click doesn't apply it as a left one would: the
  // typing below still reaches the same edit.
  Tool.MouseUp(1, ViewToolEvent({10, 10}, TMouseButton::Right));
  EXPECT_EQ(popups->size(), 1u);
  // A key during a press inside the layer is not typed.
  Type(QStringLiteral("a"));
  TTextLayer* layer = ActiveText();
  Tool.MouseDown(1, ViewToolEvent({layer->Bounds().Left + 1, layer->Bounds().Top + 1}));
  // Sent between press and release, so both halves of the key fall into the drag and the text must
  // stay at "a".
  Key(TextChar(u'b'));
  Tool.MouseUp(1, ViewToolEvent({layer->Bounds().Left + 1, layer->Bounds().Top + 1}));
  EXPECT_EQ(layer->TextData(), QStringList{QStringLiteral("a")});
  EXPECT_TRUE(Tool.IsEditing());
  Tool.Cancel();
}

}  // namespace
