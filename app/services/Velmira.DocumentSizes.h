#pragma once
// The document size presets of the program and the dialogs that size documents: File > New's
// dialog for the document-file commands, and the document and layer size dialogs.

// Registers the presets as the one IDocumentSizePresets, the new-document dialog with the
// document-file command parameters, and the dialogs' remembered values.
void RegisterDocumentSizesTypes();
