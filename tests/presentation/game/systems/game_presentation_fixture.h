#pragma once
// The presentation fixture with the game's presentation systems listed ahead of
// the framework's, as the program lists them; the script entity table is
// emptied after each test.
#include "presentation/game/systems/game_presentation_systems.h"
#include "presentation/systems/presentation_fixture.h"
#include "script/qor_lua_entity_db.h"

namespace qor {

class GamePresentationTest : public PresentationTest {
protected:
    void AddSystems(QorSystemTable& table) override {
        AddGamePresentationSystems(table);
        PresentationTest::AddSystems(table);
    }
    void TearDown() override { PresentationTest::TearDown(); }
};

}  // namespace qor
