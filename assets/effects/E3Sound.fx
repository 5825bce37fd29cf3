# The van's door: the latch, then the slam.
0     -9  rim 0.1 C ; speed 1.2
0.05   0  kick 0.1 C ; speed 1.3
0.05  -2  synth 0.2 pinknoise ; bandpass 420 1.5q fade p 0.001 0.2 0.19
0.06 -12  cowbell 0.1 C ; speed 0.5 fade t 0 0.25 0.2
