# A bread springs out of the oven: a dip, then a wobbling rise.
0     -3  synth 0.06 sine 480/270 ; fade h 0.004 0.06 0.02
0.05   0  synth 0.26 triangle 280/760 ; lowpass 1800 tremolo 24 55 fade h 0.01 0.26 0.17
0.05  -9  pizzicato 0.1 G ; fade t 0 0.25 0.2
