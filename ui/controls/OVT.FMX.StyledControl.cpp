#include "ui/controls/OVT.FMX.StyledControl.h"

IOVTStyledControl::~IOVTStyledControl() = default;
