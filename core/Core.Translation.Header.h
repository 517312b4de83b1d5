#pragma once
// The description at the head of a language file (".lng"): the language's name, its author,
// a comment, the creation date, a version and whether the file is official. Reading it needs
// only the first TTranslation::DescriptionSize bytes of the file.

#include <QByteArray>
#include <QDate>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>

struct TLanguageFileHeader {
  QString Author;
  QString Language;
  QString Comment;
  // Null when the file holds no possible date (31 February, month 0).
  QDate Created;
  std::array<uint16_t, 4> Version{};
  bool Official = false;

  // "%d.%d.%d.%d" of the four numbers in file order.
  QString VersionText() const;
};

// The description of a file's first bytes; none when they are fewer than the description or
// do not start with the language files' magic. Longer input is fine: the rest is not read.
std::optional<TLanguageFileHeader> ReadLanguageFileHeader(const QByteArray& bytes);

// The description's record (offsets 12 to 934) written into file, which must be at least
// TTranslation::DescriptionSize bytes long. Texts are cut to their field, leaving room for a
// closing NUL when shorter; a null date writes zeros.
void WriteLanguageFileHeader(QByteArray& file, const TLanguageFileHeader& header);
