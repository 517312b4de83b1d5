#pragma once
// What a painting stroke does to the user interface while it runs on another thread: menus,
// palettes and document switching are blocked and the marching ants stop; afterwards they come
// back and the layers, history and navigator palettes show the stroke. Each call runs on the
// main thread and the calling thread waits for it.

#include "core/contracts/Velmira.Interfaces.Documents.h"
#include "core/contracts/Velmira.Interfaces.Frames.h"
#include "core/contracts/Velmira.Interfaces.UserInteraction.h"

#include <memory>

inline constexpr TInteractions PaintingToolBlockedInteractions{TInteraction::MainMenu, TInteraction::Palettes,
                                                               TInteraction::DocumentSwitching};

// The marching ants of document (when one is given) stop and the interactions are blocked.
void PaintingToolBlockInterface(const std::shared_ptr<IDocument>& document, IUserInteraction& userInteraction);
void PaintingToolUnblockInterface(const std::shared_ptr<IDocument>& document, IUserInteraction& userInteraction);
// Layers (selected item and preview), history (all items), navigator (preview).
void PaintingToolUpdatePalettes(IFrames& frames);
