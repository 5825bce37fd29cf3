# A panel is put away: two soft plucks, stepping down.
0      0  guitar 0.075 e A2 ; fade t 0 0.32 0.18
