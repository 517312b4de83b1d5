#pragma once
// The scrambling of the item chunks of event files: a byte-wise transformation keyed by the
// file's key byte. It hides the items from casual reading only; it is no protection.

#include "core/Core.MemoryStream.h"

#include <cstdint>

// Scrambles or unscrambles count bytes in place: the same pass does both.
void ScrambleEventsItem(uint8_t* bytes, int64_t count, uint8_t key);

// Writes size bytes of source, from its position, scrambled with key to dest.
void EncryptEventsItem(TMemoryStream& source, TStream& dest, int64_t size, uint8_t key);
// Reads size scrambled bytes of source and appends them unscrambled to dest; the result is
// what EncryptEventsItem was given. A source with fewer bytes raises EStreamReadError.
void DecryptEventsItem(TStream& source, TMemoryStream& dest, int64_t size, uint8_t key);
