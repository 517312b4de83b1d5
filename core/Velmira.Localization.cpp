#include "core/Velmira.Localization.h"

#include <utility>

TLocalization::TLocalization() = default;

TLocalization::TLocalization(TTranslateHook hook) : FHook(std::move(hook)) {}

QString TLocalization::TranslateText(const QString& input) const { return FHook ? FHook(input) : input; }

void TLocalization::SetTranslateHook(TTranslateHook hook) { FHook = std::move(hook); }
