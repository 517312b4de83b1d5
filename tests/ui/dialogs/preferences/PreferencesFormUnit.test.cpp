// The preferences window: its pages in order, navigation, what Cancel and OK write and send,
// and the restart hint across openings.

#include "tests/ui/dialogs/preferences/PreferencesTestKit.h"
#include "ui/controls/OVT.FMX.ComboTrackBar.h"
#include "ui/controls/OVT.FMX.Styles.h"
#include "ui/dialogs/preferences/Velmira.PreferencesPages.Files.h"
#include "ui/dialogs/preferences/Velmira.PreferencesPages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace PreferencesTests {

using E = TPreferencesEntry;

// Two plug-in pages are placed after Update and before Advanced, which stays last; without a
// plug-in those two follow each other directly.
TEST(PreferencesForm, ListsThePagesInOrderWithPluginPagesBeforeAdvanced) {
  TKit kit;
  auto plugin = std::make_shared<TFakePlugin>();
  plugin->Pages = {std::make_shared<TFakePage>(QStringLiteral("Plug A")),
                   std::make_shared<TFakePage>(QStringLiteral("Plug B"))};
  kit.Services.Plugin = plugin;
  auto form = kit.Open();
  EXPECT_EQ(Titles(*form), QStringList({"General", "Interface", "Painting", "Tools", "File handling", "Performance",
                                        "Transparency & units", "Guides & grid", "Language", "Update", "Plug A",
                                        "Plug B", "Advanced"}));
  EXPECT_EQ(form->ActiveEntry(), 0);
  EXPECT_EQ(form->NavigationListBox->currentRow(), 0);
  // Opening the window initializes the page once and gives it the form as its host.
  EXPECT_EQ(plugin->Pages[0]->Initialized, 1);
  EXPECT_EQ(plugin->Pages[0]->Host, form.get());
  EXPECT_EQ(form->windowTitle(), QStringLiteral("Preferences"));
  EXPECT_EQ(form->size(), QSize(744, 357));
  TKit::Close(form, QDialog::Rejected);
  EXPECT_EQ(plugin->Released, 1);
  // The recorded false tells the page that the window was cancelled; an accepted one gives true.
  EXPECT_EQ(plugin->Pages[0]->Finalized, std::vector<bool>{false});

  kit.Services.Plugin = nullptr;
  auto plain = kit.Open();
  const QStringList titles = Titles(*plain);
  // Skips the nine pages from General to Language.
  EXPECT_EQ(titles.mid(9), QStringList({"Update", "Advanced"}));
  TKit::Close(plain, QDialog::Rejected);
}

TEST(PreferencesForm, ArrangesEachPageOnceAndStopsAtTheEnds) {
  TKit kit;
  auto plugin = std::make_shared<TFakePlugin>();
  plugin->Pages = {std::make_shared<TFakePage>(QStringLiteral("Plug"))};
  kit.Services.Plugin = plugin;
  auto form = kit.Open();
  // Back on the first page stays there instead of wrapping round.
  QTest::mouseClick(form->BackBtn, Qt::LeftButton);
  EXPECT_EQ(form->ActiveEntry(), 0);
  // Eleven built-in pages and one plug-in page give indexes 0 to 11, so twenty clicks run past the
  // end and must stop at 11.
  for (int i = 0; i < 20; ++i)
    QTest::mouseClick(form->NextBtn, Qt::LeftButton);
  EXPECT_EQ(form->ActiveEntry(), 11);
  EXPECT_EQ(form->NavigationListBox->currentRow(), 11);
  // Index 10 is the plug-in page, already visited on the way with Next. Leaving it and coming back
  // must not arrange it a second time.
  form->NavigationListBox->setCurrentRow(10);
  EXPECT_EQ(form->ActiveEntry(), 10);
  form->NavigationListBox->setCurrentRow(2);
  form->NavigationListBox->setCurrentRow(10);
  EXPECT_EQ(plugin->Pages[0]->Arranged, 1);
  // Only the shown page has a parent; the others wait detached with their edits.
  int parented = 0;
  // The Next clicks have visited every page, so all of them must be arranged by now.
  for (const auto& [entry, arranged] : form->Entries()) {
    EXPECT_TRUE(arranged);
    parented += entry->GetFrame()->parentWidget() != nullptr;
  }
  EXPECT_EQ(parented, 1);
  TKit::Close(form, QDialog::Rejected);
}

