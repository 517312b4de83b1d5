/*
 * Defines the interface's virtual destructor out of line, in this one translation unit.
 */
#include "app/clipboard/Velmira.Clipboard.System.h"

ISystemClipboard::~ISystemClipboard() = default;
