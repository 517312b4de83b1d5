#pragma once
// What a painting stroke does to the user interface while it runs on another thread: menus,
// palettes and document switching are blocked and the marching ants stop; afterwards what the
// stroke changed is published, for the palettes to show, and they come back. Each call runs on
// the main thread and the calling thread waits for it.

#include "core/contracts/Velmira.Interfaces.Documents.h"
#include "core/contracts/Velmira.Interfaces.UserInteraction.h"
#include "document/Core.DocumentData.ChangesScope.h"

#include <memory>

inline constexpr TInteractions PaintingToolBlockedInteractions{TInteraction::MainMenu, TInteraction::Palettes,
                                                               TInteraction::DocumentSwitching};

// The marching ants of document (when one is given) stop and the interactions are blocked.
void PaintingToolBlockInterface(const std::shared_ptr<IDocument>& document, IUserInteraction& userInteraction);
void PaintingToolUnblockInterface(const std::shared_ptr<IDocument>& document, IUserInteraction& userInteraction);
// Publishes what the stroke changed and ends its collection; nothing without one.
void PaintingToolPublishStroke(std::unique_ptr<TDocumentChangesScope>& changes);
