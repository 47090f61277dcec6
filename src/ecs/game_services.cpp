/*
 * Holds the process's one services object; Reset overwrites it in place, so references survive.
 */
#include "ecs/game_services.h"

namespace qor {

QorGameServices& QorGameServices::instance() {
    static QorGameServices services;
    return services;
}

void QorGameServices::Reset() { instance() = QorGameServices{}; }

}  // namespace qor
