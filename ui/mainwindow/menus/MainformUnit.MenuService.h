#pragma once
// The texts of shortcut values as menus show them, with their key names ("Ctrl+", "Del",
// "Space" and so on) translated into the user's language. The service is installed once, before
// any window exists; it is also a translator of Qt's own shortcut texts, so that the keys the
// menus draw beside their items read the same.

#include "core/contracts/Velmira.Interfaces.KeyboardShortcuts.h"

#include <QString>
#include <QTranslator>

#include <array>
#include <functional>
#include <memory>

class ILocalization;

// The untranslated text of a shortcut value: the modifiers "Shift+", "Ctrl+", "Alt+", "Cmd+" in
// that order, then the key's name; empty for 0 or a key without a name.
QString PlatformShortCutToText(TShortCut shortcut);
// The name of a virtual key code, as PlatformShortCutToText writes it.
QString PlatformKeyName(uint16_t key);
// The value of an untranslated text as PlatformShortCutToText writes it, the modifiers in any
// order; 0 for a text that names no key.
TShortCut PlatformTextToShortCut(const QString& text);

class TMenuService : public QTranslator {
  Q_OBJECT

public:
  // The key names, in the order they are searched.
  static const std::array<const char*, 42> KeyNames;

  // localization answers the localisation service when the first text is translated; by
  // default the program's container.
  using TLocalizationSource = std::function<std::shared_ptr<ILocalization>()>;
  explicit TMenuService(TLocalizationSource localization = {});

  // The platform's text with every key name of the table translated.
  QString ShortCutToText(TShortCut shortcut);
  // Every key name of the table that occurs in text, translated.
  QString TranslateKeyNames(const QString& text);

  bool isEmpty() const override { return false; }
  // Qt's shortcut texts ("QShortcut" context) by the same table; no answer elsewhere.
  QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
                    int n = -1) const override;

private:
  ILocalization* Localization() const;

  TLocalizationSource FLocalizationSource;
  mutable std::shared_ptr<ILocalization> FLocalization;
};

// The process's one menu service while the scope lives: installed as a translator of the
// application, asked before the translators installed earlier.
class TMenuServiceScope {
public:
  explicit TMenuServiceScope(TMenuService::TLocalizationSource localization = {});
  ~TMenuServiceScope();
  TMenuServiceScope(const TMenuServiceScope&) = delete;
  TMenuServiceScope& operator=(const TMenuServiceScope&) = delete;

private:
  TMenuService FService;
};

// The installed service, or null outside a TMenuServiceScope.
TMenuService* CurrentMenuService();
