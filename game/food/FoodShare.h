#pragma once
// What one visit eats. A visit of average length takes 100 / "SessionCatsSemiNumber" units from
// its bowl (6.67 with the defaults, so a full bowl of 100 feeds about fifteen such visits),
// scaled by how long this visit is against the average at that moment. The share does not
// depend on the bowl size: a bigger bowl simply lasts longer.
#include "base/DateTime.h"

namespace pawvilla {

// Units of food a visit of `visitMinutes` planned at `at` takes from its bowl.
float visitFoodShare(float visitMinutes, const DateTime& at);

}  // namespace pawvilla
