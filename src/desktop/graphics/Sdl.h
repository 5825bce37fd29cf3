/*
 * Gives SDL's C objects owners that free them, and turns SDL's failures into exceptions. An
 * `SdlVideo` has to outlive the handles, since shutting the video down destroys the windows that
 * are left.
 */
#pragma once

#include <memory>
#include <string_view>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace tolvane {

struct SdlDelete {
  void operator()(SDL_Renderer* renderer) const;
  void operator()(SDL_Surface* surface) const;
  void operator()(SDL_Texture* texture) const;
  void operator()(SDL_Window* window) const;
};

template <class T>
using SdlHandle = std::unique_ptr<T, SdlDelete>;

/// Throws `problem` together with SDL's own account of it.
[[noreturn]] void failInSdl(std::string_view problem);

// For what an SDL call has just returned: null throws, so a handle from here is never empty.
template <class T>
SdlHandle<T> own(T* made, std::string_view problem) {
  if (!made) failInSdl(problem);
  return SdlHandle<T>(made);
}

/// Keeps SDL's video running.
class SdlVideo {
 public:
  enum class Output { Display, Offscreen };

  explicit SdlVideo(Output output);
  SdlVideo(const SdlVideo&) = delete;
  SdlVideo& operator=(const SdlVideo&) = delete;
  ~SdlVideo();
};

}  // namespace tolvane
