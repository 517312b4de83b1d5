/*
 * Defines the contract's virtual destructor out of line, in one place.
 */
#include "app/environment/Velmira.Interfaces.Gestures.h"

IGestures::~IGestures() = default;
