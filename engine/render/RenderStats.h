#pragma once
// What the last drawn frame cost, as both backends count it (tests and benchmarks read it).
namespace engine {

struct RenderStats {
  int commands = 0;        // draw commands submitted
  int batches = 0;         // draw calls after merging neighbours with the same texture and clip (0: null backend)
  int textureUploads = 0;  // textures (re)uploaded because they were new or changed
  int rastersAhead = 0;    // of those, SVG rasters made on the worker threads before the frame was drawn
  int cachedTextures = 0;  // textures the backend keeps
  int redrawnPixels = 0;   // output pixels drawn again: all of them, or a damaged frame's part (0: null backend)
};

}  // namespace engine
