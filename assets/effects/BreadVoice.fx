# A bread speaks: a bright little chirrup.
level -4
0      0  ocarina 0.05 g e a ; fade t 0 0.24 0.08
0     -8  marimba 0.05 g e a ; fade t 0 0.24 0.08