TEST(PreferencesForm, CancelWritesAndSendsNothing) {
  TKit kit;
  // A known stored value, so that the edit to 20 would show if Cancel wrote it.
  kit.Set(E::MRUCount, 10);
  auto form = kit.Open();
  TKit::Page<TFileHandlingPreferencesFrame>(*form).RecentEdit->SetValue(20);
  // Changing this option needs a restart, so the hint appears at once, but Cancel must leave the
  // static RestartNeeded false.
  TKit::Page<TGeneralPreferencesFrame>(*form).OverscrollBox->click();
  EXPECT_TRUE(form->IsRestartHintVisible());
  TKit::Close(form, QDialog::Rejected);
  EXPECT_TRUE(kit.Preferences->Written.empty());
  EXPECT_TRUE(kit.Messenger->Sent().empty());
  EXPECT_FALSE(TPreferencesForm::RestartNeeded);
  EXPECT_EQ(kit.Get(E::MRUCount), TVariantValue(10));
}

TEST(PreferencesForm, OkRewritesEveryKeyInTableOrderThenAnnouncesOnce) {
  TKit kit;
  // The active style and the stored one agree, so OK has no style change to announce and the
  // changed message is the only one sent.
  SetStyleType(TOVTFMXStyleType::Light);
  kit.Set(E::Style, "Light");
  auto form = kit.Open();
  TKit::Close(form, QDialog::Accepted);
  const std::vector<E> expected{
      E::WindowClick, E::ResampleQuality, E::SavePalettesLayout, E::ExportClipboard, E::ScaleNewDocuments,
      E::Overscroll, E::Style, E::FilterFullPreview, E::TouchGestures, E::QuickInfo, E::FontPreview,
      E::BrushCursor, E::BrushSmoothing, E::BrushSmoothingFor, E::BrushOutlineStyle, E::BrushIgnoreFirst,
      E::BrushCloneSource, E::BrushLegacyResize, E::BrushOutlinePainting, E::PenTablet, E::ToolCursor,
      E::MouseWheelZoom, E::UseThirdMouseButton, E::MouseWheelInvert, E::TransformationFrame,
      E::LowerCaseFileExtension, E::MRUCount, E::VMDCompatability, E::DefaultOpenDir, E::DefaultSaveDir,
      E::RecoveryInfo, E::RecoveryInterval, E::HistoryCount, E::MaxMemoryPercent, E::ViewportLevels, E::TempDir,
      E::TransparencyGridSize, E::TransparencyGridColor, E::DefaultUnit, E::GuidesColor, E::GridColor,
      E::GridSize, E::MirrorColor, E::AutomaticUpdate, E::UpdateConsent, E::UpdateConsentAsked, E::UpdateChannel,
      E::BrushFps, E::MoveFps,
      E::TransformationFps, E::Logging, E::UpdateVerbose, E::ImportClipboard, E::BackupBeforeSaving};
  // OK writes the keys even though no page was edited, and the order must match exactly, not just
  // the set of keys.
  EXPECT_EQ(kit.Preferences->Written, expected);
  ASSERT_EQ(kit.Messenger->Sent().size(), 1u);
  EXPECT_EQ(kit.Messenger->Sent()[0], MessageClassOf<TPreferencesChangedMessage>());
}

TEST(PreferencesForm, TheStyleMessageGoesBeforeTheChangedMessage) {
  TKit kit;
  SetStyleType(TOVTFMXStyleType::Dark);
  // This stored value is shown as the first entry of the theme box, and OK writes it back as
  // Light. As Dark is active, that is a real change of style.
  kit.Set(E::Style, "SystemDefault");
  auto form = kit.Open();
  EXPECT_EQ(TKit::Page<TInterfacePreferencesFrame>(*form).ColorThemeBox->currentIndex(), 0);
  std::vector<TPreferencesEntry> announced;
  // Subscribed for this one message class, which is what allows the cast in the handler.
  kit.Messenger->SubscribeToMessage(MessageClassOf<TPreferencesEntryChangedMessage>(),
                                    [&](const void*, const TMessageBase& message) {
                                      announced.push_back(
                                          static_cast<const TPreferencesEntryChangedMessage&>(message).Value());
                                    });
  TKit::Close(form, QDialog::Accepted);
  EXPECT_EQ(kit.Get(E::Style), TVariantValue("Light"));
  EXPECT_EQ(GetStyleType(), TOVTFMXStyleType::Light);
  EXPECT_EQ(announced, std::vector<TPreferencesEntry>{E::Style});
  // The style entry is announced first, so a receiver of the general message already finds the new
  // style in place.
  EXPECT_EQ(kit.Messenger->Sent(), (std::vector<TMessageClass>{MessageClassOf<TPreferencesEntryChangedMessage>(),
                                                               MessageClassOf<TPreferencesChangedMessage>()}));
  // The style is global state; it is put back so that later tests do not start with Light.
  SetStyleType(DefaultStyleType);
}

