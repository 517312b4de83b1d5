/*
 * Pairs Show in the constructor with Hide in the destructor; the display is only referenced and
 * must outlive the object.
 */
#include "tools/Velmira.Tools.Base.Progress.h"

TToolProgress::TToolProgress(IProgress& progress, const ILocalization& localization, int32_t steps)
    : FProgress(progress) {
  FProgress.Show(localization.TranslateText(QStringLiteral("Processing command")), steps);
}

TToolProgress::~TToolProgress() { FProgress.Hide(); }
