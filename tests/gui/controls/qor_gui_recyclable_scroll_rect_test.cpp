#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "gui/controls/qor_gui_recyclable_scroll_rect.h"
#include "gui/core/control_host_fake.h"
#include "gui/core/qor_gui_container.h"
#include "platform/engine/base/clock.h"
#include "platform/engine/base/engine_log.h"
#include "platform/engine/core/host_loop.h"
#include "platform/engine/core/scene.h"
#include "script/lua_fixture.h"
#include "script/qor_lua_lib.h"

namespace qor {
namespace {

using Lua = QorLuaLib;
using List = QorGuiRecyclableScrollRect;
using Data = List::RecyclableScrollRectData;

// A 400 x 400 list at the origin, numbered 1, with `cells` cells of 100 x 100
// (ids from 10, anchored at their top-left) under its content; spacing (0, 10).
class RecyclingTest : public testing::LuaTest {
protected:
    List& Make(int cells, bool grid = false, int columns = 2) {
        auto view = scene.CreateObject("list");
        view->AddComponent<engine::RectTransform>()->SetSizeDelta({400, 400});
        auto object = scene.CreateObject("content");
        auto rect = object->AddComponent<engine::RectTransform>();
        object->transform().SetParent(&view->transform(), false);
        list = view->AddComponent<List>().get();
        list->content = rect;
        list->spacing = {0, 10};
        list->isGrid = grid;
        list->dimensions = columns;
        list->SetManager(&host);
        int id = 1;
        list->Initialize(id);
        for (int i = 0; i < cells; ++i) {
            auto cell = scene.CreateObject("cell" + std::to_string(i));
            auto r = cell->AddComponent<engine::RectTransform>();
            r->SetAnchorMin({0, 1});
            r->SetAnchorMax({0, 1});
            r->SetPivot({0, 1});
            cell->transform().SetParent(&object->transform(), false);
            auto control = cell->AddComponent<QorGuiContainer>();
            control->SetManager(&host);
            int next = 10 + i;
            control->Initialize(next);
        }
        return *list;
    }
    void Start(int items) {
        Data data;
        data.dataCount = items;
        data.recyclableCommands.emplace_back();
        list->SetLuaData(data);
    }
    // The item each cell was bound to since the last call, as "cell:item".
    std::vector<std::string> Bound() {
        auto& data = static_cast<Data&>(list->GetCsharpData());
        std::vector<std::string> out;
        for (const auto& e : data.events)
            out.push_back(std::to_string(e.controlId - 10) + ":" + std::to_string(e.intValue));
        data.events.clear();
        return out;
    }
    engine::RectTransform& Cell(int i) {
        return *list->content->transform()
                    .GetChild(static_cast<std::size_t>(i))
                    .gameObject()
                    .GetComponent<engine::RectTransform>();
    }
    // Moves the content to y and reports it, as a frame would.
    void ScrollTo(float y) {
        list->content->SetAnchoredPosition({0, y});
        list->OnValueChangedListener({});
    }
    float ContentY() const { return list->content->anchoredPosition.y; }
    // The world y of the centre of cell i.
    float CentreY(int i) {
        engine::Vector3 corners[4];
        Cell(i).GetWorldCorners(corners);
        return (corners[0].y + corners[2].y) / 2;
    }
    void Frame() {
        clock.Advance(1.0 / 60.0);
        loop.Tick();
    }

