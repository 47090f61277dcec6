#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/controls/qor_gui_dynamic_text.h"
#include "gui/controls/qor_gui_rich_link_text.h"
#include "gui/core/tap_world.h"
#include "gui/toolkit/graphics/rich_text.h"
#include "platform/engine/base/engine_log.h"
#include "script/lua_fixture.h"

namespace qor {
namespace {

// A second click handler beside the link text, as a game's own behaviour may be.
class ClickCounter final : public UIBehaviour, public IPointerClickHandler {
public:
    void OnPointerClick(PointerEventData&) override { ++clicks; }
    int clicks = 0;
};

// A rich text with a link, its text control (id 5) and the link text on one object.
struct LinkWorld : test::TapWorld {
    explicit LinkWorld(lua_State* state) : TapWorld(state) {
        auto go = Add("Story", 300, 200);
        go->GetComponent<engine::RectTransform>()->SetSizeDelta({400, 100});
        auto text = go->AddComponent<RichText>();
        text->SetFont(engine::Handle<engine::Font>::Make("font"));
        text->SetFontSize(20);
        text->SetText("go <link=shop>here</link>!");
        Number(*go->AddComponent<QorGuiDynamicRichText>(), 5, "{controlId = 5}");
        go->AddComponent<QorGuiDynamicRichLinkText>();
        counter = go->AddComponent<ClickCounter>().get();
        Frame();
    }
    // The links the scripts see clicked after one step with the records.
    std::string Step(const std::vector<QorInputUIEventInfo>& records) {
        return TapWorld::Step(records,
                              "local out = {} for _, e in ipairs(qor.guiControlEvents[5] or {}) do "
                              "if e.type == 'LinkClick' then out[#out + 1] = tostring(e.rawLink) end end "
                              "return table.concat(out, ' ')");
    }
    // A touch down and up at (x, y) in two steps, recorded into `recorded`.
    std::string Tap(float x, float y, std::vector<std::vector<QorInputUIEventInfo>>& recorded) {
        std::string clicked;
        for (const bool down : {true, false}) {
            module->OnPoint(test::PointAction(x, y), {1, 1});
            module->OnClick(test::PressAction(down), {1, 1});
            recorded.push_back(Collect());
            clicked += Step(recorded.back());
        }
        return clicked;
    }
    ClickCounter* counter = nullptr;
};

class LinkTapTest : public testing::LuaTest {
protected:
    engine::LogCapture log;
};

// Catches a recorded click on a text that reaches only one of the object's
// click handlers (the link text is a behaviour beside the control), a link
// clicked in the wrong step, and a playback that hits another link than the
// live run did.
TEST_F(LinkTapTest, TapOnALinkReachesEveryClickHandlerLiveAndInReplay) {
    std::vector<std::vector<QorInputUIEventInfo>> recorded;
    std::vector<std::string> live;
    int liveClicks = 0;
    {
        LinkWorld w(L);
        live.push_back(w.Tap(135, 245, recorded));  // on "here"
        live.push_back(w.Tap(105, 245, recorded));  // on "go", beside the link
        live.push_back(w.Step({}));
        liveClicks = w.counter->clicks;
    }
    EXPECT_EQ(live, (std::vector<std::string>{"shop", "", ""}));
    EXPECT_EQ(liveClicks, 2);

    LinkWorld replay(L);
    std::vector<std::string> played;
    for (std::size_t i = 0; i < recorded.size(); i += 2)
        played.push_back(replay.Step(recorded[i]) + replay.Step(recorded[i + 1]));
    played.push_back(replay.Step({}));
    EXPECT_EQ(played, live);
    EXPECT_EQ(replay.counter->clicks, 2);
}

}  // namespace
}  // namespace qor
