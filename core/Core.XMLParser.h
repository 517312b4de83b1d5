#pragma once
// The settings store: an ordered list of named entries of name/value items, kept in
// memory and saved as a small XML-like file with one element or attribute per line.
// It reads only the layout it writes, line by line; it is not a general XML parser.

#include "core/Core.Stream.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class TXMLItem {
public:
  TXMLItem(const QString& name, const QString& value);

  const QString& Name() const;
  const QString& Value() const;
  void SetValue(const QString& value);

private:
  QString FName;
  QString FValue;
};

class TXMLEntry {
public:
  explicit TXMLEntry(const QString& name);

  const QString& Name() const;
  std::vector<TXMLItem>& Items();
  const std::vector<TXMLItem>& Items() const;

private:
  QString FName;
  std::vector<TXMLItem> FItems;
};

// Splits a stream's text into lines. A byte-order mark selects UTF-8 or UTF-16; without
// one the bytes are decoded in the locale's encoding. Undecodable bytes become
// replacement characters; lines end at CR LF, a lone CR or a lone LF.
class TVMTextFileReader {
public:
  // Settings files are small; a longer text is refused before it is read.
  static constexpr int64_t MaxTextSize = 64 * 1024 * 1024;

  // Loads the text from the stream's position to its end. Raises EStreamError when it is
  // longer than MaxTextSize bytes.
  explicit TVMTextFileReader(TStream& stream);
  // The next line, or the empty text when there is none.
  QString ReadLn();
  // The same line as a view into the reader's text, valid while the reader lives: no copy.
  QStringView ReadLnView();
  // True when no line is left. (Named Eof: EOF is a C library macro.)
  bool Eof() const;
  int32_t LnCount() const;

private:
  // Lines are viewed in the text as they are read, so that many short lines cost no more
  // memory than the text itself.
  QString FText;
  qsizetype FCursor = 0;
  int32_t FCount = 0;
};

// The header line and root element name of one kind of settings file.
struct TXMLDefinition {
  QString Definition;
  QString DefinitionTag;
};

class TCustomXMLParser {
public:
  virtual ~TCustomXMLParser();
  TCustomXMLParser(TCustomXMLParser&&) noexcept;
  TCustomXMLParser& operator=(TCustomXMLParser&&) noexcept;

  void Clear();
  // Parses fileName and adds its entries after the existing ones; a missing file adds
  // nothing. A file that cannot be read raises and leaves the entries as they were.
  void Append(const QString& fileName);

  bool EntryExists(const QString& entry) const;
  int32_t IndexOfEntry(const QString& entry) const;
  int32_t IndexOfItem(const TXMLEntry& entry, const QString& item) const;
  // The first entry of that name, or nullptr; owned by the store.
  TXMLEntry* GetEntry(const QString& name) const;
  int32_t EntryCount() const;
  TXMLEntry& EntryAt(int32_t index) const;

  void WriteString(const QString& entry, const QString& item, const QString& value);
  void WriteInteger(const QString& entry, const QString& item, int32_t value);
  void WriteBool(const QString& entry, const QString& item, bool value);
  QString ReadString(const QString& entry, const QString& item, const QString& defaultValue) const;
  // Decimal or hexadecimal ("$", "0x", "x" prefixes) 64-bit text, its low 32 bits;
  // defaultValue when the text is no number.
  int32_t ReadInteger(const QString& entry, const QString& item, int32_t defaultValue) const;
  // The same conversion of a text already looked up; nothing when it is no number.
  static std::optional<int32_t> TextToInteger(const QString& text);
  // False only for the exact text "0".
  bool ReadBool(const QString& entry, const QString& item, bool defaultValue) const;
  void DeleteEntry(const QString& entry);

  // Saves the store over its file through a temporary file, so that a failed write
  // leaves the old file whole; nothing when the store has no file name. Raises when
  // the file cannot be written.
  void UpdateFile();
  // The file's lines, without line ends.
  QStringList BuildLines() const;
  // The bytes UpdateFile writes: a UTF-8 byte order mark and the lines, each ended by CR LF.
  QByteArray BuildBytes() const;

  const QString& FileName() const;
  const QString& Definition() const;
  const QString& DefinitionTag() const;
  // Off: names compare ignoring case (locale-independent case folding).
  bool StrictMode() const;
  void SetStrictMode(bool strict);

protected:
  // Each kind of settings file derives its parser and names its header and root here.
  explicit TCustomXMLParser(const TXMLDefinition& definition);
  TCustomXMLParser(const TXMLDefinition& definition, const QString& fileName, bool parseFile);
  // A store over a stream can be read and changed, but UpdateFile writes nothing.
  TCustomXMLParser(const TXMLDefinition& definition, TStream& stream, bool parseFile);

private:
  QString FXMLDefinition;
  QString FXMLDefinitionTag;
  QString FXMLFileName;
  std::vector<std::unique_ptr<TXMLEntry>> FXMLEntries;
  bool FStrictMode = false;

  bool SameName(QStringView a, QStringView b) const;
  void Parse(TStream& stream);
  TXMLItem* FindItem(const QString& entry, const QString& item) const;
};
