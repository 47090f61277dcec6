#pragma once
// Editor and test aids that interface objects carry; none is part of the game's
// behaviour. A ring mesh maker, a curve logger, a glitch transition of an
// interface graphic, an editor camera that switches itself off, two editor
// owners that do nothing at run time, and a library of named Lua snippets.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/base/animation_curve.h"
#include "platform/engine/core/component.h"
#include "platform/engine/core/object.h"

namespace qor::engine {
class Material;
class Mesh;
}  // namespace qor::engine

namespace qor {

// Builds a ring of `count` quads between two radii when it starts and gives it
// to the mesh filter on its object.
class StarMeshCreater final : public engine::Behaviour {
public:
    StarMeshCreater() = default;
    StarMeshCreater(const StarMeshCreater& other)
        : engine::Behaviour(other), count(other.count), inRadius(other.inRadius), outRadius(other.outRadius) {}
    std::shared_ptr<engine::Component> Clone() const override { return std::make_shared<StarMeshCreater>(*this); }

    int count = 8;
    float inRadius = 1.0f;
    float outRadius = 2.0f;

    // Quad i spans the angles i / count and (i + 1) / count of a turn, its
    // vertices inner and outer at the first angle, then at the second. A count
    // below 1 makes an empty mesh.
    engine::Handle<engine::Mesh> Build() const;

protected:
    void OnStart() override;
};

// Logs every key of its curve when it starts.
class TestDemo05 final : public engine::Behaviour {
public:
    TestDemo05() = default;
    TestDemo05(const TestDemo05& other) : engine::Behaviour(other), curve(other.curve) {}
    std::shared_ptr<engine::Component> Clone() const override { return std::make_shared<TestDemo05>(*this); }

    engine::AnimationCurve curve;

protected:
    void OnStart() override;
};

// A glitch over an interface graphic: while it runs the graphic draws a copy of
// `glitchMat` whose "_Step" falls from 1 to 0 over `durTime`, then its own
// material again.
class UIGlitchTransition final : public engine::Behaviour {
public:
    UIGlitchTransition() = default;
    UIGlitchTransition(const UIGlitchTransition& other)
        : engine::Behaviour(other),
          playOnAwake(other.playOnAwake),
          glitchMat(other.glitchMat),
          durTime(other.durTime) {}
    std::shared_ptr<engine::Component> Clone() const override { return std::make_shared<UIGlitchTransition>(*this); }

    bool playOnAwake = true;
    engine::Handle<engine::Material> glitchMat;
    float durTime = 1.0f;

    // Starts it over (a running one is ended first); nothing without
    // `glitchMat`, a graphic, or with `durTime` of 0 or less.
    void Play();
    bool playing() const { return playing_; }

protected:
    void OnEnabled() override;
    void OnUpdate() override;

private:
    void Finish();

    engine::Handle<engine::Material> original_;
    engine::Handle<engine::Material> copy_;
    float start_ = 0.0f;
    bool playing_ = false;
};

// An editor camera: switched off as soon as it is enabled in a run.
class CameraTool final : public engine::Behaviour {
public:
    CameraTool() = default;
    CameraTool(const CameraTool& other) : engine::Behaviour(other) {}
    std::shared_ptr<engine::Component> Clone() const override { return std::make_shared<CameraTool>(*this); }

protected:
    void OnEnabled() override;
};

// Previews time in the editor; nothing at run time.
class QorTimePreview final : public engine::Behaviour {
public:
    QorTimePreview() = default;
    QorTimePreview(const QorTimePreview& other) : engine::Behaviour(other) {}
    std::shared_ptr<engine::Component> Clone() const override { return std::make_shared<QorTimePreview>(*this); }
};

// Watches a behaviour tree in the editor; at run time it has no bound graph.
class QorBTDebugger final : public engine::Behaviour {
public:
    QorBTDebugger() = default;
    QorBTDebugger(const QorBTDebugger& other) : engine::Behaviour(other), fileGuid(other.fileGuid) {}
    std::shared_ptr<engine::Component> Clone() const override { return std::make_shared<QorBTDebugger>(*this); }

    std::string fileGuid;
    bool hasBoundGraph() const { return false; }
};

// Named Lua snippets kept for the developers; a settings asset, no behaviour.
class LuaCommandLibrary final : public engine::Component {
public:
    struct Command {
        std::string name;
        std::string command;
    };
    std::shared_ptr<engine::Component> Clone() const override { return std::make_shared<LuaCommandLibrary>(*this); }

    std::vector<Command> commands;
};

}  // namespace qor
