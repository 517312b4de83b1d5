/*
 * Keeps one session document in memory between a create or load call and Unload, and moves
 * name/value sections in and out of it. CreateEmpty and LoadFrom both go through CreateData, which
 * fills FData; until that succeeds, saving and the section calls fail at once. Exceptions derived
 * from std::exception are logged and turned into false or an empty optional, so callers must check
 * the result.
 */
#include "app/settings/Velmira.SessionStore.h"

#include "app/environment/Velmira.BuildInformation.h"
#include "core/Core.Logging.h"
#include "core/Core.TypesRegistry.h"

#include <QFileInfo>

#include <mutex>

namespace {
// The mutex is not recursive, so a function holding it must not call another one that takes it.
std::mutex& StoreLock() {
  static std::mutex lock;
  return lock;
}
}  // namespace

TSessionXMLParser::TSessionXMLParser(const QString& fileName, bool parseFile)
    : TCustomXMLParser(TXMLDefinition{QStringLiteral("<!-- Velmira %1.%2 Session -->")
                                          .arg(GetVersionMajor())
                                          .arg(GetVersionMinor()),
                                      QStringLiteral("Velmira-Session")},
                       fileName, parseFile) {}

TSessionStore::TSessionStore() = default;
TSessionStore::~TSessionStore() = default;

// A document already held is never replaced: a second create or load returns false until Unload is
// called. If the parser's constructor throws, FData stays null and a later attempt is possible.
bool TSessionStore::CreateData(const QString& fileName, bool parseFile, TFormatFor<QString> failure) {
  if (FData)
    return false;
  try {
    std::lock_guard guard(StoreLock());
    // A missing file is not a failure: parsing is switched off and the store starts with an
    // unparsed document, as CreateEmpty does.
    FData = std::make_unique<TSessionXMLParser>(fileName, parseFile && QFileInfo::exists(fileName));
    return true;
  } catch (const std::exception& e) {
    TLog<TSessionStore>::Error(e, Format(failure, fileName));
    return false;
  }
}

bool TSessionStore::CreateEmpty(const QString& fileName) {
  return CreateData(fileName, false, "Failed to create empty %s");
}

bool TSessionStore::LoadFrom(const QString& fileName) { return CreateData(fileName, true, "Failed to load from %s"); }

bool TSessionStore::SaveTo(const QString& fileName) {
  if (!FData)
    return false;
  try {
    std::lock_guard guard(StoreLock());
    FData->UpdateFile();
    return true;
  } catch (const std::exception& e) {
    TLog<TSessionStore>::Error(e, Format("Failed to save to %s", fileName));
    return false;
  }
}

bool TSessionStore::WriteSection(TSessionSection section, const TSessionValues& values) {
  if (!FData)
    return false;
  const QString element = SessionSectionName(section);
  try {
    std::lock_guard guard(StoreLock());
    // Pairs go into the document one at a time, so an exception midway leaves the earlier ones
    // written although the result is false.
    for (const auto& [name, value] : values)
      FData->WriteString(element, name, value);
    return true;
  } catch (const std::exception& e) {
    TLog<TSessionStore>::Error(e, Format("Failed to write section %s", element));
    return false;
  }
}

std::optional<TSessionValues> TSessionStore::ReadSection(TSessionSection section) {
  if (!FData)
    return std::nullopt;
  const QString element = SessionSectionName(section);
  try {
    std::lock_guard guard(StoreLock());
    TSessionValues values;
    // A section that is absent gives an empty map, while nullopt means no document or a failed
    // read. The second member of emplace's result is false for a name already present: Left=10
    // followed by Left=20 keeps 10 and logs the warning.
    if (const TXMLEntry* entry = FData->GetEntry(element))
      for (const TXMLItem& item : entry->Items())
        if (!values.emplace(item.Name(), item.Value()).second)
          TLog<TSessionStore>::Warning("Section %s names the pair %s more than once; the first is kept", element,
                                       item.Name());
    return values;
  } catch (const std::exception& e) {
    TLog<TSessionStore>::Error(e, Format("Failed to read section %s", element));
    return std::nullopt;
  }
}

void TSessionStore::Unload() { FData.reset(); }
bool TSessionStore::Loaded() const { return FData != nullptr; }

void RegisterSessionStoreTypes() { TTypesRegistry::Add<ISessionStore, TSessionStore>(); }
