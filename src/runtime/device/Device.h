#pragma once

namespace tolvane {

class Audio;
class Clock;
class Files;
class Online;
class System;
class Typefaces;

/// The machine, as far as the game may know it. All of it outlives the stage.
struct Device {
  const Clock& clock;
  System& system;
  const Typefaces& typefaces;
  Audio& audio;
  Online& online;
  Files& files;
};

}  // namespace tolvane
