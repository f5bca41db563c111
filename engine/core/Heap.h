#pragma once
// How the process's heap gives memory back to the system. Pictures, sounds and scenes live as
// long as a scene, so what a scene loaded is freed at once when the next scene is in: these
// make sure the system gets it back instead of the heap keeping it for later.
namespace engine {

// Set once at start (by the program, and by the benches that measure its memory as it runs):
// large blocks are served from their own mappings, which go back to the system when freed
// (the heap otherwise raises the size it maps per block as big blocks are freed).
void KeepLargeBlocksOutOfTheHeap();
// Hands the heap's free pages back to the system (after a scene load has let go of the last
// scene's objects and assets).
void ReturnFreeHeapToTheSystem();

}  // namespace engine
