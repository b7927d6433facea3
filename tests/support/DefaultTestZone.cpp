// Every test executable starts in one known time zone, so results do not depend on the machine
// that runs them. Tests that need another zone use ZoneGuard. PAWVILLA_TEST_TZ picks a different
// starting zone for a whole run (handy for hunting zone-dependent faults).
//
// The symbol is named on the link line of every test executable so that this file is always
// linked in, although nothing calls it.
#include <cstdlib>
#include <ctime>

extern "C" {
extern const int pawvilla_default_test_zone;
const int pawvilla_default_test_zone = [] {
    const char* chosen = std::getenv("PAWVILLA_TEST_TZ");
    setenv("TZ", chosen && *chosen ? chosen : "UTC", 1);
    tzset();
    return 1;
}();
}