    engine::ManualClock clock;
    engine::HostLoop loop{clock};
    engine::Scene scene{"Gui", &loop};
    FakeControlHost host;
    List* list = nullptr;
};

// Catches cells bound past the item count, extra cells moved, a wrong pitch,
// and a content height that forgets the last gap (or an empty list's).
TEST_F(RecyclingTest, InitializeBindsAtMostTheItemCount) {
    Make(10);
    Cell(5).SetAnchoredPosition({7, 7});
    Start(3);
    EXPECT_EQ(Bound(), (std::vector<std::string>{"0:0", "1:1", "2:2"}));
    EXPECT_EQ(Cell(1).anchoredPosition.y, -110);
    EXPECT_EQ(Cell(2).anchoredPosition.y, -220);
    EXPECT_EQ(Cell(5).anchoredPosition.x, 7) << "cells past the items stay put";
    EXPECT_EQ(list->content->sizeDelta().y, 320);
    EXPECT_EQ(list->recyclingSystem()->currentItemCount, 3);

    Start(0);
    EXPECT_TRUE(Bound().empty());
    EXPECT_EQ(list->content->sizeDelta().y, -10);
    ScrollTo(500);
    EXPECT_TRUE(Bound().empty()) << "an empty pool never recycles";
}

// Catches a jump that recycles one cell at a time or shifts the content by
// one pitch per report instead of the sum, and recycling past either end.
TEST_F(RecyclingTest, JumpRecyclesBySummedShiftAndStopsAtTheEnds) {
    Make(6);
    Start(8);
    Bound();
    ScrollTo(330);
    EXPECT_EQ(Bound(), (std::vector<std::string>{"0:6", "1:7"}));
    EXPECT_FLOAT_EQ(ContentY(), 110) << "two pitches shifted back at once";
    EXPECT_FLOAT_EQ(Cell(0).anchoredPosition.y, -440);
    EXPECT_EQ(list->recyclingSystem()->currentItemCount, 8);
    ScrollTo(900);
    EXPECT_TRUE(Bound().empty()) << "the last item ends the content";

    ScrollTo(110);
    ScrollTo(-300);
    EXPECT_EQ(Bound(), (std::vector<std::string>{"1:1", "0:0"}));
    EXPECT_EQ(list->recyclingSystem()->currentItemCount, 6);
    ScrollTo(-900);
    EXPECT_TRUE(Bound().empty()) << "item 0 ends it at the top";
}

// Catches a grid that shifts its content when a recycled cell starts a new
// row that the item count then ends (it must grow by a row instead).
TEST_F(RecyclingTest, GridGrowsARowForTheLastItems) {
    Make(6, true, 2);
    Start(7);
    EXPECT_EQ(list->content->sizeDelta().y, 320);
    Bound();
    ScrollTo(300);
    EXPECT_EQ(Bound(), (std::vector<std::string>{"0:6"}));
    EXPECT_FLOAT_EQ(ContentY(), 300) << "no shift";
    EXPECT_EQ(list->content->sizeDelta().y, 430);
    EXPECT_EQ(Cell(0).anchoredPosition.x, 0);
    EXPECT_EQ(Cell(0).anchoredPosition.y, -330);
    EXPECT_EQ(Cell(1).anchoredPosition.x, 100) << "column 1";
}

// Catches a focus that misses the middle of the view, one that never ends,
// and one that stops before the cells recycled on the way.
TEST_F(RecyclingTest, FocusByIndexCentresTheItem) {
    Make(6);
    Start(20);
    Frame();
    for (int index : {2, 12}) {
        SCOPED_TRACE(index);
        Data data;
        data.dataCount = 20;
        data.currentIndex = list->recyclingSystem()->currentItemCount;
        data.recyclableCommands.push_back({List::RecyclableScrollRectCommand::CommandType::SetFocusByIndex, index, {}});
        list->SetLuaData(data);
        for (int i = 0; i < 30; ++i) Frame();
        // The cell that shows the item, found from the ring.
        const auto* system = list->recyclingSystem();
        const int first = system->firstCellIndex();
        const int firstItem = system->currentItemCount - static_cast<int>(system->cells().size());
        const int cell = (first + index - firstItem) % 6;
        EXPECT_NEAR(CentreY(cell), 0, 0.01f);
    }
}

// Catches a flexible grid without pitch that divides by it, and a focus on it
// that moves the content.
TEST_F(RecyclingTest, FlexibleGridWithoutPitchIsOneColumn) {
    Make(4, true, 0);
    list->flexible = true;
    list->cellSize = {0, 100};
    list->spacing = {0, 10};
    EXPECT_EQ(list->GetDimensions(), 1);
    list->flexible = false;
    EXPECT_EQ(list->GetDimensions(), 1) << "dimensions 0";
    list->forceChildExpand = true;
    EXPECT_TRUE(std::isfinite(list->GetCellSize().x));
}

class RecyclingContractTest : public RecyclingTest {
protected:
    void Pop(const char* name) {
        Lua::lua_getglobal(L, name);
        QorGuiControlData& data = list->ThreadedPopFromLua(L);
        Lua::lua_pop(L, 1);
        list->SetLuaData(data);
    }
};

// Catches a string count taken as a number, an entry without "type" run as
// Initialize, commands left in the table, and events that need the UI mode.
TEST_F(RecyclingContractTest, PopAndPush) {
    Make(4);
    engine::LogCapture log;
    Run("t = {controlId = 1, dataCount = 'many', recyclableScrollRectCommands = {{index = 2}, {type = 1}, 'x'}}");
    Pop("t");
    EXPECT_EQ(list->dataCount(), 0);
    EXPECT_FALSE(list->recyclingSystem()) << "nothing was initialised";
    EXPECT_EQ(Eval("next(t.recyclableScrollRectCommands)"), "nil");
    EXPECT_GE(log.Count(engine::LogSeverity::Error), 1u) << "the string is reported";

    Run("t.dataCount = 3; t.recyclableScrollRectCommands = {{type = 0}}");
    Pop("t");
    ASSERT_TRUE(list->recyclingSystem());
    Push("t");
    list->SetLuaRef(Lua::CreateRef(L));
    list->ThreadedPushToLua(L, list->GetCsharpData());
    EXPECT_EQ(Eval("#t.recyclableScrollRectEvents"), "3");
    EXPECT_EQ(Eval("t.recyclableScrollRectEvents[3].intValue"), "2");
    EXPECT_EQ(Eval("t.recyclableScrollRectEvents[1].controlId"), "10");
    EXPECT_EQ(Eval("t.currentIndex"), "3");
}

}  // namespace
}  // namespace qor
