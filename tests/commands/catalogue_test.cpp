/*
 * Pins down the component types mirrored into Lua with two hand-written tables. The first test
 * walks the converters by type index and asks the live Lua state what registration stored for each
 * one, rendered as a line of text. The second needs no Lua state: it expands the catalogue's type
 * list at compile time and lists the fields that each component's description marks for pushing to
 * Lua and for reading from it. The tables are ordered differently, by type index and by catalogue
 * position, and a new catalogue type needs a row in both.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mirror_fixture.h"

namespace qor::testing {
namespace {

// Adds to the mirror fixture a way to turn a type's Lua registration into one comparable line, so
// a mismatch shows up as readable text.
class CatalogueTest : public MirrorTest {
protected:
    // What the native library received for one type: name, read-only flag, the value
    // fields with their defaults in registration order (fix numbers marked '#'), then
    // the list and dictionary fields.
    std::string Record(const std::string& name) {
        // The name reaches the script as a global, not pasted into its source. lua_setglobal pops
        // the pushed string, so the stack stays balanced; the global remains until the next call
        // overwrites it.
        QorLuaLib::lua_pushstring(L, name);
        QorLuaLib::lua_setglobal(L, "typeName");
        // An expression that defines a function and calls it at once, which lets Eval run loops
        // and locals. Iterating over the list of field names, not over the prototype, keeps the
        // order and also shows fields whose default is nil. The float test separates number kinds:
        // a default of 60.0 becomes "#60", while an integer 1 stays "1", so a field that changes
        // kind fails even if its value is equal.
        return Eval(R"((function()
            local r = debug.getregistry()["qlua.comps"][typeName]
            if not r then return "unregistered" end
            local s = typeName .. (r.readOnly and " ro" or " rw")
            for _, f in ipairs(r.fields) do
                local v = r.proto[f]
                if type(v) == "number" and math.type(v) == "float" then v = "#" .. string.format("%g", v) end
                s = s .. " " .. f .. "=" .. tostring(v)
            end
            for _, f in ipairs(r.lists) do s = s .. " " .. f .. "=list" end
            for _, f in ipairs(r.maps) do s = s .. " " .. f .. "=dictionary" end
            return s
        end)())");
    }
};

// One row per mirrored type in type-index order: what registration handed the
// native library must match the catalogue exactly (names, kinds, defaults, flag).
TEST_F(CatalogueTest, RegistrationMatchesCatalogue) {
    // A row reads as index, name, flag, then fields. Lists and dictionaries come last whatever
    // their place in the component: LineRendererComp shows `path=list` after `lineRendererPrefab`,
    // although its read column has `path` before it. An empty string default leaves nothing after
    // the equals sign, and QorAudioObjComp, with no fields, ends at its flag. Index gaps such as 3
    // and 8 are types without a converter.
    const std::vector<std::string> expected = {
        "0 RenderFeaturesComp rw outline=false",
        "1 TwHeadshotModifyComp ro image= changeImage=false",
        "2 AnimationPlayerComp rw animationName= auto=false normalizedTime=#0 speed=#1",
        "4 DodgeSceneBlurComp rw direction=Vector2(0.0, 0.0)",
        "5 FollowEntityComp ro targetId=0 followId=0 followFlip=false offset=Vector3(0.0, 0.0, 0.0) axis=Vector3(1.0, "
        "1.0, 1.0) physicFollow=false",
        "6 HideFrontSceneComp ro cullDepth=#0 proportion=#0",
        "7 LineRendererComp rw visible=true lineRendererPrefab=nil path=list",
        "9 SceneTinterComp rw tint=Color(1.0, 1.0, 1.0, 1.0)",
        "11 BulletHitEffectComp ro rotation=Quaternion(0.0, 0.0, 0.0, 1.0)",
        "12 MeleeHitEffectComp ro scale=Vector3(1.0, 1.0, 1.0)",
        "13 QorVideoChannelComp ro id=-1 scaleMode=0 duration=#0 alpha=#0 playingTime=#0 direction=1",
        "15 QorColliderComp ro colliderType=0 layer=1 isTrigger=false generateOverlapEvents=true center=Vector3(0.0, "
        "0.0, 0.0) size=Vector3(1.0, 1.0, 1.0) skinWidth=#1.00001e-06 outlineColor=Color(0.0, 1.0, 0.0, 1.0) "
        "color=Color(0.0, 0.0, 0.0, 0.0)",
        "18 QorRigidbodyComp ro simulate=true velocity=Vector3(0.0, 0.0, 0.0) gravityScale=#1 pausing=false "
        "pauseTimer=#0 accumulateVelocity=Vector3(0.0, 0.0, 0.0)",
        "20 QorHotfixDownloadComp rw path= guid= prograss=#0 isCompleted=false downloading=false",
        "21 QorAnimationPlayerComp rw prefab=nil timescale=#1 playAutomatically=false animationName=",
        "23 QorBehaviourTreeDebugComp rw fileGuid=",
        "24 QorBuildInfoComp ro buildVersion=NULL assetVersion=NULL svn= channel=NULL",
        "25 QorCameraComp rw orthographic=false fieldOfView=#60 clipping=Vector2(0.2999999998, 6000.0) pixelWidth=#0 "
        "pixelHeight=#0 cameraType=0 clearFlags=2 isCustomSkybox=false skyboxMaterial=nil",
        "26 QorGlobalTimeScaleComp ro timeScale=#1 time=#0",
        "27 QorLayerMaskOverrideComp rw layer=0",
        "29 QorRenderMeshComp ro visible=true mesh=nil material=nil renderLayer=0 sortingLayer=0 orderInLayer=0 "
        "floatParameters=dictionary colorParameters=dictionary",
        "31 QorScreenComp ro width=0 height=0",
        "32 QorSpriteComp ro sprite=nil color=Color(1.0, 1.0, 1.0, 1.0) sortingOrder=0",
        "34 QorTextMeshComp rw isDirty=false",
        "36 QorTimeScaleComp ro timeScale=#1 time=#0",
        "37 QorTransformComp rw position=Vector3(0.0, 0.0, 0.0) rotation=Quaternion(0.0, 0.0, 0.0, 1.0) "
        "scale=Vector3(1.0, 1.0, 1.0)",
        "38 QorUnityAnimatorComp ro prefab=nil timeScale=#1",
        "41 QorVisualEffectComp rw prefab=nil autoPlay=true timeScale=#1 lifetime=#0 affectByTimeScale=true",
        "43 QorColorAdjustmentsComp rw saturation=#0",
        "44 QorAudioListenerComp ro isDefaultListener=true",
        "46 QorAudioObjComp ro",
        "49 QorGraphComp rw graph=nil timeScale=#1 paused=false currentPauseTime=#0 parameters=dictionary",
        "52 QorPlayerComp rw animationName= loop=false timeScale=#1 paused=false resetCurrentTime=false "
        "currentPauseTime=#0",
        "54 QorSkeletonComp rw skeletonData=nil personaData=nil renderLayer=0 sortingLayer=0 orderInLayer=0 "
        "visible=true offset=Vector3(0.0, 0.0, 0.0) floatParameters=dictionary colorParameters=dictionary "
        "sockets=dictionary",
        "57 QorBehaviourTreeComp rw behaviourTreeData=",
    };
    std::vector<std::string> actual;
    // Starts below zero so that the first converter is checked too: a reference of -1 or less
    // fails at once.
    int lastRef = -1;
    for (int i = 0; i < QorCompCollectionManager::typeCount; ++i) {
        // Null for a type index that has no converter. Such indices are skipped without a row,
        // which is why each row carries its index.
        IQorLuaCompConverter* c = QorLuaCompConverterLibrary::GetConverter(i);
        if (!c) continue;
        actual.push_back(std::to_string(i) + " " + Record(c->typeName()));
        // References must rise strictly from one converter to the next, so a shared reference
        // fails as well as one taken out of turn.
        EXPECT_GT(c->compTypeLuaRef(), lastRef) << "registered in type-index order";
        lastRef = c->compTypeLuaRef();
    }
    // Comparing whole vectors also catches a missing, extra or misplaced row, not just a changed
    // one.
    EXPECT_EQ(actual, expected);
}

// The push and read columns of every catalogue row, as the comp types' descriptions
// give them to the converters (Lua names, in the script form's order). The
// overrides add what the descriptions cannot say: QorSkeletonComp builds
// "sockets", QorTextMeshComp reads "text" and "parameters" when dirty, QorBehaviourTreeDebugComp
// reads "nodes", and QorPlayerComp writes "resetCurrentTime" back.
template <class... Cs>
std::vector<std::string> DescribedColumns(QorTypeList<Cs...>*) {
    // The parameter is unnamed because only its type matters: it lets the compiler deduce Cs. The
    // fold over the comma operator calls the lambda once per converter from left to right, so the
    // rows keep the catalogue's order.
    std::vector<std::string> rows;
    (
        [&] {
            using T = typename Cs::CompType;
            std::string row(QorCompTypeName<T>);
            row += " push:";
            // Visits just the fields marked for this direction. With none, the label stands alone,
            // as in "QorAudioObjComp push: read:".
            QorLuaForFields<QorLuaPush, T>([&](const auto& f) { row = row + " " + QorLuaName(f); });
            row += " read:";
            QorLuaForFields<QorLuaRead, T>([&](const auto& f) { row = row + " " + QorLuaName(f); });
            rows.push_back(row);
        }(),
        ...);
    return rows;
}

// Needs no fixture, since the columns come from the type descriptions alone.
TEST(CatalogueColumns, DescriptionsMatchEveryRow) {
    // The two directions are independent: QorHotfixDownloadComp pushes `prograss` and
    // `isCompleted`, reads `path` and `guid`, and has `downloading` in both. The columns also need
    // not equal the registered fields: QorVisualEffectComp lists `personaData` and `command` here
    // but not in its registration row.
    const std::vector<std::string> expected = {
        "QorTransformComp push: position rotation scale read: position rotation scale",
        "QorSpriteComp push: read: sprite color sortingOrder",
        "QorRenderMeshComp push: read: visible mesh material renderLayer sortingLayer orderInLayer floatParameters "
        "colorParameters",
        "QorCameraComp push: pixelWidth pixelHeight read: orthographic fieldOfView clipping cameraType clearFlags "
        "isCustomSkybox skyboxMaterial",
        "QorSkeletonComp push: read: skeletonData personaData renderLayer sortingLayer orderInLayer visible "
        "floatParameters colorParameters offset",
        "QorPlayerComp push: read: animationName loop timeScale paused resetCurrentTime currentPauseTime",
        "QorGraphComp push: read: graph timeScale parameters paused currentPauseTime",
        "QorRigidbodyComp push: simulate velocity gravityScale pausing pauseTimer accumulateVelocity read: simulate "
        "velocity gravityScale pausing pauseTimer accumulateVelocity",
        "QorColliderComp push: read: colliderType layer isTrigger generateOverlapEvents center size skinWidth "
        "outlineColor color",
        "QorAudioListenerComp push: isDefaultListener read:",
        "QorAudioObjComp push: read:",
        "QorVisualEffectComp push: personaData prefab autoPlay timeScale lifetime affectByTimeScale command read: "
        "personaData prefab autoPlay timeScale lifetime affectByTimeScale command",
        "QorTextMeshComp push: read: isDirty",
        "QorVideoChannelComp push: id scaleMode duration alpha playingTime direction read: id scaleMode duration alpha "
        "playingTime direction",
        "QorLayerMaskOverrideComp push: read: layer",
        "QorColorAdjustmentsComp push: read: saturation",
        "QorScreenComp push: width height read:",
        "QorBuildInfoComp push: buildVersion assetVersion svn channel read:",
        "SceneTinterComp push: read: tint",
        "AnimationPlayerComp push: animationName auto normalizedTime speed read: animationName auto normalizedTime "
        "speed",
        "QorAnimationPlayerComp push: prefab timescale playAutomatically animationName read: prefab timescale "
        "playAutomatically animationName",
        "DodgeSceneBlurComp push: read: direction",
        "QorBehaviourTreeDebugComp push: read: fileGuid",
        "TwHeadshotModifyComp push: image changeImage read: image changeImage",
        "QorHotfixDownloadComp push: prograss isCompleted downloading read: path guid downloading",
        "LineRendererComp push: lineRendererPrefab read: visible path lineRendererPrefab",
        "QorTimeScaleComp push: read: timeScale time",
        "QorGlobalTimeScaleComp push: read: timeScale time",
        "FollowEntityComp push: targetId followId followFlip offset axis physicFollow read: targetId followId "
        "followFlip offset axis physicFollow",
        "BulletHitEffectComp push: read: rotation",
        "MeleeHitEffectComp push: read: scale",
        "HideFrontSceneComp push: read: cullDepth proportion",
        "RenderFeaturesComp push: read: outline",
        "QorUnityAnimatorComp push: read: prefab timeScale",
        "QorBehaviourTreeComp push: read: behaviourTreeData",
    };
    // The null pointer only carries the catalogue's type into template deduction and is not
    // dereferenced.
    EXPECT_EQ(DescribedColumns(static_cast<QorLuaCompConverterCatalogue*>(nullptr)), expected);
}

}  // namespace
}  // namespace qor::testing
