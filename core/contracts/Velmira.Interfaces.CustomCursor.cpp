/*
 * Anchors the cursor interface's virtual destructor in this one translation unit.
 */
#include "core/contracts/Velmira.Interfaces.CustomCursor.h"

ICustomCursor::~ICustomCursor() = default;