TEST(PreferencesForm, TheRestartHintCarriesOverAfterOkOnly) {
  TKit kit;
  auto form = kit.Open();
  EXPECT_FALSE(form->IsRestartHintVisible());
  TKit::Page<TGeneralPreferencesFrame>(*form).OverscrollBox->click();
  // Accepting stores the need for a restart in a static member, which is how the next window can
  // show the hint without any edit of its own.
  TKit::Close(form, QDialog::Accepted);
  EXPECT_TRUE(TPreferencesForm::RestartNeeded);
  form = kit.Open();
  EXPECT_TRUE(form->IsRestartHintVisible());
  // Cancelling the second window must not clear what the first one has set.
  TKit::Close(form, QDialog::Rejected);
  EXPECT_TRUE(TPreferencesForm::RestartNeeded);
}

TEST(PreferencesForm, APageThatFailsToApplyIsReportedAndTheOthersStillApply) {
  TKit kit;
  auto plugin = std::make_shared<TFakePlugin>();
  plugin->Pages = {std::make_shared<TFakePage>(QStringLiteral("Bad"))};
  // Makes this page fail when the changes are applied.
  plugin->Pages[0]->Fails = true;
  kit.Services.Plugin = plugin;
  kit.Set(E::BackupBeforeSaving, false);
  auto form = kit.Open();
  // Advanced comes after the plug-in page, so finding its value stored proves that applying went
  // on past the failure.
  TKit::Page<TAdvancedPreferencesFrame>(*form).SaveBackupBox->setChecked(true);
  TKit::Close(form, QDialog::Accepted);
  ASSERT_EQ(kit.Errors->Reports.size(), 1u);
  EXPECT_EQ(kit.Errors->Reports[0].Phase, TErrorCode::ExecuteCommand);
  EXPECT_EQ(kit.Errors->Reports[0].Message, "The page refused");
  EXPECT_EQ(kit.Get(E::BackupBeforeSaving), TVariantValue(true));
  // The failure does not stop the closing steps: the plug-in is released once and the changed
  // message is still sent last.
  EXPECT_EQ(plugin->Released, 1);
  EXPECT_EQ(kit.Messenger->Sent().back(), MessageClassOf<TPreferencesChangedMessage>());
}

TEST(PreferencesForm, ManyPluginPagesAndControls) {
  TKit kit;
  auto plugin = std::make_shared<TFakePlugin>();
  // The titles repeat after 50, so each occurs twice; pages with equal titles must still get
  // entries of their own.
  for (int i = 0; i < 100; ++i)
    plugin->Pages.push_back(std::make_shared<TFakePage>(QStringLiteral("Page %1").arg(i % 50)));
  // One page with 10,000 controls of its own.
  for (int i = 0; i < 10000; ++i)
    new QCheckBox(plugin->Pages[0]->Frame.get());
  kit.Services.Plugin = plugin;
  auto form = kit.Open();
  // 11 built-in pages plus 100 from the plug-in.
  EXPECT_EQ(form->NavigationListBox->count(), 111);
  // Entries 10 and 11 are the first two plug-in pages, so the page with the many controls is shown
  // once and then detached.
  form->ShowEntry(10);
  form->ShowEntry(11);
  TKit::Close(form, QDialog::Accepted);
  for (const auto& page : plugin->Pages)
    EXPECT_EQ(page->Finalized, std::vector<bool>{true});
  // The frame outlives the window with all its controls. It must end without a parent, since a Qt
  // parent deletes its children when it is destroyed.
  EXPECT_EQ(plugin->Pages[0]->Frame->findChildren<QCheckBox*>().size(), 10000);
  EXPECT_EQ(plugin->Pages[0]->Frame->parentWidget(), nullptr);
}

} // namespace PreferencesTests
