/*
 * Runs one sound's playback: every start goes through playFrom, and the completion callback counts
 * finished plays until the entry's loops are used up.
 */
#include "shell/sound/MySound.h"

#include "runtime/device/Clock.h"

namespace tolvane {

void MySound::_stop() {
  soundChannel.reset();
  chudan_position.reset();
  loop_cnt = 0;
}

void MySound::_chudan() {
  if (!soundChannel) return;
  // Read before _stop, which drops the channel, and stored after it, since _stop clears
  // chudan_position too.
  const auto position = soundChannel->position();
  _stop();
  chudan_position = position;
}

void MySound::_rePlay() {
  if (chudan_position) playFrom(*chudan_position);
}

void MySound::setMuted(bool muted) {
  offFlg = muted;
  if (soundChannel) soundChannel->setVolume(volume());
}

void MySound::playFrom(std::chrono::milliseconds offset) {
  soundChannel.reset();
  chudan_position.reset();
  soundChannel =
      device_.audio.play(entry_.symbol, offset, volume(), [this] { onPlaybackComplete(); });
  lastPlayTime_ = device_.clock.running();
}

void MySound::onPlaybackComplete() {
  ++loop_cnt;
  if (loop_cnt < entry_.loops) {
    _play();
  } else {
    _stop();
  }
}

}  // namespace tolvane
