#pragma once
// Translation of a window's widget tree by widget kind: each text is looked up in one
// context (the window's or frame's name) and then in the global one.

#include "core/contracts/Velmira.Interfaces.Localization.h"

#include <cstdint>
#include <memory>

class QWidget;

class TFormTranslator {
public:
  TFormTranslator(std::shared_ptr<ILocalization> localization, uint32_t source);
  // The text unchanged when the language file lacks it.
  QString Translate(const QString& text) const;
  uint32_t Source() const { return FSource; }

private:
  std::shared_ptr<ILocalization> FLocalization;
  uint32_t FSource;
};

// Translates the widget by the first kind that matches, then its children, depth first, in
// child order: a window or dock widget its title; a menu its title and every action that is
// no separator (text and tool tip, submenus included); a label, button or group box its
// text and tool tip; a combo box its tool tip and items, with its signals held meanwhile.
void TranslateControlTree(QWidget* control, const TFormTranslator& translator);
