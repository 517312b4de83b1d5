#pragma once
// The events items of the event lists, called once at start in the program's layer order.

// The preset items, so that event files carry them under their keys and read them back.
void RegisterEventsTypes();
