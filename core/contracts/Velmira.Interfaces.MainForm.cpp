/*
 * Defines the destructors of both interfaces, which the header only declares; implementations of
 * either need this unit linked.
 */
#include "core/contracts/Velmira.Interfaces.MainForm.h"

IMainForm::~IMainForm() = default;
IScreen::~IScreen() = default;
