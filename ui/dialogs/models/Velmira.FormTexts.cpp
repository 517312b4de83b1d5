/*
 * Passes a dialog's texts through the localization under a context hashed once from the form's
 * name, and falls back to the unchanged text when there is none. Fill is independent of this and
 * works on text that is already translated.
 */
#include "ui/dialogs/models/Velmira.FormTexts.h"

#include "core/Core.Translation.Hash.h"

namespace {
class TUntranslated : public ILocalization {
public:
  void Initialize() override {}
  int32_t LanguageCode() const override { return -1; }
  QString LanguageFile() const override { return {}; }
  QString Translate(const QString& input, uint32_t) const override { return input; }
  QString TranslateText(const QString& input) const override { return input; }
  QString TranslatePreset(const QString& input) const override { return input; }
};
} // namespace

TFormTexts::TFormTexts(std::shared_ptr<ILocalization> localization, const QString& formName)
    : FLocalization(std::move(localization)), FContext(SuperFastHash(formName)) {}

QString TFormTexts::operator()(const char* text) const { return (*this)(QString::fromUtf8(text)); }

QString TFormTexts::operator()(const QString& text) const {
  return FLocalization ? FLocalization->Translate(text, FContext) : text;
}

const ILocalization& TFormTexts::Localization() const {
  // Static, so the returned reference stays valid after the call and after this object is gone.
  static const TUntranslated untranslated;
  if (FLocalization)
    return *FLocalization;
  return untranslated;
}

// Inserted values are not scanned again, so a "%s" inside a value stays as text. "%s of %d" with
// only "3" gives "3 of %d".
QString TFormTexts::Fill(const QString& format, const QStringList& values) {
  QString result;
  result.reserve(format.size());
  qsizetype next = 0;
  for (qsizetype i = 0; i < format.size(); ++i) {
    const bool placeholder = format.at(i) == u'%' && i + 1 < format.size() &&
                             (format.at(i + 1) == u's' || format.at(i + 1) == u'd') && next < values.size();
    if (placeholder) {
      result += values.at(next++);
      ++i;
    } else {
      result += format.at(i);
    }
  }
  return result;
}
