#pragma once
// Turns the bracket markup of release notes into the light HTML the update window shows: line
// breaks, lists as bullets, bold and italic, the markers of features, changes and fixes as
// symbols; every other tag goes and leaves its text. The notes come from the network, so the
// text is escaped before any tag of ours is made: what the service sends as "<" is shown as "<".

#include <QString>

// Notes longer than this are cut before they are converted.
constexpr qsizetype MaximumChangelogLength = 256 * 1024;

QString ExportAsSimpleText(const QString& text);
// Every character outside square brackets; nested brackets count, an unmatched "[" hides the rest.
QString StripTags(const QString& text);
