/*
 * Tests the colours palette against the kit's services, with the clock and the mouse buttons of
 * its history timer in the test's hands. A user's edit goes from a control to the colours service,
 * whose messages redraw the selector, the picker and the bars; the edit also starts the timer,
 * which adds the colour to the history later, once the mouse is at rest. The tests enter this path
 * by calling control callbacks, triggering actions or sending messages, then read the services and
 * the controls. Edits made on the picker or a bar need Tick before the history shows them, while a
 * swap or a confirmed dialog adds its colour at once.
 */
#include "ui/palettes/ColorsFrameUnit.h"

#include "core/contracts/Velmira.Interfaces.BrushLibrary.h"
#include "core/contracts/Velmira.Interfaces.KeyboardShortcuts.h"
#include "core/contracts/Velmira.Interfaces.StartupShutdown.h"
#include "tests/support/Velmira.BrushLibraryKit.h"
#include "tests/ui/palettes/Velmira.Palettes.TestKit.h"
#include "ui/controls/OVT.FMX.ColorSelector.h"
#include "ui/controls/OVT.FMX.ColorTrackBarEdit.h"
#include "ui/controls/OVT.FMX.PopupMenu.h"
#include "ui/controls/OVT.FMX.SpeedButton.h"
#include "ui/controls/OVT.FMX.TrackBar.h"
#include "ui/palettes/Velmira.Palettes.ColorsHistoryTimer.h"
#include "ui/palettes/Velmira.Palettes.Shortcuts.h"

#include <QAction>
#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using TTime = std::chrono::steady_clock::time_point;

class ColorsFrame : public testing::Test {
protected:
  void SetUp() override {
    Frame = std::make_unique<TColorsFrame>(Services.Container);
    TColorsHistoryTimer& timer = Frame->UpdateColorsHistoryTimer();
    // The timer asks these two functions for the time and the buttons, so the tests need neither
    // real waiting nor a real mouse.
    timer.SetClock([this] { return Now; });
    timer.SetMouseButtons([this] { return Buttons; });
  }
  // The user drags the picker to the colour.
  void Drag(TColorRGB8 color) {
    // Sets the picker's value, then calls OnChanged by hand as the picker's report of a user's
    // change.
    Frame->ColorPicker()->SetValue(ToAlphaColor(color));
    Frame->ColorPicker()->OnChanged(Frame->ColorPicker());
  }
  // Time passes by one tick of the timer.
  void Tick() {
    // The clock moves before the tick, so the timer finds a whole interval gone.
    Now += TColorsHistoryTimer::Interval;
    Frame->UpdateColorsHistoryTimer().Tick();
  }
  // Sends the action's name as a custom shortcut through the messenger, which is how the palette
  // hears of pressed keys.
  void Shortcut(const char* action) {
    Services.Messenger->SendMessage(
        nullptr, TKeyboardShortcutPressed(TKeyboardShortcutKind::Custom, CustomShortcutId(QString::fromLatin1(action))));
  }

  // Declared before the frame and therefore destroyed after it, since the frame was built from
  // this container.
  TPaletteServices Services;
  std::unique_ptr<TColorsFrame> Frame;
  TTime Now{};
  Qt::MouseButtons Buttons = Qt::NoButton;
};

