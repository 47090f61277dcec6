#pragma once
// The entity core's view of the game run (IQorGameRun): the system manager of the
// run constructed last (QorGame.instance) and the driver's game name.
#include <string>

#include "ecs/game_services.h"

namespace qor {

class QorCurrentGameRun final : public IQorGameRun {
public:
    QorSystemManager* gameSystemManager() override;
    // The driver's name; without a driver, the current run's; else empty.
    std::string gameName() override;
};

}  // namespace qor
