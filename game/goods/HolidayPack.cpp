/*
 * Turns days without a year into full dates, using the platform clock.
 */
#include "game/goods/HolidayPack.h"

#include "platform/Platform.h"

namespace pawvilla {

Date::Date(const DateTime& from) : mouth(from.month()), day(from.day()) {
    update();
}

Date::Date(int m, int d) : mouth(m), day(d) {
    update();
}

int Date::getYear(const std::optional<DateTime>& startDate) const {
    const DateTime now = platform().clock->now();
    int year = now.year();
    // With a start on 20 December, an end marked nextYear falls in 2025 on 25 December 2024, and
    // still in 2025 on 5 January 2025.
    if (nextYear && (!startDate || startDate->date() <= now.date())) ++year;
    return year;
}

Date& Date::update(const std::optional<DateTime>& startDate) {
    date = DateTime::fromYmd(getYear(startDate), mouth, day);
    return *this;
}

void HolidayPack::update() {
    start.update();
    end.update(start.date);
}

}  // namespace pawvilla
