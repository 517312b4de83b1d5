#pragma once
// The release notes of an update hold every language, each in sections that start with a line
// "--content:<code>"; the update window shows the user's.

#include <QString>

#include <cstdint>

// "de" for the German locales (1031, 2055, 3079, 4103, 5127), "en" for any other.
QString GetLanguageCode(int32_t lcid);
// The lines of the language's sections, sections apart joined by one empty line.
QString ExtractContent(const QString& text, const QString& languageCode);
QString GetLocalizedChangelog(const QString& text, int32_t lcid);
// The user's language, falling back on English; empty when neither has notes.
QString ReleaseNotesFor(const QString& changelog, int32_t lcid);
