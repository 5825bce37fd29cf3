#pragma once

#include <SDL.h>

#include <functional>
#include <vector>

namespace tolvane {

/// The triangles that a piece of drawing hands to SDL, kept to be drawn again without the game.
class Geometry {
 public:
  struct Call {
    SDL_Renderer* renderer;
    SDL_Texture* texture;
    SDL_Rect clip;
    std::vector<SDL_Vertex> vertices;
  };

  explicit Geometry(const std::function<void()>& draw);

  /// The bare loop: clears, and makes the same calls. The textures must still be there.
  void replay() const;
  double quads() const;

 private:
  std::vector<Call> calls_;
};

}  // namespace tolvane
