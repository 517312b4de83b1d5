/*
 * Holds the main window's pointer without owning it; a later set replaces it.
 */
#include "ui/mainwindow/MainformUnit.Instance.h"

namespace {

IMainFormInstance* Current = nullptr;

} // namespace

IMainFormInstance* CurrentMainForm() { return Current; }

void SetCurrentMainForm(IMainFormInstance* instance) { Current = instance; }
