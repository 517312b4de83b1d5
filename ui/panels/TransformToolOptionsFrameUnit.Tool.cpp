/*
 * Keeps the shared lookup through which adapters find their tool.
 */
#include "ui/panels/TransformToolOptionsFrameUnit.Tool.h"

TTransformToolOptionsFrameTool::TTransformToolOptionsFrameTool(std::shared_ptr<TToolLookup> toolsHelper)
    : FToolsHelper(std::move(toolsHelper)) {}
