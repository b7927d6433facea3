#include "game/b/B.h"

#include "game/c/C.h"
