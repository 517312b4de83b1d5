/*
 * Picks one language's text out of release notes that hold several. The locale number becomes a
 * language code, the code selects the marked sections, and an empty result leads to a second pass
 * for English.
 */
#include "ui/dialogs/models/UpdateAvailableFormUnit.Changelog.h"

#include <QStringList>

#include <algorithm>
#include <array>

namespace {

const QString ContentMark = QStringLiteral("--content:");

// Strips only CR and LF at both ends; spaces and inner empty lines stay.
QString TrimLineBreaks(QString text) {
  qsizetype begin = 0;
  while (begin < text.size() && (text[begin] == u'\r' || text[begin] == u'\n'))
    ++begin;
  qsizetype end = text.size();
  while (end > begin && (text[end - 1] == u'\r' || text[end - 1] == u'\n'))
    --end;
  return text.mid(begin, end - begin);
}

} // namespace

QString GetLanguageCode(int32_t lcid) {
  static constexpr std::array<int32_t, 5> German{1031, 2055, 3079, 4103, 5127};
  return std::find(German.begin(), German.end(), lcid) != German.end() ? QStringLiteral("de") : QStringLiteral("en");
}

QString ExtractContent(const QString& text, const QString& languageCode) {
  const QString key = ContentMark + languageCode.toLower();
  QString result;
  bool inside = false;
  QString normalised = text;
  // Splitting is done on LF alone, so CRLF is reduced first; otherwise each line would keep a
  // trailing CR.
  normalised.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  for (const QString& line : normalised.split(u'\n')) {
    if (line.startsWith(key, Qt::CaseInsensitive)) {
      inside = true;
    } else if (line.startsWith(ContentMark, Qt::CaseInsensitive)) {
      // The extra break separates this section from a later one in the same language: "A" under
      // en, then a de section, then "C" under en gives "A", an empty line, "C". A break left at
      // the end is trimmed on return.
      if (!result.isEmpty())
        result += QLatin1String("\r\n");
      inside = false;
    } else if (inside) {
      result += line + QLatin1String("\r\n");
    }
  }
  return TrimLineBreaks(result);
}

QString GetLocalizedChangelog(const QString& text, int32_t lcid) { return ExtractContent(text, GetLanguageCode(lcid)); }

QString ReleaseNotesFor(const QString& changelog, int32_t lcid) {
  const QString notes = GetLocalizedChangelog(changelog, lcid);
  // 1033 isn't among the German locales, so it selects "en".
  return notes.isEmpty() ? GetLocalizedChangelog(changelog, 1033) : notes;
}
