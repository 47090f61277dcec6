#include "commands/qor_audio_commands.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "command_tables.h"
#include "ecs/ecs.h"
#include "ecs/game_services.h"
#include "platform/engine/base/engine_log.h"
#include "platform/media/sound_middleware.h"
#include "runtime/script/qor_event_bus.h"
#include "script/lua_fixture.h"
#include "services/sound/qor_audio_system_util.h"
#include "services/sound/qor_audio_systems.h"
#include "services/sound/sound_world.h"

namespace qor {
namespace {

using Lua = QorLuaLib;
using media::SoundMiddleware;

// A world with the sound systems; "audio" tables are read into commands and run
// in list order, as the command queue does.
class AudioCommandsTest : public testing::LuaTest {
protected:
    // The command of one table; null when the table gives none.
    QorScriptCommand<>* Read(const std::string& table) {
        Push(table);
        QorScriptCommand<>* command = creator.ThreadedCreateCommand(L, nullptr);
        Lua::lua_pop(L, 1);
        return command;
    }
    void Issue(const std::vector<std::string>& tables) {
        test::RunTables(L, tables, [this](const std::string& table) { return Read(table); });
    }
    std::vector<const QorAudioVoiceAssetComp*> Voices() const {
        std::vector<const QorAudioVoiceAssetComp*> out;
        auto& voices = QorSystem::GetComps<QorAudioVoiceAssetComp>();
        for (const int index : voices) out.push_back(&voices.Item(index).comp);
        return out;
    }

    QorScriptCommandCreator_Audio creator;
    test::SoundWorld sound;
    std::vector<std::uint32_t>& raised = sound.raised;
};

// Catches sub-kinds outside the table that still make a command.
TEST_F(AudioCommandsTest, KindsOutsideTheTableGiveNoCommand) {
    for (const char* kind : {"5", "11", "12", "15", "-1"}) {
        EXPECT_EQ(Read(std::string("{ commandType = ") + kind + ", id = 3 }"), nullptr) << kind;
    }
    EXPECT_TRUE(SoundMiddleware::instance().posts().empty());
}

// Catches global posts that lose their callback when refused, names of white
// space that sound, and parameters, states and the language that do not arrive.
TEST_F(AudioCommandsTest, GlobalPostsParametersStatesAndLanguage) {
    SoundMiddleware::instance().RefuseEvent(42u);
    Issue({"{ commandType = 8, id = 42, callbackId = 7 }"});
    EXPECT_EQ(raised, (std::vector<std::uint32_t>{7})) << "a refused post calls back at once";
    Issue({"{ commandType = 9, name = '  ' }", "{ commandType = 9 }", "{ commandType = 9, name = 'Hit' }"});
    const auto& posts = SoundMiddleware::instance().posts();
    ASSERT_EQ(posts.size(), 2u);
    EXPECT_EQ(posts[1].eventName, "Hit");
    EXPECT_EQ(posts[1].objectId, QorAudioSystemUtil::kGlobalObject);

    Issue({"{ commandType = 3, id = 5, name = 'Volume', value = 0.5 }", "{ commandType = 6, id = 2, groupId = 9 }",
           "{ commandType = 7, groupName = 'Music', stateName = 'Battle' }",
           "{ commandType = 10, language = 'Japanese' }"});
    const float* volume = SoundMiddleware::instance().globalParameter(5);
    ASSERT_NE(volume, nullptr);
    EXPECT_FLOAT_EQ(*volume, 0.5f);
    EXPECT_EQ(SoundMiddleware::instance().statesById().at(9), 2u);
    EXPECT_EQ(SoundMiddleware::instance().statesByName().at("Music"), "Battle");
    EXPECT_EQ(SoundMiddleware::instance().currentLanguage(), "Japanese");
}

// Catches ids read from tables or texts as anything but 0, and reads that throw.
TEST_F(AudioCommandsTest, IdsOfTheWrongTypeReadZero) {
    Issue({"{ commandType = 8, id = {}, callbackId = {} }", "{ commandType = 3, id = 'x', value = 1 }",
           "{ commandType = 6, id = {}, groupId = 2 }"});
    EXPECT_TRUE(SoundMiddleware::instance().posts().empty());
    EXPECT_TRUE(raised.empty());
    EXPECT_TRUE(SoundMiddleware::instance().statesById().empty());
    EXPECT_EQ(SoundMiddleware::instance().globalParameter(0), nullptr);
}

// Catches a second voice entity for a character posted twice in one step, empty
// events queued, and an entity made for no character.
TEST_F(AudioCommandsTest, VoiceLinesQueueOnOneEntityPerCharacter) {
    Issue({"{ commandType = 13, character = 'Hero', eventId = 4, eventName = 'Hi' }",
           "{ commandType = 13, character = 'Hero', eventId = 5 }",
           "{ commandType = 13, character = 'Rival', eventId = 0, eventName = '' }"});
    auto voices = Voices();
    ASSERT_EQ(voices.size(), 2u);
    EXPECT_EQ(voices[0]->character, "Hero");
    EXPECT_EQ(voices[0]->eventIds, (std::deque<std::uint32_t>{4, 5}));
    ASSERT_EQ(voices[0]->eventNames.size(), 2u);
    EXPECT_EQ(voices[0]->eventNames[0], std::optional<std::string>("Hi"));
    EXPECT_EQ(voices[0]->eventNames[1], std::nullopt) << "a name not given takes its turn as none";
    EXPECT_EQ(voices[1]->character, "Rival");
    EXPECT_TRUE(voices[1]->eventIds.empty());
    EXPECT_TRUE(voices[1]->eventNames.empty());

    engine::LogCapture log;
    Issue({"{ commandType = 13, character = '', eventId = 3 }", "{ commandType = 13, eventId = 3 }"});
    EXPECT_EQ(Voices().size(), 2u);
    EXPECT_EQ(log.Count(engine::LogSeverity::Error, "Character Voice load error, character is Null."), 2u);

    Issue({"{ commandType = 14 }"});
    EXPECT_TRUE(Voices().empty());
}

}  // namespace
}  // namespace qor
