#pragma once
// The localisation contract: texts are written in English and translated when shown;
// a text the language file lacks stays English.

#include <QString>

#include <cstdint>

class ILocalization {
public:
  virtual ~ILocalization();

  // Chooses the language file and loads it; a damaged or missing file leaves English.
  virtual void Initialize() = 0;
  // The loaded file's locale identifier, -1 when none was loaded.
  virtual int32_t LanguageCode() const = 0;
  // The full path chosen by Initialize, whether or not it could be read.
  virtual QString LanguageFile() const = 0;
  // Looks the input up in `source`, then in the global context (0).
  virtual QString Translate(const QString& input, uint32_t source) const = 0;
  virtual QString TranslateText(const QString& input) const = 0;
  // Only names marked "!name!" are translated, in the presets' context first; the marks go.
  virtual QString TranslatePreset(const QString& input) const = 0;
};
