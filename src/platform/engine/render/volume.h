#pragma once
// The engine's volume system, record-only: settings (volume components) whose
// parameters each carry an override switch, profiles that hold settings, volumes
// that apply a profile, and the stack: per setting type, the defaults with every
// overridden parameter of the enabled volumes laid over them, lowest priority
// first (weights and local volumes are not blended headless). Main thread only.
#include <algorithm>
#include <array>
#include <initializer_list>
#include <limits>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/engine/base/math_types.h"
#include "platform/engine/core/component.h"
#include "platform/engine/core/object.h"

namespace qor::engine {

class VolumeParameterBase {
public:
    virtual ~VolumeParameterBase() = default;
    bool overrideState = false;
    // Takes the other's value (of the same kind) as this one's.
    virtual void CopyValueFrom(const VolumeParameterBase& other) = 0;
};

template <class T>
class VolumeParameter : public VolumeParameterBase {
public:
    explicit VolumeParameter(T value = T{}, bool overrideState_ = false) : value_(value) {
        overrideState = overrideState_;
    }
    const T& value() const { return value_; }
    virtual void SetValue(const T& value) { value_ = value; }
    // Sets the value and switches the override on.
    void Override(const T& value) {
        overrideState = true;
        SetValue(value);
    }
    void CopyValueFrom(const VolumeParameterBase& other) override {
        SetValue(static_cast<const VolumeParameter&>(other).value_);
    }

protected:
    T value_;
};

using BoolParameter = VolumeParameter<bool>;
using ColorParameter = VolumeParameter<Color>;
using Vector2Parameter = VolumeParameter<Vector2>;

// A float kept within [min, max]; a value outside is clamped when set.
class FloatParameter : public VolumeParameter<float> {
public:
    explicit FloatParameter(float value = 0.0f, bool overrideState_ = false,
                            float min = -std::numeric_limits<float>::infinity(),
                            float max = std::numeric_limits<float>::infinity())
        : VolumeParameter(std::clamp(value, min, max), overrideState_), min_(min), max_(max) {}
    void SetValue(const float& value) override { value_ = std::clamp(value, min_, max_); }
    float min() const { return min_; }
    float max() const { return max_; }

private:
    float min_;
    float max_;
};

inline FloatParameter ClampedFloatParameter(float value, float min, float max, bool overrideState = false) {
    return FloatParameter(value, overrideState, min, max);
}
inline FloatParameter MinFloatParameter(float value, float min, bool overrideState = false) {
    return FloatParameter(value, overrideState, min);
}
inline FloatParameter MaxFloatParameter(float value, float max, bool overrideState = false) {
    return FloatParameter(value, overrideState, -std::numeric_limits<float>::infinity(), max);
}

// A setting's parameters, in room of its own, so listing them every camera
// render allocates nothing. EngineArgumentError for more than it holds.
class VolumeParameterList {
public:
    static constexpr std::size_t kCapacity = 16;
    VolumeParameterList(std::initializer_list<VolumeParameterBase*> items);
    VolumeParameterBase* const* begin() const { return items_.data(); }
    VolumeParameterBase* const* end() const { return items_.data() + size_; }
    std::size_t size() const { return size_; }
    VolumeParameterBase* operator[](std::size_t i) const { return items_[i]; }

private:
    std::array<VolumeParameterBase*, kCapacity> items_{};
    std::size_t size_ = 0;
};

// One setting: its parameters, in declaration order.
class VolumeComponent {
public:
    virtual ~VolumeComponent() = default;
    bool active = true;
    virtual VolumeParameterList parameters() = 0;
    virtual std::unique_ptr<VolumeComponent> Clone() const = 0;
    // Every overridden parameter of `other` (of the same type) laid over this one.
    void OverrideWith(VolumeComponent& other);
};

// The pipeline's colour adjustments; only the saturation is modelled.
class ColorAdjustments final : public VolumeComponent {
public:
    FloatParameter saturation = ClampedFloatParameter(0.0f, -100.0f, 100.0f);
    VolumeParameterList parameters() override { return {&saturation}; }
    std::unique_ptr<VolumeComponent> Clone() const override { return std::make_unique<ColorAdjustments>(*this); }
};

class VolumeProfile final : public Object {
public:
    using Object::Object;
    // A deep copy: the settings are copied too.
    Handle<VolumeProfile> Clone() const;

    template <class T>
    T* TryGet() const {
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        }
        return nullptr;
    }
    template <class T>
    T& Add() {
        components_.push_back(std::make_unique<T>());
        return static_cast<T&>(*components_.back());
    }
    const std::vector<std::unique_ptr<VolumeComponent>>& components() const { return components_; }

private:
    std::vector<std::unique_ptr<VolumeComponent>> components_;
};

// Applies a profile. The first read of profile() makes the volume a private copy
// of the shared profile, so changes made through it never reach the shared asset.
class Volume final : public Behaviour {
public:
    ~Volume() override;
    // A copy applies the shared profile; a private copy is its own to make.
    std::shared_ptr<Component> Clone() const override;

    bool isGlobal = true;
    float priority = 0.0f;
    float weight = 1.0f;
    Handle<VolumeProfile> sharedProfile;

    Handle<VolumeProfile> profile();
    bool HasInstantiatedProfile() const { return static_cast<bool>(profile_); }
    // The profile the volume applies: its own copy once made, else the shared one.
    const Handle<VolumeProfile>& profileRef() const { return profile_ ? profile_ : sharedProfile; }

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    Handle<VolumeProfile> profile_;
};

class VolumeManager {
public:
    // The blended setting of type T over the enabled volumes (defaults of T when
    // none overrides it). A fresh value each call.
    template <class T>
    static T Blended() {
        T result;
        for (Volume* v : OrderedInPlace()) {
            const Handle<VolumeProfile>& p = v->profileRef();
            if (!p) continue;
            if (T* setting = p->TryGet<T>(); setting != nullptr && setting->active) result.OverrideWith(*setting);
        }
        return result;
    }
    // The enabled volumes, lowest priority first (ties in the order enabled).
    static std::vector<Volume*> Ordered();

private:
    friend class Volume;
    static std::vector<Volume*>& Enabled();
    // Ordered, in a list kept for it; valid until the next call.
    static const std::vector<Volume*>& OrderedInPlace();
};

}  // namespace qor::engine
