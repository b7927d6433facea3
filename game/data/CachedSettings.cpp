/*
 * Fills one CachedSettings by calling a CloudSettings getter for each field;
 * CloudSettings::cacheSettings drops the held snapshot before it calls read().
 */
#include "game/data/CachedSettings.h"

#include "game/data/CloudSettings.h"

namespace pawvilla {

CachedSettings CachedSettings::read() {
    // A getter that meets unreadable text throws SettingParseError, so the caller gets a fully
    // filled snapshot or none.
    CachedSettings s;
    s.goodsPriceCoefficient = CloudSettings::getGoodsPriceCoefficient();
    s.sociabilityEffect = CloudSettings::getSociabilityEffect();
    s.visitThreshold = CloudSettings::getVisitThreshold();
    s.goodsLikeCoefficient = CloudSettings::getGoodsLikeCoefficient();
    s.foodEffect = CloudSettings::getFoodEffectCoefficient();
    s.visitLimitation = CloudSettings::getVisitLimitation();
    s.maxVisitors = CloudSettings::getMaxVisitors();
    s.uniqueCatsPerDay = CloudSettings::getMaxUniqueCatsPerDay();
    s.uniqueCatsDelay = CloudSettings::getUniqueCatsDelayHours();
    s.uniqueCatsInterval = CloudSettings::getUniqueCatsIntervalMin();
    return s;
}

}  // namespace pawvilla
