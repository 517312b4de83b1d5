/*
 * Fills a combo box with the language files found, shows the header of the selected one and stores
 * its file name as the preference. The row in the box doubles as the index into FFiles, so both
 * have to keep the same order. A new selection refreshes the details and marks a restart as
 * needed. Applying it drops the plug-in cache and announces the change, unless the chosen language
 * is already running.
 */
#include "ui/dialogs/preferences/Velmira.PreferencesPages.Language.h"

#include "commands/Velmira.Command.ShowWebsite.h"
#include "core/Core.Logging.h"

#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <QUrl>

TLanguagePreferencesFrame::TLanguagePreferencesFrame(const TPreferencesServices& services)
    : TPreferencesPage(services, QStringLiteral("LanguagePreferencesFrame"), "Language"),
      FFiles(services.LocalesPath) {
  LanguageBox = Named(AddCombo("Active language:", {}, 0), "LanguageBox");
  const auto detail = [this](const char* label, const char* name, int row) {
    AddLabel(label, row);
    auto* value = Named(new QLabel(this), name);
    value->setTextFormat(Qt::PlainText);
    FGrid->addWidget(value, row, 1, 1, 3);
    return value;
  };
  AuthorLabel = detail("Author:", "AuthorLabel", 1);
  CommentLabel = detail("Comment:", "CommentLabel", 2);
  // Overrides the plain text that detail() sets, because a comment may contain links.
  CommentLabel->setTextFormat(Qt::RichText);
  CommentLabel->setWordWrap(true);
  // With this off, QLabel emits linkActivated instead of opening the link itself, and
  // CommentLabelLinkClick can check the address first.
  CommentLabel->setOpenExternalLinks(false);
  CommentLabel->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
  VersionLabel = detail("Version:", "VersionLabel", 3);
  CreationLabel = detail("Creation date:", "CreationLabel", 4);
  {
    TUpdating updating(*this);
    for (int i = 0; i < FFiles.GetCount(); ++i)
      LanguageBox->addItem(FFiles.GetFile(i).Header.Language);
  }
  Bind(
      [this] {
        const TVariantValue value = Value(TPreferencesEntry::LanguageFile);
        int item = FFiles.FindFile(value.IsText() ? value.AsText() : QString());
        // A stored name without a matching file falls back to the default language. If that is not
        // found either, the negative index leaves the box without a selection.
        if (item < 0)
          item = FFiles.FindFile(Services().DefaultLanguageFile);
        LanguageBox->setCurrentIndex(item);
      },
      [this] {
        // Without a selection nothing is written, so the stored file name survives.
        if (LanguageBox->currentIndex() >= 0)
          Store(TPreferencesEntry::LanguageFile, FFiles.GetFile(LanguageBox->currentIndex()).FileName);
      });
  // Connected after the box is filled: the first addItem moves the index from -1 to 0 and would
  // otherwise arrive here as a change.
  connect(LanguageBox, &QComboBox::currentIndexChanged, this, [this] {
    UpdateStates();
    SetRestartNeeded();
  });
  connect(CommentLabel, &QLabel::linkActivated, this, [this](const QString& link) { CommentLabelLinkClick(link); });
}

void TLanguagePreferencesFrame::UpdateStates() {
  TUpdating updating(*this);
  setEnabled(LanguageBox->count() > 0);
  const int item = LanguageBox->currentIndex();
  // Returns before the labels are touched, so they keep their last texts.
  if (!isEnabled() || item < 0)
    return;
  const TLanguageFileHeader& header = FFiles.GetFile(item).Header;
  AuthorLabel->setText(header.Author);
  CommentLabel->setText(header.Comment);
  VersionLabel->setText(header.VersionText());
  CreationLabel->setText(header.Created.isValid() ? QLocale().toString(header.Created, QLocale::ShortFormat)
                                                  : QString());
}

void TLanguagePreferencesFrame::Applied() {
  const int item = LanguageBox->currentIndex();
  // With nothing selected the stored language stays, and so does everything made for it.
  if (item < 0)
    return;
  // Reduced to the bare file name, since that is what the entries of FFiles are compared by.
  const QString running =
      Services().Localization ? QFileInfo(Services().Localization->LanguageFile()).fileName() : QString();
  if (running.compare(FFiles.GetFile(item).FileName, Qt::CaseInsensitive) == 0)
    return;
  // The plug-in cache holds the plug-ins' translated texts: the next start builds it anew.
  const QString cache = Services().PluginCachePath;
  // The check for existence keeps a missing cache out of the log. A failed deletion is only
  // logged, and the message below still goes out.
  if (!cache.isEmpty() && QFile::exists(cache) && !QFile::remove(cache))
    TLog<TLanguagePreferencesFrame>::Warning("Cannot delete the plug-in cache %s", cache);
  Services().Messenger->SendMessage(
      this, std::make_unique<TPreferencesEntryChangedMessage>(TPreferencesEntry::LanguageFile));
}

void TLanguagePreferencesFrame::CommentLabelLinkClick(const QString& address) {
  // A language file is outside data: its links may only lead to web pages.
  const QUrl url(address);
  // QUrl turns the scheme into lower case, so "HTTPS" passes too. An address without a scheme is
  // refused.
  if (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https")) {
    TLog<TLanguagePreferencesFrame>::Warning("Refused to open the link %s", address);
    return;
  }
  Services().CommandFactory->Execute(CommandNameToString(TCommandName::ShowWebsite),
                                     std::make_shared<TShowWebsiteCommandParameter>(address));
}
