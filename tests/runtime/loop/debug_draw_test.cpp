#include "runtime/loop/qor_debug_draw.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace qor {
namespace {

using engine::Color;
using engine::Quaternion;
using engine::Vector3;

class QorDebugDrawTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::DebugDrawRecorder::instance().Reset();
        QorDebugDraw::Start();
        feature_.Create();
        feature_.AddRenderPasses();
    }
    void TearDown() override {
        QorDebugDraw::Close();
        engine::DebugDrawRecorder::instance().Reset();
    }
    static std::size_t Count() { return QorDebugDraw::drawer()->vertices().size(); }

    QorDebugDrawFeature feature_;
    const Color red{1, 0, 0, 1};
    const Quaternion identity{};
};

// Each shape adds the number of vertices its outline needs.
TEST_F(QorDebugDrawTest, VertexCountsPerShape) {
    struct Case {
        const char* shape;
        std::function<void()> draw;
        std::size_t vertices;
    };
    const Vector3 c{1, 2, 3};
    const Case cases[] = {
        {"line", [&] { QorDebugDraw::DrawLine(c, {}, red); }, 2},
        {"cube",
         [&] {
             QorDebugDraw::DrawWireCube(c, {2, 2, 2}, red);
         },
         24},
        {"sphere default", [&] { QorDebugDraw::DrawWireSphere(c, 1, red); }, 64},
        {"sphere 0", [&] { QorDebugDraw::DrawWireSphere(c, 1, red, 0); }, 0},
        {"rect",
         [&] {
             QorDebugDraw::DrawRect({0, 0, 2, 1}, red);
         },
         8},
        {"circle 16", [&] { QorDebugDraw::DrawCircle(c, 1, identity, red); }, 32},
        {"circle 5", [&] { QorDebugDraw::DrawCircle(c, 1, identity, red, 5); }, 10},
        {"circle 0", [&] { QorDebugDraw::DrawCircle(c, 1, identity, red, 0); }, 0},
        {"circle -3", [&] { QorDebugDraw::DrawCircle(c, 1, identity, red, -3); }, 0},
        {"sector 8", [&] { QorDebugDraw::DrawCircularSector(c, 1, identity, 0, 90, red, 8); }, 20},
        {"sector 1", [&] { QorDebugDraw::DrawCircularSector(c, 1, identity, 0, 90, red, 1); }, 6},
        {"sector 0", [&] { QorDebugDraw::DrawCircularSector(c, 1, identity, 0, 90, red, 0); }, 0},
        {"cross", [&] { QorDebugDraw::DrawCross(c, 1, red); }, 6},
    };
    for (const auto& k : cases) {
        QorDebugDraw::Clear();
        k.draw();
        EXPECT_EQ(Count(), k.vertices) << k.shape;
        const auto& indices = QorDebugDraw::drawer()->indices();
        ASSERT_EQ(indices.size(), Count()) << k.shape;
        for (std::size_t i = 0; i < indices.size(); ++i) EXPECT_EQ(indices[i], i);
    }
}

// The cross runs along z, then y, then x, each from minus to plus half the size.
TEST_F(QorDebugDrawTest, CrossOrder) {
    QorDebugDraw::DrawCross({}, 2, red);
    const auto& v = QorDebugDraw::drawer()->vertices();
    const Vector3 expected[] = {{0, 0, -1}, {0, 0, 1}, {0, -1, 0}, {0, 1, 0}, {-1, 0, 0}, {1, 0, 0}};
    for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(v[i].position, expected[i]) << i;
    EXPECT_EQ(v[0].color, red);
}

// The cube's first edges follow the corner order of the outline.
TEST_F(QorDebugDrawTest, CubeCorners) {
    QorDebugDraw::DrawWireCube({0, 0, 0}, {2, 4, 6}, red);
    const auto& v = QorDebugDraw::drawer()->vertices();
    EXPECT_EQ(v[0].position, (Vector3{-1, -2, -3}));
    EXPECT_EQ(v[1].position, (Vector3{1, -2, -3}));
    EXPECT_EQ(v[9].position, (Vector3{-1, 2, -3}));   // k0-k4
    EXPECT_EQ(v[23].position, (Vector3{-1, 2, -3}));  // k7-k4 ends at k4
}

// A full-turn sector closes its arc; its radius lines start and end at the centre.
TEST_F(QorDebugDrawTest, SectorShape) {
    QorDebugDraw::DrawCircularSector({0, 0, 0}, 2, identity, 0, 360, red, 4);
    const auto& v = QorDebugDraw::drawer()->vertices();
    ASSERT_EQ(v.size(), 12u);
    EXPECT_NEAR(v[0].position.x, 2.0f, 1e-5f);
    EXPECT_EQ(v[3].position, (Vector3{0, 0, 0}));   // first point to centre
    EXPECT_EQ(v[10].position, (Vector3{0, 0, 0}));  // centre to the last point
    EXPECT_NEAR(v[11].position.x, v[0].position.x, 1e-5f);
    EXPECT_NEAR(v[11].position.y, v[0].position.y, 1e-5f);
}

