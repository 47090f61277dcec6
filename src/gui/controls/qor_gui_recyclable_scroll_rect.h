#pragma once
// A scroll view that shows any number of data items with a small fixed pool
// of cell controls placed under its content by the scripts. The host never
// fills a cell: it tells the scripts which item a cell shows now, and they
// write that item's data into the cell. A grid puts several cells side by
// side across the scroll axis.
#include <memory>
#include <vector>

#include "gui/controls/qor_gui_recycling_system.h"
#include "gui/controls/qor_gui_scroll_bar.h"
#include "gui/controls/qor_gui_scroll_rect.h"

namespace qor {

template <typename T>
struct QorReflect;

class QorGuiRecyclableScrollRect : public QorGuiScrollRect {
    friend struct QorReflect<QorGuiRecyclableScrollRect>;

public:
    enum class DirectionType : int { Vertical = 0, Horizontal = 1 };
    static constexpr const char* PrototypeControlName = "prototype";
    static constexpr const char* PoolContainerName = "poolContainer";

    struct RecyclableScrollRectCommand {
        enum class CommandType : int { Initialize = 0, Preinitialize = 1, SetFocusByIndex = 3 };
        CommandType type = CommandType::Initialize;
        int index = 0;
        FVector3 fvector3Value;
    };
    struct RecyclableScrollRectEvent {
        enum class EventType : int { ItemIndexChange = 0 };
        EventType type = EventType::ItemIndexChange;
        int intValue = 0;
        int controlId = 0;
    };
    class RecyclableScrollRectData : public QorGuiScrollRect::Data {
    public:
        int dataCount = 0;
        int currentIndex = 0;
        bool hasSystem = false;
        int minCoverageItemCount = 0;
        std::vector<RecyclableScrollRectCommand> recyclableCommands;
        std::vector<RecyclableScrollRectEvent> events;
        void ClearPerFrameData() override {
            QorGuiScrollRect::Data::ClearPerFrameData();
            recyclableCommands.clear();
            events.clear();
        }
    };

    QorGuiRecyclableScrollRect() = default;
    QorGuiRecyclableScrollRect(const QorGuiRecyclableScrollRect& other);
    std::shared_ptr<engine::Component> Clone() const override {
        return std::make_shared<QorGuiRecyclableScrollRect>(*this);
    }

    // Designer fields.
    DirectionType direction = DirectionType::Vertical;
    // 0 start, 1 centre, 2 end, across the scroll axis.
    int childAlignment = 0;
    bool isGrid = false;
    bool flexible = false;
    int dimensions = 2;
    float minCoverage = 1.5f;
    int minCoverageItemCount = 0;
    bool forceChildExpand = false;
    engine::Vector2 cellSize{100, 100};
    engine::Vector2 spacing;
    float focusSpeed = 5000;

    void Initialize(int& controlId) override;
    void InitializeRecyclingSystem();
    void OnValueChangedListener(engine::Vector2 normalizedPosition);
    void OnItemChange(engine::RectTransform& cell, int index);
    void FocusByIndex(int index);
    // The content's children, in child order.
    const std::vector<engine::RectTransform*>& GetItems();
    int GetItemCount() const;
    engine::Vector2 GetCellSize();
    int GetDimensions();
    int GetMinCoverageItemCount();
    void ResetContent();
    QorGuiControl* prototype() const;

    int dataCount() const { return dataCount_; }
    QorGuiRecyclingSystem* recyclingSystem() const { return recyclingSystem_.get(); }
    // The content moves by distance at focusSpeed units a second, a step a frame.
    void AddContentAnchoredPositon(float speed, float distance);

    // Script contract.
    std::string luaMetaTableName() const override { return "QorGuiRecyclableScrollRect"; }
    QorGuiControlData& csharpData() override { return csharpData_; }
    QorGuiControlData& luaData() override { return luaData_; }
    void ThreadedRegister(lua_State* L, QorUnityObjectId objectId, int prototypeId,
                          const QorGuiControlRegisterData& data) override;
    void ThreadedPushToLua(lua_State* L, QorGuiControlData& data) override;
    QorGuiControlData& ThreadedPopFromLua(lua_State* L) override;
    void SetLuaData(QorGuiControlData& data) override;
    QorGuiControlData& GetCsharpData() override;

protected:
    void OnDisabled() override;
    void OnUpdate() override;

private:
    struct Movement {
        float velocity = 0;
        float distance = 0;
    };
    // Moves the content one frame's step; false once the distance is used up.
    bool Step(Movement& m, float dt);

    int dataCount_ = 0;
    std::unique_ptr<QorGuiRecyclingSystem> recyclingSystem_;
    engine::Vector2 prevAnchoredPos_;
    std::vector<RecyclableScrollRectCommand> commands_;
    std::vector<RecyclableScrollRectEvent> events_;
    std::vector<engine::RectTransform*> items_;
    std::vector<Movement> movements_;
    RecyclableScrollRectData csharpData_, luaData_;
    int valueListener_ = 0;
};

}  // namespace qor
