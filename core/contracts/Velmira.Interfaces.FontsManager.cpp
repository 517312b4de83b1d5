/*
 * Gives IFontsManager's virtual destructor its single out-of-line body, which implementing classes
 * must link against.
 */
#include "core/contracts/Velmira.Interfaces.FontsManager.h"

IFontsManager::~IFontsManager() = default;
