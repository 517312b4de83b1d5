#pragma once
// What brush imports share: the existing category a name of an imported category stands for,
// the result line of one imported variant, and the version written into imported variant files.

#include "core/contracts/Velmira.Interfaces.BrushLibrary.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"

#include <QString>

class TContainer;

// The untranslated name of the first category whose translated name equals name without
// regard to case; name itself when none does.
QString ImportedCategoryName(IBrushLibrary& library, const ILocalization* localization, const QString& name);

// The translated "\"%s\" in category \"%s\"" with the variant's and the category's names as
// the palettes show them.
QString ImportedBrushLine(const ILocalization* localization, const QString& variant, const QString& category);

// The program's "major.minor" for the variant files an import writes; empty without product
// information.
QString ImportShortVersion(TContainer& container);
