#pragma once
// Translation of user-interface texts. Until a language is loaded, every text is its
// own translation; the language service installs its lookup as the hook.

#include <QString>

#include <functional>

class TLocalization {
public:
  using TTranslateHook = std::function<QString(const QString& input)>;

  TLocalization();
  explicit TLocalization(TTranslateHook hook);

  // The translation of input, or input itself when there is none.
  QString TranslateText(const QString& input) const;
  void SetTranslateHook(TTranslateHook hook);

private:
  TTranslateHook FHook;
};
