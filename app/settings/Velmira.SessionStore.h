#pragma once
// The session store: "Session.xml", one element per section of name/value pairs, read
// once at start and written anew at the end.

#include "core/Core.Format.h"
#include "core/Core.XMLParser.h"
#include "core/contracts/Velmira.Interfaces.SessionStore.h"

#include <memory>

// The header and root of "Session.xml"; the header names the program's major.minor.
class TSessionXMLParser : public TCustomXMLParser {
public:
  TSessionXMLParser(const QString& fileName, bool parseFile);
};

// Each store object holds its own document; one lock shared by all of them serialises
// creating, saving and the section calls.
class TSessionStore : public ISessionStore {
public:
  TSessionStore();
  ~TSessionStore() override;

  bool CreateEmpty(const QString& fileName) override;
  bool LoadFrom(const QString& fileName) override;
  bool SaveTo(const QString& fileName) override;
  bool WriteSection(TSessionSection section, const TSessionValues& values) override;
  // A pair named twice keeps its first value, with a warning, so that the rest of the
  // section is not lost.
  std::optional<TSessionValues> ReadSection(TSessionSection section) override;
  void Unload() override;
  bool Loaded() const override;

private:
  std::unique_ptr<TSessionXMLParser> FData;

  bool CreateData(const QString& fileName, bool parseFile, TFormatFor<QString> failure);
};

void RegisterSessionStoreTypes();
