// Draws one web page for the game: reads its source from the socket on standard input and answers
// there. A page that takes too much time or memory ends this process, and the game goes on.

#include <sys/resource.h>
#include <unistd.h>

#include "Page.h"
#include "desktop/Folders.h"

#ifdef __SANITIZE_ADDRESS__
// The sanitizer is slow and reserves terabytes, so it has to watch the memory itself.
constexpr rlim_t mostCpuSeconds = 10;
constexpr rlim_t mostMemory = RLIM_INFINITY;
extern "C" const char* __asan_default_options() {
  return "hard_rss_limit_mb=800";
}
#else
constexpr rlim_t mostCpuSeconds = 4;
constexpr rlim_t mostMemory = 400 << 20;
#endif

namespace {

void limit(int resource, rlim_t most) {
  const rlimit both{most, most};
  setrlimit(resource, &both);
}

}  // namespace

int main() {
  using namespace tolvane;
  limit(RLIMIT_CORE, 0);
  limit(RLIMIT_CPU, mostCpuSeconds);
  limit(RLIMIT_DATA, mostMemory);
  try {
    send(STDIN_FILENO, renderPage(receiveSource(STDIN_FILENO), Fonts(findAssets())));
    return 0;
  } catch (const std::exception&) {
    return 1;
  }
}
