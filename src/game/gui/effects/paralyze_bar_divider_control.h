/*
 * Declares a control whose one script value, a fixed-point step count, ends up as a float property
 * on a material it owns. Two `Data` objects keep the value sent to the scripts apart from the
 * value read back.
 */
#pragma once
// The paralyze gauge's step dividers: the image draws with its own copy of the
// divider material, whose "_Steps" the scripts set ("steps").
#include <memory>

#include "foundation/math/fix.h"
#include "gui/core/qor_gui_control.h"
#include "gui/toolkit/graphics/image.h"
#include "platform/engine/render/render_objects.h"

namespace qor {

class ParalyzeBarDividerControl final : public QorGuiControl {
public:
    static constexpr const char* kStepsProperty = "_Steps";

    class Data : public QorGuiControlData {
    public:
        fix steps;
    };

    ParalyzeBarDividerControl() = default;
    // Takes over the references but not `copy_` or `steps_`. A clone makes its own material in
    // Initialize, so two controls never share or destroy the same one.
    ParalyzeBarDividerControl(const ParalyzeBarDividerControl& other)
        : QorGuiControl(other), image(other.image), material(other.material) {}
    std::shared_ptr<engine::Component> Clone() const override {
        return std::make_shared<ParalyzeBarDividerControl>(*this);
    }
    void RemapReferences(const engine::ObjectRemap& remap) override;

    engine::Handle<Image> image;
    // The template the image's own copy is made from.
    engine::Handle<engine::Material> material;

    fix steps() const { return steps_; }
    void SetSteps(fix value);

    void Initialize(int& controlId) override;
    void Uninitialize() override;

    std::string luaMetaTableName() const override { return "ParalyzeBarDividerControl"; }
    QorGuiControlData& csharpData() override { return csharpData_; }
    QorGuiControlData& luaData() override { return luaData_; }
    void ThreadedRegister(lua_State* L, QorUnityObjectId objectId, int prototypeId,
                          const QorGuiControlRegisterData& data) override;
    QorGuiControlData& ThreadedPopFromLua(lua_State* L) override;
    void SetLuaData(QorGuiControlData& data) override;

private:
    fix steps_;
    // Owned by this control: set in Initialize, destroyed and emptied in Uninitialize, and empty
    // whenever the image or template was missing.
    engine::Handle<engine::Material> copy_;
    Data csharpData_, luaData_;
};

}  // namespace qor
