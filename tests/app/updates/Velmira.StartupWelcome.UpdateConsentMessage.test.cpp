#include "app/updates/Velmira.StartupWelcome.UpdateConsentMessage.h"

#include "tests/support/Velmira.FakeDialogs.h"
#include "tests/support/Velmira.StandIn.Localization.h"
#include "tests/support/Velmira.StandIn.Preferences.h"
#include "ui/controls/OVT.FMX.DialogTypes.h"

#include <gtest/gtest.h>

namespace UpdateConsentTests {

using E = TPreferencesEntry;

struct TAsk {
  std::shared_ptr<TStandInPreferences> Preferences = std::make_shared<TStandInPreferences>();
  std::shared_ptr<TFakeDialogs> Dialogs = std::make_shared<TFakeDialogs>();
  // Declared last because members are built in order of declaration and this one takes the two
  // above it.
  TUpdateConsentMessage Message{Preferences, Dialogs, std::make_shared<TStandInLocalization>()};
  TAsk() {
    Preferences->SetValue(E::UpdateServiceAddress, QStringLiteral("https://updates.example.org/"));
    Preferences->SetValue(E::UpdateConsent, false);
    Preferences->SetValue(E::UpdateConsentAsked, false);
  }
};

TEST(UpdateConsentMessage, OnlyAYesAllowsTheDailyCheck) {
  // Cancel and None belong to neither button; a box closed that way must store the same false as a
  // No, and still count as asked.
  for (const int answer : {ModalResult::Yes, ModalResult::No, ModalResult::Cancel, ModalResult::None}) {
    SCOPED_TRACE(answer);
    TAsk ask;
    ask.Dialogs->PlatformAnswer = answer;
    EXPECT_TRUE(ask.Message.Show());
    ASSERT_EQ(ask.Dialogs->Boxes().size(), 1u);
    const TFakeDialogs::TBox box = ask.Dialogs->Boxes()[0];
    EXPECT_EQ(box.Message, QString::fromLatin1(TUpdateConsentMessage::Question));
    EXPECT_EQ(box.Type, TMsgDlgType::Confirmation);
    // The extra parentheses keep the macro from splitting its arguments at the comma inside the
    // braces.
    EXPECT_EQ(box.Buttons, (TMsgDlgButtons{TMsgDlgBtn::Yes, TMsgDlgBtn::No}));
    EXPECT_EQ(ask.Preferences->GetValue(E::UpdateConsent), TVariantValue(answer == ModalResult::Yes));
    EXPECT_EQ(ask.Preferences->GetValue(E::UpdateConsentAsked), TVariantValue(true));
  }
}

TEST(UpdateConsentMessage, AsksOnceAndNotWithoutAnAddress) {
  TAsk ask;
  // An address of blanks counts as none. This refused call must not mark the question as asked, or
  // the Show after the address is set would return false.
  ask.Preferences->SetValue(E::UpdateServiceAddress, QStringLiteral("  "));
  EXPECT_FALSE(ask.Message.Show());
  ask.Preferences->SetValue(E::UpdateServiceAddress, QStringLiteral("https://updates.example.org/"));
  ask.Dialogs->PlatformAnswer = ModalResult::Yes;
  EXPECT_TRUE(ask.Message.Show());
  // Takes the consent back but leaves UpdateConsentAsked true, so the next Show stays silent on
  // that flag alone.
  ask.Preferences->SetValue(E::UpdateConsent, false);
  EXPECT_FALSE(ask.Message.Show());
  EXPECT_EQ(ask.Dialogs->Boxes().size(), 1u);
  EXPECT_EQ(ask.Preferences->GetValue(E::UpdateConsent), TVariantValue(false)) << "a later No in the preferences stays";
  EXPECT_EQ(ask.Message.Priority(), 150);
}

} // namespace UpdateConsentTests
