#pragma once
// The motion sources of the gyro manager: the device's sensors, and a simulator
// driven by the keyboard for working without a phone. Nothing here selects the
// simulated source; the manager takes the device's when it is given none.
#include "platform/engine/base/math_types.h"
#include "platform/engine/core/object.h"

namespace qor {

class GyroManager;

class IGyroImplement {
public:
    virtual ~IGyroImplement() = default;
    virtual bool valid() const = 0;
    // In units of g.
    virtual engine::Vector3 gravity() const = 0;
    // Radians per second about x, y and z.
    virtual engine::Vector3 angularVelocity() const = 0;
    // `manager` is the one that owns the source; it outlives the matching Uninitialize.
    virtual void Initialize(GyroManager& manager) = 0;
    virtual void Uninitialize() = 0;
};

// The device's gyroscope and gravity sensor; without a sensor its reading is zero.
class GyroRuntimeImplement final : public IGyroImplement {
public:
    bool valid() const override;
    engine::Vector3 gravity() const override;
    engine::Vector3 angularVelocity() const override;
    void Initialize(GyroManager& manager) override;
    void Uninitialize() override;
};

class GyroSimulator;

// Reads a GyroSimulator that it adds to the manager's object; the simulator's
// two angular velocities come back with their axes swapped, as a phone held
// upright reports them.
class GyroSimulateImplement final : public IGyroImplement {
public:
    bool valid() const override { return true; }
    engine::Vector3 gravity() const override;
    engine::Vector3 angularVelocity() const override;
    void Initialize(GyroManager& manager) override;
    void Uninitialize() override;
    // The simulator added by Initialize; null before it or once that object is gone.
    GyroSimulator* simulator() const;

private:
    engine::Handle<GyroSimulator> simulator_;
};

}  // namespace qor
