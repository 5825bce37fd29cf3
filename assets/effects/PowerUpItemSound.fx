# Strength: a swell that ends in a brassy flex.
0     -7  synth 0.3 sawtooth 160/640 ; lowpass 1800 tremolo 28 50 fade h 0.1 0.3 0.04
0.2    0  trumpet 0.07 [GB][GB][ce]5
0.34  -6  timpani 0.1 C, ; fade t 0 0.5 0.4
