# A hand drum, struck once.
level -4
0      0  conga 0.1 C ; speed 1.5 fade t 0 0.25 0.15
0     -5  synth 0.16 sine 420/330 ; fade p 0.002 0.16 0.15
