# A shutter rattles up and meets its stop.
0     -2  synth 0.5 pinknoise ; bandpass 1500 1.4q tremolo 26 100 fade t 0.04 0.5 0.1
0     -5  castanets 0.04 CCCCCCCCCCCC ; lowpass 3000 fade t 0.15
0.5    0  lowblock 0.1 C ; speed 0.75
