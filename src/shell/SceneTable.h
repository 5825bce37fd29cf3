#pragma once

#include <functional>
#include <map>
#include <memory>
#include <utility>

namespace tolvane {

class Main;
class Scene;

/// The battles follow `FirstField` in the order of their stages; see `fieldOf`.
enum class SceneId { Title, Opening, Ending, Increase, StageSelect, FirstField };

constexpr SceneId fieldOf(int stageIndex) {
  return static_cast<SceneId>(static_cast<int>(SceneId::FirstField) + stageIndex);
}

/// How each scene is built, so that the shell need not know their classes.
class SceneTable {
 public:
  using Factory = std::function<std::shared_ptr<Scene>(Main&)>;

  template <class T>
  void bind(SceneId id) {
    bind(id, [](Main& main) { return std::make_shared<T>(main); });
  }
  void bind(SceneId id, Factory factory) { factories_[id] = std::move(factory); }

  std::shared_ptr<Scene> make(SceneId id, Main& main) const;

 private:
  std::map<SceneId, Factory> factories_;
};

}  // namespace tolvane
