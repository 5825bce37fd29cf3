# A brawl in the shop: thumps, knocks and a falling pan.
0      0  tom 0.09 C z2 C z C z2 C z C2 ; fade t 0 1.5 0.4
0.09  -2  lowblock 0.09 C z2 C z2 C z C
0.18  -4  bongo 0.09 C z3 C z2 C
0.54  -8  cowbell 0.09 C z3 C
0.9   -9  cymbal 0.1 C ; speed 1.3 fade t 0 0.7 0.6