// The orientation turns the circle out of its local plane.
TEST_F(QorDebugDrawTest, CircleFollowsOrientation) {
    const float s = std::sqrt(0.5f);
    QorDebugDraw::DrawCircle({0, 0, 0}, 1, Quaternion{s, 0, 0, s}, red, 4);  // 90 degrees about x
    const auto& v = QorDebugDraw::drawer()->vertices();
    EXPECT_NEAR(v[1].position.y, 0.0f, 1e-5f);
    EXPECT_NEAR(v[1].position.z, 1.0f, 1e-5f);
}

// Lines reach the screen once per camera; a disabled drawer uploads and draws nothing
// but still collects; a closed drawer collects nothing.
TEST_F(QorDebugDrawTest, FrameUploadAndDraw) {
    auto& recorder = engine::DebugDrawRecorder::instance();
    EXPECT_EQ(recorder.meshName(), "Debug Draw");
    EXPECT_EQ(recorder.shaderName(), "Hidden/Qor/DebugDraw");
    QorDebugDraw::DrawLine({0, 0, 0}, {1, 1, 1}, red);
    recorder.RenderFrame(2);
    EXPECT_EQ(recorder.uploadCount(), 1);
    EXPECT_EQ(recorder.uploadedVertices().size(), 2u);
    EXPECT_EQ(recorder.drawCount(), 2);
    EXPECT_EQ(recorder.lastCommandBufferName(), "Qor Debug Draw");

    // A frame without steps draws no lines: the lists are cleared at its start.
    QorDebugDraw::Clear();
    recorder.RenderFrame(1);
    EXPECT_TRUE(recorder.uploadedVertices().empty());

    QorDebugDraw::enabled = false;
    QorDebugDraw::DrawLine({0, 0, 0}, {1, 1, 1}, red);
    recorder.RenderFrame(1);
    EXPECT_EQ(recorder.uploadCount(), 2);
    EXPECT_EQ(recorder.drawCount(), 3);
    EXPECT_EQ(Count(), 2u);

    QorDebugDraw::Close();
    EXPECT_FALSE(recorder.hasMesh());
    QorDebugDraw::DrawLine({0, 0, 0}, {1, 1, 1}, red);
    EXPECT_EQ(QorDebugDraw::drawer(), nullptr);
    recorder.RenderFrame(1);
    EXPECT_EQ(recorder.drawCount(), 3);
}

// The fixed-point forms draw the same lines as the float forms.
TEST_F(QorDebugDrawTest, FixedPointFormsConvert) {
    QorDebugDraw::DrawCircularSector(FVector3{fix(1), fix(2), fix(3)}, fix(2), FQuaternion::identity, fix(0), fix(90),
                                     FColor{fix(1), fix(0), fix(0), fix(1)}, 3);
    const auto fixedLines = QorDebugDraw::drawer()->vertices();
    QorDebugDraw::Clear();
    QorDebugDraw::DrawCircularSector(Vector3{1, 2, 3}, 2, identity, 0, 90, red, 3);
    EXPECT_EQ(QorDebugDraw::drawer()->vertices(), fixedLines);
    QorDebugDraw::Clear();
    QorDebugDraw::DrawWireCube(FVector3{}, FVector3{fix(2), fix(2), fix(2)}, FColor{});
    QorDebugDraw::DrawWireSphere(FVector3{}, fix::One, FColor{});
    QorDebugDraw::DrawRect(FRect{fix(0), fix(0), fix(1), fix(1)}, FColor{});
    QorDebugDraw::DrawCircle(FVector3{}, fix::One, FQuaternion::identity, FColor{}, 4);
    QorDebugDraw::DrawCross(FVector3{}, fix(2), FColor{});
    QorDebugDraw::DrawLine(FVector3{}, FVector3{fix(1), fix(1), fix(1)}, FColor{});
    EXPECT_EQ(Count(), 24u + 64u + 8u + 8u + 6u + 2u);
    QorDebugDraw::Clear();
    QorDebugDraw::DrawBoundingBox(FBoundingBox(FVector3{}, FVector3{fix(2), fix(4), fix(6)}), FColor{});
    ASSERT_EQ(Count(), 24u);
    EXPECT_EQ(QorDebugDraw::drawer()->vertices()[0].position, (Vector3{-1, -2, -3}));
    QorDebugDraw::DrawBoundingSphere(FBoundingSphere(FVector3{}, fix::One), FColor{}, 4);
    EXPECT_EQ(Count(), 24u + 16u);
}

// Clearing keeps capacity, so a steady number of lines per frame allocates nothing.
TEST_F(QorDebugDrawTest, ClearKeepsCapacity) {
    for (int i = 0; i < 600; ++i) QorDebugDraw::DrawLine({}, {1, 0, 0}, red);
    const auto capacity = QorDebugDraw::drawer()->vertices().capacity();
    QorDebugDraw::Clear();
    EXPECT_EQ(Count(), 0u);
    EXPECT_EQ(QorDebugDraw::drawer()->vertices().capacity(), capacity);
}

}  // namespace
}  // namespace qor
