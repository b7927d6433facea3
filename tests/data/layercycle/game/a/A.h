#pragma once
// #include "game/d/D.h" is only a comment and makes no link.
#include "game/b/B.h"
