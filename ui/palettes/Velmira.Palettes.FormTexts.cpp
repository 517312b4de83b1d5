#include "ui/palettes/Velmira.Palettes.FormTexts.h"

#include "core/Core.Translation.Hash.h"

QString TPaletteFormTexts::operator()(const QString& text) const {
  return FLocalization ? FLocalization->Translate(text, SuperFastHash(FFormName)) : text;
}
