#include "game/c/C.h"

#include "game/a/A.h"
