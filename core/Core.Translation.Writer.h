#pragma once
// Writes language files (".lng") in the layout the translation table reads, from a readable
// table that translators edit: one line per text, "context<TAB>English<TAB>translation".

#include "core/Core.Translation.Header.h"
#include "core/base/Core.Exception.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

struct TTranslationRow {
  uint32_t Context = 0;
  QString English;
  QString Translation;
};

// A table line that cannot be read, or a translation too long for the file; the message
// names the line.
class ETranslationTableError : public EVelmiraError {
public:
  using EVelmiraError::EVelmiraError;
};

// The context a table names: the empty name and "@global" are the global context,
// "@presets" the presets' one, any other name a form's or frame's (the hash of its name).
uint32_t TranslationContextOf(const QString& name);

// Reads the table: UTF-8 lines of three fields split by tabs, in which "\t", "\n", "\r" and
// "\\" stand for a tab, a line feed, a carriage return and a backslash. Empty lines and lines
// starting with '#' are skipped. Raises ETranslationTableError for the first bad line. A text
// repeated in one context is kept (the later one wins when read) and named in warnings.
std::vector<TTranslationRow> ParseTranslationTable(const QByteArray& table, QStringList* warnings = nullptr);

// The whole file: the header with the language code, the description and the entry count,
// then the entries, as one zlib stream when compressed. Raises ETranslationTableError for a
// translation longer than 65535 UTF-16 code units.
QByteArray WriteLanguageFile(int32_t code, const std::vector<TTranslationRow>& rows, bool compressed,
                             const TLanguageFileHeader& description = {});
