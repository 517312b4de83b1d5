#include "files/Core.Events.Item.h"

TEventsItem::~TEventsItem() = default;