TEST_F(ColorsFrame, IsTheColoursPaletteAndShowsTheColours) {
  EXPECT_EQ(Frame->ID(), QStringLiteral("colors"));
  EXPECT_EQ(Frame->GetTitle(), QStringLiteral("Colors"));
  EXPECT_EQ(Frame->Style(), TOVTDockFrameStyle::Palette);
  EXPECT_EQ(Frame->minimumSize(), QSize(230, 170));
  EXPECT_EQ(Services.Messenger->Subscribed,
            (std::vector<TMessageClass>{MessageClassOf<TColorsColorChanged>(), MessageClassOf<TColorsActiveChanged>(),
                                        MessageClassOf<TColorsCloneModeChanged>(),
                                        MessageClassOf<TStartupShutdownTaskExecutedMessage>(),
                                        MessageClassOf<TBrushVariantChangedMessage>(),
                                        MessageClassOf<TBrushLibraryActiveChangedMessage>(),
                                        MessageClassOf<TKeyboardShortcutPressed>()}));
  // The values are alpha, red, green, blue with full alpha: the foreground starts black and the
  // background white.
  EXPECT_EQ(Frame->ColorSelector()->ForegroundColor(), 0xFF000000u);
  EXPECT_EQ(Frame->ColorSelector()->BackgroundColor(), 0xFFFFFFFFu);
  EXPECT_EQ(Frame->CloneModeBtn()->property("imageIndex").toInt(), 13);

  // The call announces the change itself, so the selector, the picker and the bars must follow
  // without a redraw asked for here.
  Services.Colors->SetActive(TActiveColor::Background);
  EXPECT_EQ(Frame->ColorSelector()->Selected(), TOVTColorSelectorSelected::Background);
  EXPECT_EQ(Frame->ColorPicker()->Value(), 0xFFFFFFFFu);
  // Each bar holds the whole active colour, not just the part of its own channel.
  for (int channel = 0; channel < 3; ++channel)
    EXPECT_EQ(Frame->ColorBar(channel)->Color(), 0xFFFFFFFFu);
  // Redrawing writes to no service.
  EXPECT_TRUE(Services.ColorsHistory->Items.empty());
  // A redraw sets the picker and the bars from code. If that counted as a user's edit, it would
  // write a colour back and start a history entry.
  EXPECT_EQ(Services.Colors->Background, (TColorRGB8{255, 255, 255}));
}

TEST_F(ColorsFrame, CopiesTheActiveColourAsHexCodeOrHtml) {
  struct TCase {
    TColorRGB8 Color;
    const char* Hex;
  };
  // The colours are given as blue, green, red and the text as red, green, blue. {0, 128, 255} has
  // red 255, green 128 and blue 0, so it reads FF 80 00. {15, 0, 0} shows that small values are
  // padded to two digits: 00000F.
  const TCase cases[] = {{{0, 128, 255}, "FF8000"}, {{0, 0, 255}, "FF0000"}, {{15, 0, 0}, "00000F"}, {{0, 0, 0}, "000000"}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Hex);
    EXPECT_EQ(TColorsFrame::ColorAsHex(c.Color), QString::fromLatin1(c.Hex));
  }
  Services.Colors->SetForegroundColor(TColorRGB8{0, 128, 255});
  Frame->MenuCopyColorAsHex()->trigger();
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("FF8000"));
  Frame->MenuCopyColorAsHtml()->trigger();
  const QString html = QGuiApplication::clipboard()->text();
  EXPECT_EQ(html, QStringLiteral("color=\"#FF8000\""));
  // Seven characters for color=" and then #, six digits and the closing quote make 7 + 1 + 6 + 1 =
  // 15.
  EXPECT_EQ(html.size(), 15);
  // Each copy runs as one action of the command service.
  EXPECT_EQ(Services.Commands->Actions, 2);
}

TEST_F(ColorsFrame, ReadsThePickerStyleWithoutRegardToCase) {
  struct TCase {
    const char* Text;
    TOVTColorPickerStyle Style;
  };
  // Any text other than quad in some mix of case gives Wheel: an unknown name, an empty text, and
  // also "Quad " because the trailing space is not trimmed.
  const TCase cases[] = {{"quad", TOVTColorPickerStyle::Quad},  {"QUAD", TOVTColorPickerStyle::Quad},
                         {"Wheel", TOVTColorPickerStyle::Wheel}, {"Cube", TOVTColorPickerStyle::Wheel},
                         {"", TOVTColorPickerStyle::Wheel},      {"Quad ", TOVTColorPickerStyle::Wheel}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Text);
    // Each case starts from Quad, so a result of Wheel has to come from the text and cannot be
    // left over from the case before.
    Frame->ColorPicker()->SetStyle(TOVTColorPickerStyle::Quad);
    const TSessionValues values{{QStringLiteral("Colors.ColorPicker"), QString::fromLatin1(c.Text)}};
    EXPECT_TRUE(Frame->LoadSession(&values));
    EXPECT_EQ(Frame->ColorPicker()->Style(), c.Style);
  }
  // Without the key the style stays; without values the palette answers false.
  EXPECT_TRUE(Frame->LoadSession(std::make_unique<TSessionValues>().get()));
  // Wheel is what the last case, "Quad ", left behind; an empty session must not touch it.
  EXPECT_EQ(Frame->ColorPicker()->Style(), TOVTColorPickerStyle::Wheel);
  EXPECT_FALSE(Frame->LoadSession(nullptr));
  EXPECT_FALSE(Frame->SaveSession(nullptr));

  Frame->MenuColorPickerQuad()->trigger();
  // The session already holds an older style and a foreign key. Saving has to replace the first
  // and keep the second, so the size stays at two.
  TSessionValues saved{{QStringLiteral("Colors.ColorPicker"), QStringLiteral("Wheel")}, {QStringLiteral("Other"), {}}};
  EXPECT_TRUE(Frame->SaveSession(&saved));
  EXPECT_EQ(saved[QStringLiteral("Colors.ColorPicker")], QStringLiteral("Quad"));
  EXPECT_EQ(saved.size(), 2u);
  // The check marks are set when the menu is about to show. Emitting the signal runs that step
  // without opening the menu.
  emit Frame->PopupMenu()->aboutToShow();
  EXPECT_TRUE(Frame->MenuColorPickerQuad()->isChecked());
  EXPECT_FALSE(Frame->MenuColorPickerWheel()->isChecked());
}

