/*
 * Asks the user once whether to check daily and stores the answer in the preferences, where the
 * updater's scheduled check reads it. Two preferences are kept, the consent and the fact of having
 * asked, so that a "No" is not asked again.
 */
#include "app/updates/Velmira.StartupWelcome.UpdateConsentMessage.h"

#include "core/Core.TypesRegistry.h"
#include "ui/controls/OVT.FMX.DialogTypes.h"

const char* const TUpdateConsentMessage::Question =
    "Velmira can ask the update service once a day whether a newer version is available. Do you want Velmira to "
    "check for updates automatically?";

TUpdateConsentMessage::TUpdateConsentMessage(std::shared_ptr<IPreferences> preferences,
                                             std::shared_ptr<IDialogs> dialogs,
                                             std::shared_ptr<ILocalization> localization)
    : FPreferences(std::move(preferences)), FDialogs(std::move(dialogs)), FLocalization(std::move(localization)) {}

bool TUpdateConsentMessage::Show() {
  const TVariantValue asked = FPreferences->GetValue(TPreferencesEntry::UpdateConsentAsked);
  // Leaving for lack of an address does not mark the question as asked, so it comes up at a later
  // start once an address is set.
  const TVariantValue address = FPreferences->GetValue(TPreferencesEntry::UpdateServiceAddress);
  // Without an address there is nothing to agree to yet.
  if ((asked.IsBoolean() && asked.AsBoolean()) || !address.IsText() || address.AsText().trimmed().isEmpty())
    return false;
  const int answer = FDialogs->MessageBox(FLocalization->TranslateText(QString::fromLatin1(Question)),
                                          TMsgDlgType::Confirmation, TMsgDlgButtons{TMsgDlgBtn::Yes, TMsgDlgBtn::No});
  // The consent is written before the mark: if the second write is not reached, the question is
  // put again.
  FPreferences->SetValue(TPreferencesEntry::UpdateConsent, answer == ModalResult::Yes);
  FPreferences->SetValue(TPreferencesEntry::UpdateConsentAsked, true);
  return true;
}

void RegisterUpdateConsentMessageTypes() {
  TTypesRegistry::Add<IStartupWelcomeMessage, TUpdateConsentMessage>(QStringLiteral("TUpdateConsentMessage"));
}
