#pragma once
// Line routines that write what a compositing routine writes onto transparent destination
// pixels (every channel 0) without reading the destination: the lowest layer of a composite
// then needs no cleared buffer beneath it, and takes one pass instead of two.

#include "engine/composite/ZTK.Composite.h"

// The routine for the entry, or null where none is made: RGBA8 onto RGBA8 under Blend and the
// separable modes, which all take the source's colour there, with their coverage as alpha,
// and RGB8 onto RGBA8 under Blend, which takes the colour with the master as alpha.
TLineCombineEvent OntoClearLineCombine(TZTKColorFormat source, TZTKColorFormat dest, TZTKBlendMode mode);
