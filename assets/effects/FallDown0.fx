# A boss's attack lands: a heavy, padded thump.
0      0  synth 0.35 sine 190/48 ; overdrive 14 fade q 0.003 0.35 0.3
0     -3  tom 0.1 C ; speed 0.85 fade t 0 0.4 0.3
0      0  synth 0.3 pinknoise ; bandpass 700 0.8q fade p 0.002 0.3 0.28
0     -2  lowblock 0.1 C ; speed 0.55 fade t 0 0.25 0.15
