# The boss's crust cracks, and it reels.
0      0  synth 0.22 whitenoise ; bandpass 1900 0.8q tremolo 47 100 fade p 0.001 0.22 0.2
0     -2  rim 0.035 C C z C
0.03  -1  timpani 0.1 F,2 ; fade t 0 0.55 0.4
0.12  -6  synth 0.4 triangle 520:190 ; tremolo 13 80 fade h 0.02 0.4 0.25
