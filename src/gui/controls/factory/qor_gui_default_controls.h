/*
 * Declares the builders a tool calls to get a ready control: it fills a Resources with sprites,
 * passes it to one of the Create functions and receives a handle to the root object. The component
 * lists of new objects travel as ComponentType values, which a factory applies to the object it
 * has made. The factory in use is one static pointer shared by all callers, so a tool with its own
 * object creation sets it before calling a builder and can pass null afterwards to go back to the
 * default.
 */
#pragma once
// Builds each kind of the framework's controls from scratch as a small hierarchy
// of engine objects with preset sizes, sprites, colours and wiring, as an
// authoring tool makes a new control for a template. Every object comes from the
// current factory, which a tool may replace with its own object creation.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/core/component.h"
#include "platform/engine/core/game_object.h"
#include "platform/engine/render/render_objects.h"

namespace qor {

class Text;
class QorGuiScrollBar;

class QorGuiDefaultControls {
public:
    // One component type of a new object: its name and how it is added.
    struct ComponentType {
        // Only a label beside the function: the add built by Of doesn't read it.
        std::string name;
        std::function<void(engine::GameObject&)> add;
        // T can't be deduced from the arguments, so callers write it out, as in Of<Text>("Text").
        // The lambda captures nothing and fixes T at compile time, which lets components of
        // different types sit in one vector.
        template <class T>
        static ComponentType Of(std::string name) {
            return {std::move(name), [](engine::GameObject& o) { o.AddComponent<T>(); }};
        }
    };

    // A virtual function can't be a template, so the component types reach an implementation as
    // run-time values. An implementation has to call add on the new object for each entry, or the
    // object lacks that component.
    class IFactoryControls {
    public:
        virtual ~IFactoryControls() = default;
        virtual engine::Handle<engine::GameObject> CreateGameObject(const std::string& name,
                                                                    const std::vector<ComponentType>& components) = 0;
    };

    // A new object of the active scene with the components, in order.
    class DefaultRuntimeFactory final : public IFactoryControls {
    public:
        // A static member may have the type of the class still being defined; its definition
        // stands outside the class. It has static storage, so nobody may delete it through an
        // IFactoryControls pointer.
        static DefaultRuntimeFactory Default;
        engine::Handle<engine::GameObject> CreateGameObject(const std::string& name,
                                                            const std::vector<ComponentType>& components) override;
    };

    struct Resources {
        // All seven have the same type, so reordering them would silently give callers that
        // initialise by position the wrong sprites.
        engine::Handle<engine::Sprite> standard, background, inputField, knob, checkmark, dropdown, mask;
    };

    static constexpr float kWidth = 160;
    static constexpr float kThickHeight = 30;
    static constexpr float kThinHeight = 20;
    // Works out to 160 by 30, and the thin size to 160 by 20; a change to kWidth alters both, but
    // not the square image size.
    static constexpr engine::Vector2 kThickElementSize{kWidth, kThickHeight};
    static constexpr engine::Vector2 kThinElementSize{kWidth, kThinHeight};
    static constexpr engine::Vector2 kImageElementSize{100, 100};
    static constexpr engine::Color kDefaultSelectableColor{1, 1, 1, 1};
    // White like the other two colours, but with 0.392 instead of 1 as its last component.
    static constexpr engine::Color kPanelColor{1, 1, 1, 0.392f};
    static constexpr engine::Color kTextColor{1, 1, 1, 1};

    // Never null: the default factory unless one was set; null sets it back.
    static IFactoryControls& factory();
    static void SetFactory(IFactoryControls* factory);

    static engine::Handle<engine::GameObject> CreateUIElementRoot(const std::string& name, engine::Vector2 size,
                                                                  const std::vector<ComponentType>& components);
    static engine::Handle<engine::GameObject> CreateUIObject(const std::string& name, engine::GameObject* parent,
                                                             const std::vector<ComponentType>& components);
    // The child is a reference and must exist, while the parent is a pointer, as in
    // CreateUIObject.
    static void SetParentAndAlign(engine::GameObject& child, engine::GameObject* parent);
    static void SetLayerRecursively(engine::GameObject& object, int layer);
    // Takes a reference, so the forward declaration of Text is enough here; code that calls
    // members of Text needs its full header.
    static void SetDefaultTextValues(Text& text);

    // The builders from here down share one signature, so a tool can keep them in a table of plain
    // function pointers. A different parameter list on one of them would shut it out of such a
    // table.
    static engine::Handle<engine::GameObject> CreatePanel(const Resources& resources);
    static engine::Handle<engine::GameObject> CreateButton(const Resources& resources);
    static engine::Handle<engine::GameObject> CreateButtonGroup(const Resources& resources);
    static engine::Handle<engine::GameObject> CreateText(const Resources& resources);
    static engine::Handle<engine::GameObject> CreateDynamicText(const Resources& resources);
    static engine::Handle<engine::GameObject> CreateGroup(const Resources& resources);
    static engine::Handle<engine::GameObject> CreateWindow(const Resources& resources);
    static engine::Handle<engine::GameObject> CreateCustomControl(const Resources& resources);
    static engine::Handle<engine::GameObject> CreateImage(const Resources& resources);
    static engine::Handle<engine::GameObject> CreateDynamicImage(const Resources& resources);
    static engine::Handle<engine::GameObject> CreateDynamicAsyncImage(const Resources& resources);
    static engine::Handle<engine::GameObject> CreateSkeleton(const Resources& resources);
    static engine::Handle<engine::GameObject> CreateDynamicSkeleton(const Resources& resources);
    static engine::Handle<engine::GameObject> CreateDynamicAsyncSkeleton(const Resources& resources);
    static engine::Handle<engine::GameObject> CreateGraphSkeleton(const Resources& resources);
    static engine::Handle<engine::GameObject> CreateDynamicAsyncGraphSkeleton(const Resources& resources);
    static engine::Handle<engine::GameObject> CreateRawImage(const Resources& resources);
    static engine::Handle<engine::GameObject> CreateWebImage(const Resources& resources);
    static engine::Handle<engine::GameObject> CreateRawParticle(const Resources& resources);
    static engine::Handle<engine::GameObject> CreateParticle(const Resources& resources);
    static engine::Handle<engine::GameObject> CreateWebView(const Resources& resources);
    static engine::Handle<engine::GameObject> CreateContainer(const Resources& resources);
    static engine::Handle<engine::GameObject> CreatePane(const Resources& resources);
    static engine::Handle<engine::GameObject> CreateSlider(const Resources& resources);
    static engine::Handle<engine::GameObject> CreateScrollbar(const Resources& resources);
    static engine::Handle<engine::GameObject> CreateToggle(const Resources& resources);
    static engine::Handle<engine::GameObject> CreateInputField(const Resources& resources);
    static engine::Handle<engine::GameObject> CreateDropdown(const Resources& resources);
    static engine::Handle<engine::GameObject> CreateScrollView(const Resources& resources);
    static engine::Handle<engine::GameObject> CreateRecyclableScrollView(const Resources& resources);

private:
    // A raw pointer, which by itself doesn't keep a tool's factory alive. It is private so that
    // changes go through SetFactory and reads through factory(), where the rule for null is kept.
    static IFactoryControls* m_CurrentFactory;
};

}  // namespace qor
