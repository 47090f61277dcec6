#pragma once
// The services a game run needs, for tests that run games below the composition
// root: each is installed for the life of the object and any may be replaced with
// a Scope of the test's own.
#include "ecs/system_table.h"
#include "runtime/loop/qor_current_game_run.h"

namespace qor::test {

struct RunServices {
    QorCurrentGameRun run;
    // The build's systems: none unless a test adds some before the run starts.
    QorSystemTable systems;

    QorService<IQorGameRun>::Scope runInstalled{&run};
    QorService<QorSystemTable>::Scope systemsInstalled{&systems};
};

}  // namespace qor::test
