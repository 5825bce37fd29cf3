# Sunrise: a long shimmer in the lullaby's key, over before the ending cuts it off at 4.4 seconds.
0     -1  harp 0.07 _EFG_Bc_efg_bc'_e'8
0.6    0  celesta 0.14 _bg_ef _bgc'_b gf_eg _b4 ; fade t 0.2 3.5 1.6
0.2   -9  strings 0.3 [_e_bf']8 ; fade t 1.2 3.4 1.6
