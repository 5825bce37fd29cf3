/*
 * Turns requests by name into calls on the MySound objects held in two maps. requested gives null
 * for an unknown name or while suspended, so playSE, stopSE and playBGM then change nothing.
 * nowBGM and cacheSEArray point straight into the maps, which works because a std::map never moves
 * its elements.
 */
#include "shell/sound/MySoundManager.h"

#include <algorithm>

namespace tolvane {

void MySoundManager::playSE(std::string_view name) {
  MySound* effect = requested(mySoundSEArr, name);
  if (!effect) return;
  effect->_play();
  // Taking the effect out first keeps a replay from counting twice: with five cached, replaying
  // one of them leaves four and cuts nothing off, while a sixth effect stops the one with the
  // earliest start.
  std::erase(cacheSEArray, effect);
  if (cacheSEArray.size() == cacheSEMax) {
    const auto oldest = std::ranges::min_element(cacheSEArray, {}, &MySound::lastPlayTime);
    (*oldest)->_stop();
    cacheSEArray.erase(oldest);
  }
  cacheSEArray.push_back(effect);
}

void MySoundManager::stopSE(std::string_view name) {
  if (MySound* effect = requested(mySoundSEArr, name)) {
    effect->_stop();
    std::erase(cacheSEArray, effect);
  }
}

void MySoundManager::stopSEAll() {
  for (const auto& [name, effect] : mySoundSEArr) stopSE(name);
}

void MySoundManager::chudanSEAll() {
  for (auto& [name, effect] : mySoundSEArr) effect._chudan();
  cacheSEArray.clear();
}

void MySoundManager::rePlaySEAll() {
  if (suspended_) return;
  for (auto& [name, effect] : mySoundSEArr) effect._rePlay();
}

void MySoundManager::playBGM(std::string_view name) {
  MySound* piece = requested(mySoundBGMArr, name);
  if (!piece || piece == nowBGM) return;
  // Reached only when another piece was found, so an unknown name leaves the current music
  // playing.
  stopBGM();
  nowBGM = piece;
  nowBGM->_play();
}

void MySoundManager::stopBGM() {
  if (suspended_ || !nowBGM) return;
  nowBGM->_stop();
  nowBGM = nullptr;
}

void MySoundManager::chudanBGM() {
  if (nowBGM) nowBGM->_chudan();
}

void MySoundManager::rePlayBGM() {
  if (!suspended_ && nowBGM) nowBGM->_rePlay();
}

void MySoundManager::add(Registry& registry, SoundEntry entry) {
  constexpr double loudest = 2.5;
  entry.volume = std::min(entry.volume, loudest);
  if (!entry.name.empty()) registry.try_emplace(entry.name, device_, entry);
}

MySound* MySoundManager::requested(Registry& registry, std::string_view name) const {
  const auto found = registry.find(name);
  return suspended_ || found == registry.end() ? nullptr : &found->second;
}

void MySoundManager::setMuted(Registry& registry, bool muted) const {
  if (suspended_) return;
  for (auto& [name, sound] : registry) sound.setMuted(muted);
}

}  // namespace tolvane
