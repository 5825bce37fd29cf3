# The van coughs, toots and putters away.
0     -4  synth 0.45 sawtooth 62:78 ; tremolo 9 100 highpass 180 lowpass 1100 fade h 0.02 0.45 0.08
0.4    0  synth 1.7 sawtooth 66/175 ; tremolo 19 70 highpass 180 lowpass 1400 fade t 0.06 1.7 1.1
0.4  -10  synth 1.5 pinknoise ; bandpass 500 1q tremolo 19 90 fade t 0.06 1.5 1.1
0.55  -3  mutedtrumpet 0.07 [FA]z [FA]3
