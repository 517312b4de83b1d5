/*
 * Converts bracket markup to simple HTML by a fixed chain of replacements over the whole text. The
 * order carries the meaning: cut, escape, replace known tags, restore umlauts, then drop the
 * brackets that remain.
 */
#include "ui/dialogs/models/UpdateAvailableFormUnit.ChangelogParser.h"

#include <array>
#include <utility>

QString StripTags(const QString& text) {
  QString result;
  result.reserve(text.size());
  // Counts open brackets: "a[b[c]d]e" gives "ae". A stray "]" is dropped and can't take the depth
  // below 0.
  qsizetype depth = 0;
  for (const QChar c : text) {
    if (c == u'[')
      ++depth;
    else if (c == u']')
      depth = depth > 0 ? depth - 1 : 0;
    else if (depth == 0)
      result += c;
  }
  return result;
}

QString ExportAsSimpleText(const QString& text) {
  // The limit applies to the input; escaping and tags can make the result longer. If the cut falls
  // inside a tag, its open "[" makes StripTags drop the fragment.
  QString html = text.left(MaximumChangelogLength);
  // The ampersand goes first; after the other two it would turn their "&lt;" into "&amp;lt;".
  html.replace(u'&', QLatin1String("&amp;"));
  html.replace(u'<', QLatin1String("&lt;"));
  html.replace(u'>', QLatin1String("&gt;"));
  const QString bullet = QStringLiteral("   \u2022 ");
  // Applied from top to bottom. The list forms that include line breaks come before the bare
  // "[list]", so that a tag on its own line leaves one break instead of several. They expect CRLF,
  // which is how ExtractContent ends its lines.
  const std::array<std::pair<QString, QString>, 16> tags{{
      {QStringLiteral("[BR]"), QStringLiteral("\r\n")},
      {QStringLiteral("\r\n[list]\r\n"), QStringLiteral("\r\n")},
      {QStringLiteral("[list]\r\n"), QStringLiteral("\r\n")},
      {QStringLiteral("[list]"), QStringLiteral("\r\n")},
      {QStringLiteral("\r\n[/list]\r\n"), QStringLiteral("\r\n")},
      {QStringLiteral("[/list]"), QString()},
      {QStringLiteral("[*]"), bullet},
      {QStringLiteral("[LI]"), bullet},
      {QStringLiteral("[/LI]"), QString()},
      {QStringLiteral("FEATURE:"), QStringLiteral("\u2714")},
      {QStringLiteral("MISC:"), QStringLiteral("\u2795")},
      {QStringLiteral("BUGFIX:"), QString::fromUcs4(U"\U0001F41E")},
      {QStringLiteral("[B]"), QStringLiteral("<b>")},
      {QStringLiteral("[/B]"), QStringLiteral("</b>")},
      {QStringLiteral("[I]"), QStringLiteral("<i>")},
      {QStringLiteral("[/I]"), QStringLiteral("</i>")},
  }};
  for (const auto& [find, with] : tags)
    html.replace(find, with, find == QLatin1String("[*]") ? Qt::CaseSensitive : Qt::CaseInsensitive);
  // The entities as the escaping above left them.
  const std::array<std::pair<const char*, QString>, 7> entities{{{"&amp;Auml;", QStringLiteral("\u00C4")},
                                                                  {"&amp;auml;", QStringLiteral("\u00E4")},
                                                                  {"&amp;Ouml;", QStringLiteral("\u00D6")},
                                                                  {"&amp;ouml;", QStringLiteral("\u00F6")},
                                                                  {"&amp;Uuml;", QStringLiteral("\u00DC")},
                                                                  {"&amp;uuml;", QStringLiteral("\u00FC")},
                                                                  {"&amp;szlig;", QStringLiteral("\u00DF")}}};
  // The notes' own "&Auml;" has become "&amp;Auml;" by now. Case must count, as it alone tells Ä
  // from ä.
  for (const auto& [find, with] : entities)
    html.replace(QLatin1String(find), with, Qt::CaseSensitive);
  // Must come last, since the tags replaced above are bracketed too and would vanish before they
  // were converted.
  return StripTags(html);
}