TEST_F(ColorsFrame, ADragAddsOneHistoryColourAfterTheButtonCameUp) {
  // With the button held, the ticks inside the loop must not add a colour, however many intervals
  // pass.
  Buttons = Qt::LeftButton;
  // Two seconds of dragging across the wheel.
  for (int step = 0; step < 8; ++step) {
    Drag(TColorRGB8{uint8_t(step * 10), 40, 200});
    Tick();
  }
  // The last step is 7, so the blue part is 7 * 10 = 70.
  EXPECT_EQ(Services.Colors->Foreground, (TColorRGB8{70, 40, 200}));
  EXPECT_EQ(Frame->ColorBar(0)->Color(), ToAlphaColor(TColorRGB8{70, 40, 200}));
  EXPECT_TRUE(Services.ColorsHistory->Items.empty());

  Buttons = Qt::NoButton;
  // The release falls just after a tick. Eight ticks make two seconds, so a tick is 250 ms and the
  // next one comes only 240 ms after the release.
  const TTime released = Now + 10ms;
  // The limit is in the test's own time, so a timer that never adds a colour ends the loop and
  // fails below instead of hanging.
  while (Services.ColorsHistory->Items.empty() && Now < released + 5s)
    Tick();
  ASSERT_EQ(Services.ColorsHistory->Items.size(), 1u);
  EXPECT_EQ(Services.ColorsHistory->Items[0], (TColorRGB8{70, 40, 200}));
  // The tick 240 ms after the release is too early; the one after it, at 490 ms, meets the
  // condition.
  EXPECT_GE(Now - released, TColorsHistoryTimer::Interval);
  // The timer stops once it has added the colour, so the further tick below adds no second one.
  EXPECT_FALSE(Frame->UpdateColorsHistoryTimer().IsActive());
  Tick();
  EXPECT_EQ(Services.ColorsHistory->Items.size(), 1u);
}

TEST_F(ColorsFrame, ABarEditChangesTheActiveColourAndStartsTheTimer) {
  // Bar 1 is the green channel. Setting the track bar's value goes through its change signal like
  // a user's edit, and from black gives {0, 99, 0}.
  Frame->ColorBar(1)->TrackBar()->setValue(99);
  EXPECT_EQ(Services.Colors->Foreground, (TColorRGB8{0, 99, 0}));
  EXPECT_EQ(Frame->ColorPicker()->Value(), ToAlphaColor(TColorRGB8{0, 99, 0}));
  EXPECT_TRUE(Frame->UpdateColorsHistoryTimer().IsActive());
  // No button was ever held here, so a single tick is enough for the history entry.
  Tick();
  EXPECT_EQ(Services.ColorsHistory->Items, std::vector<TColorRGB8>{(TColorRGB8{0, 99, 0})});
}

TEST_F(ColorsFrame, CloneModeDimsTheSelectorAndThePicker) {
  // The button works as a toggle: the first click turns clone mode on and halves the opacity of
  // both controls, the second one brings both back to full.
  Frame->CloneModeBtn()->click();
  EXPECT_TRUE(Services.Colors->CloneMode);
  EXPECT_TRUE(Frame->CloneModeBtn()->IsPressed());
  EXPECT_DOUBLE_EQ(TPaletteFrame::ControlOpacity(*Frame->ColorSelector()), 0.5);
  EXPECT_DOUBLE_EQ(TPaletteFrame::ControlOpacity(*Frame->ColorPicker()), 0.5);
  Frame->CloneModeBtn()->click();
  EXPECT_FALSE(Services.Colors->CloneMode);
  EXPECT_DOUBLE_EQ(TPaletteFrame::ControlOpacity(*Frame->ColorSelector()), 1.0);
  EXPECT_DOUBLE_EQ(TPaletteFrame::ControlOpacity(*Frame->ColorPicker()), 1.0);
}

