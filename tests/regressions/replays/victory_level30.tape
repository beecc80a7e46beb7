taltrix-replay 1
arg --start-game
arg --level
arg 30
arg --autoplay
arg --no-die
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k
c 60 2 67
c 0 2 104
c 0 2 97
c 0 2 109
c 0 2 112
c 0 2 105
c 0 2 111
c 0 2 110
c 36 2 13
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k 28
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k 57
k 57
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
k
c 0 4 0
