// The game's effects, each a short mono clip (the logo's jingle is stereo), not yet levelled.
#pragma once

#include "sounds/dsp.h"

Mono ButtonClick();         // a soft wooden click: the pointer entering a button
Mono PaperFlick();          // a page turned: the saves browser, preview and scene chooser
Mono FountainSplash();      // the first fountain placed
Mono FountainGurgle();      // the second
Mono FountainTrickle();     // the third
Mono GravelCrunch();        // a ground piece placed
Mono LeafRustle();          // a tree or shrub placed
Mono BushRustle();          // a sunflower or the softer shrubs placed
Mono FlowerPop();           // a flower placed; may repeat five times a second while painting
Mono GnomeBoing();          // a gnome placed
Mono GrassSwish();          // the grass changed
Mono ShovelDig();           // an object dug out
StereoBuffer LogoJingle();  // the maker's logo building up