TEST_F(ColorsFrame, TheCloneButtonFollowsTheBrushTypesFeatures) {
  // Whether a brush type knows the clone colour is asked of the engine, so the engine has to be
  // running before the first message.
  Services.PaintCore->Initialize();
  // A type the engine lacks has no features; the eraser method takes the clone colour away.
  TPaintCoreBrushSettings unknown = TPaintCoreBrushSettings::Default(), erasing = unknown;
  unknown.General_BrushType = 99;
  erasing.General_BrushMethod = 3;
  // A variant file cannot name an unknown type: the variant is given one in memory.
  const std::shared_ptr<IBrushVariant> cloning = Services.BrushKit.AddActive(QUuid::createUuid());
  // The variant is active already, so only its settings change; the message on the next line makes
  // the palette look at it again.
  cloning->SetSettings(unknown);
  Services.Messenger->SendMessage(nullptr, TBrushLibraryActiveChangedMessage());
  EXPECT_FALSE(Frame->CloneModeBtn()->isEnabled());
  // The variant takes a type with the clone colour from its file, unannounced.
  auto& access = dynamic_cast<IBrushVariantAccess&>(*cloning);
  const QFileInfo file(access.GetFileName());
  TBrushLibraryKit::WriteVariant(file.path(), file.fileName(), cloning->GetID(), cloning->GetName());
  // Reloading sends no message. The button keeps its old state until one arrives, which the next
  // lines use to tell the message kinds apart.
  access.ReloadFromXml();
  // The variant could already enable the button, so finding it still disabled shows that a change
  // of kind 2 is ignored. Kind 3 makes the palette read the brush again.
  Services.Messenger->SendMessage(nullptr, TBrushVariantChangedMessage(QUuid(), 2));
  EXPECT_FALSE(Frame->CloneModeBtn()->isEnabled());
  Services.Messenger->SendMessage(nullptr, TBrushVariantChangedMessage(QUuid(), 3));
  EXPECT_TRUE(Frame->CloneModeBtn()->isEnabled());
  // A change through the helper announces itself.
  int32_t count = 0;
  Services.BrushSettings->UpdateSettings(count, [](TPaintCoreBrushSettings& settings) { settings.General_BrushMethod = 3; });
  EXPECT_FALSE(Frame->CloneModeBtn()->isEnabled());
  // Setting the settings on the variant itself also reaches the palette, with no message sent by
  // the test.
  cloning->SetSettings(TPaintCoreBrushSettings::Default());
  EXPECT_TRUE(Frame->CloneModeBtn()->isEnabled());
  // Makes a second variant active, with the eraser method from the start.
  Services.BrushKit.AddActive(QUuid::createUuid(), erasing);
  Services.Messenger->SendMessage(nullptr, TBrushLibraryActiveChangedMessage());
  EXPECT_FALSE(Frame->CloneModeBtn()->isEnabled());
  // The first variant still has the default settings from above, so going back to it enables the
  // button again.
  Services.Brushes->SetActiveVariant(cloning->GetID());
  Services.Messenger->SendMessage(nullptr, TBrushLibraryActiveChangedMessage());
  EXPECT_TRUE(Frame->CloneModeBtn()->isEnabled());
  // No active variant.
  Services.BrushKit.ActivateEmptyCategory();
  Services.Messenger->SendMessage(nullptr, TBrushLibraryActiveChangedMessage());
  EXPECT_FALSE(Frame->CloneModeBtn()->isEnabled());
}

TEST_F(ColorsFrame, SwapAddsTheNewActiveColourAndResetAddsNothing) {
  // Black and white change places. The foreground stays the active side, so the colour that is new
  // there, white, goes into the history.
  Frame->ColorSelector()->OnSwapClick(Frame->ColorSelector());
  EXPECT_EQ(Services.Colors->Foreground, (TColorRGB8{255, 255, 255}));
  EXPECT_EQ(Services.ColorsHistory->Items, std::vector<TColorRGB8>{(TColorRGB8{255, 255, 255})});
  EXPECT_EQ(Frame->ColorSelector()->ForegroundColor(), 0xFFFFFFFFu);
  // Reset brings black back but must leave the history at the one colour from the swap.
  Frame->ColorSelector()->OnResetClick(Frame->ColorSelector());
  EXPECT_EQ(Services.Colors->Foreground, (TColorRGB8{0, 0, 0}));
  EXPECT_EQ(Services.ColorsHistory->Items.size(), 1u);
}

