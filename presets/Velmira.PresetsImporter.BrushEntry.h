#pragma once
// What brush imports share: the existing category a name of an imported category stands for,
// and the result line of one imported variant.

#include "core/contracts/Velmira.Interfaces.BrushLibrary.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"

#include <QString>

// The untranslated name of the first category whose translated name equals name without
// regard to case; name itself when none does.
QString ImportedCategoryName(IBrushLibrary& library, const ILocalization* localization, const QString& name);

// The translated "\"%s\" in category \"%s\"" with the variant's and the category's names as
// the palettes show them.
QString ImportedBrushLine(const ILocalization* localization, const QString& variant, const QString& category);
