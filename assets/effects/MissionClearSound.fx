# The mission is met: a run up to a bright chord.
0      0  marimba 0.07 Gce gec f2 a2 b2 [ec']6
0.42  -2  accordion 0.07 [FA]2 [Ac]2 [Bd]2 [ceg]8
0.84  -6  glock 0.05 cegc'4 ; fade t 0 1 0.6
0.84  -9  tambourine 0.06 CCCC