TEST_F(ColorsFrame, WhileBlockedTheMenuStaysShutAndShortcutsDoNothing) {
  TColorsFrameBlockablePalette blockable;
  // The block names the palette by its ID; the frame itself is not handed to the blocking object.
  blockable.BlockPalette({QStringLiteral("colors")});
  EXPECT_FALSE(Frame->PopupMenu()->DoCanPopup());
  // The foreground staying black shows that the shortcut was dropped. It is not made up for after
  // the unblocking either: one later swap gives white, where two would give black again.
  Shortcut("SwapColors");
  EXPECT_EQ(Services.Colors->Foreground, (TColorRGB8{0, 0, 0}));
  blockable.UnblockPalette();
  EXPECT_TRUE(Frame->PopupMenu()->DoCanPopup());
  Shortcut("SwapColors");
  EXPECT_EQ(Services.Colors->Foreground, (TColorRGB8{255, 255, 255}));
  // An action that is not the palette's own has to pass by, so the history still holds only the
  // colour of the swap.
  Shortcut("ViewZoomIn");
  EXPECT_EQ(Services.ColorsHistory->Items.size(), 1u);
}

TEST_F(ColorsFrame, TheColourDialogSetsTheColourItWasOpenedFor) {
  Shortcut("ShowBackgroundColorSelector");
  EXPECT_EQ(Services.ColorDialog->Captions, QStringList{QStringLiteral("Select background color:")});
  // The choice goes to the background although the foreground is active: the shortcut decides
  // which colour is set.
  EXPECT_EQ(Services.Colors->Background, Services.ColorDialog->Choice);
  EXPECT_EQ(Services.ColorsHistory->Items, std::vector<TColorRGB8>{Services.ColorDialog->Choice});
  // From here on the dialog is cancelled. It still opens and records its caption, but the
  // foreground stays black.
  Services.ColorDialog->Confirm = false;
  Frame->ColorSelector()->OnForegroundDblClick(Frame->ColorSelector());
  EXPECT_EQ(Services.ColorDialog->Captions.last(), QStringLiteral("Select foreground color:"));
  EXPECT_EQ(Services.Colors->Foreground, (TColorRGB8{0, 0, 0}));
  // A refused action changes nothing.
  Services.Commands->Blocked = true;
  Services.ColorDialog->Confirm = true;
  Frame->ColorSelector()->OnForegroundDblClick(Frame->ColorSelector());
  // The count stays at two: with actions refused, the dialog does not even open.
  EXPECT_EQ(Services.ColorDialog->Captions.size(), 2);
}

TEST_F(ColorsFrame, ThePreviewShowsTheColourUnderThePointerInTheInfoPalette) {
  // qRgb takes red, green, blue and sets full alpha. The colour type lists blue first, so the same
  // colour is {3, 2, 1} below.
  Frame->ColorPicker()->OnPreview(Frame->ColorPicker(), qRgb(1, 2, 3));
  // A value of 0 has no alpha and means no colour under the pointer. It is still reported, so that
  // the info palette stops showing the last one.
  Frame->ColorPicker()->OnPreview(Frame->ColorPicker(), 0);
  ASSERT_EQ(Services.Info->Colors.size(), 2u);
  EXPECT_TRUE(Services.Info->Colors[0].Show);
  EXPECT_EQ(Services.Info->Colors[0].Color, (TColorRGB8{3, 2, 1}));
  EXPECT_FALSE(Services.Info->Colors[1].Show);
  EXPECT_EQ(Services.Info->Colors[1].Color, (TColorRGB8{0, 0, 0}));
}

TEST_F(ColorsFrame, SessionStartRedrawsOnTheMainThread) {
  // Writing the field announces nothing, so the selector still shows the old colour until the
  // session message makes the palette redraw.
  Services.Colors->Foreground = TColorRGB8{1, 2, 3};
  Services.Messenger->SendMessage(nullptr, TStartupShutdownTaskExecutedMessage(TStartupShutdownTask::SessionInit));
  EXPECT_EQ(Frame->ColorSelector()->ForegroundColor(), ToAlphaColor(TColorRGB8{1, 2, 3}));
}

} // namespace
