/*
 * Scales the average visit's share of food by visit length: at a mean of 10 minutes, 5 minutes
 * take half a share.
 */
#include "game/food/FoodShare.h"

#include "game/data/CloudSettings.h"

namespace pawvilla {

float visitFoodShare(float visitMinutes, const DateTime& at) {
    const float perVisit = 100.0f / float(CloudSettings::getSessionCatsSemiNumber());
    const float mean = CloudSettings::getCatVisitDuration(at);
    // Without a positive mean there is nothing to divide by, so the visit counts as average.
    if (mean <= 0) return perVisit;
    return perVisit / mean * visitMinutes;
}

}  // namespace pawvilla
