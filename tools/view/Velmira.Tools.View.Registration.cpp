/*
 * Forwards the start-up registration of the view modules to the tools event helper.
 */
#include "tools/view/Velmira.Tools.View.Registration.h"

#include "tools/view/DocumentFrameUnit.ToolsEventHelper.h"

void RegisterToolsViewTypes() { RegisterToolsEventHelperTypes(); }
