# A level up: the tune climbs three steps and stands tall.
0      0  xylophone 0.05 FAc GBd ^Ge^g ; fade t 0 0.7 0.2
0.45  -1  steeldrum 0.1 [A^cea]4 ; fade t 0 0.7 0.4
