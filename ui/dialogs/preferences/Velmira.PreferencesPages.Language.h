#pragma once
// The page "Language" of the preferences window: the language file of the next start, with the
// author, comment, version and creation date its header gives.

#include "ui/dialogs/preferences/Velmira.LanguageFiles.h"
#include "ui/dialogs/preferences/Velmira.PreferencesPage.h"

class QComboBox;
class QLabel;

class TLanguagePreferencesFrame : public TPreferencesPage {
public:
  explicit TLanguagePreferencesFrame(const TPreferencesServices& services);

  QComboBox* LanguageBox;
  QLabel* AuthorLabel;
  QLabel* CommentLabel;
  QLabel* VersionLabel;
  QLabel* CreationLabel;

  const TLanguageFiles& Files() const { return FFiles; }

protected:
  void UpdateStates() override;
  void Applied() override;

private:
  void CommentLabelLinkClick(const QString& address);

  TLanguageFiles FFiles;
};
