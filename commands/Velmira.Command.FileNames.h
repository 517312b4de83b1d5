#pragma once
// What the document file commands share about file names: the characters a name may not
// hold, the default name of a new document, which paths they may read and write, the case
// of an extension and whether two names reach the same file.

#include <QString>

class ILocalization;
class IPreferences;

// Every character a file name may not hold (controls, quote, * / : < > ? \ |) as "_".
QString FileNameSafe(QString text);
// "Untitled %d", translated, with the next untitled document's number.
QString UntitledName(const ILocalization& localization);
// The text made safe for a file name; an empty one gives the untitled name.
QString DocumentNameOrUntitled(const QString& text, const ILocalization& localization);

// Whether the path names a regular file, links followed. Folders, pipes and devices never
// hold a document and reading or writing them could block or never end.
bool IsRegularFile(const QString& fileName);
// Whether nothing, or a regular file, is at the path (links followed): what a save may replace.
bool IsSaveTarget(const QString& fileName);

// The name with its extension in lower case (lowerCase) or upper case, by the user's locale;
// the rest of the name and a name without an extension stay as they are.
QString WithExtensionCase(const QString& fileName, bool lowerCase);
// The same by the preference LowerCaseFileExtension (lower case when it is not set).
QString WithPreferredExtensionCase(const IPreferences& preferences, const QString& fileName);

// Whether two names reach one file: their canonical paths (links resolved) compared exactly,
// since letter case tells files apart here; a name without a file compares by its clean
// absolute path.
bool IsSameFile(const QString& a, const QString& b);
