#pragma once
// A 2D body: moves its object and the colliders of the object and its descendants.

#include <cstdint>
#include <glm/glm.hpp>

#include "engine/data/Codec.h"
#include "engine/scene/Component.h"

namespace engine {
template <class T>
class Type;
}

namespace engine::physics2d {

enum class BodyType2D { Dynamic, Kinematic, Static };

/// A simulated body; angles and angular speeds are in degrees.
class Rigidbody2D : public Component {
public:
    static void Describe(engine::Type<Rigidbody2D>& type);
    Rigidbody2D();
    ~Rigidbody2D() override;

    glm::vec2 Velocity() const;
    void SetVelocity(glm::vec2 velocity);
    /// Degrees a second, counter-clockwise.
    float AngularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);

    void AddForce(glm::vec2 force);
    void AddImpulse(glm::vec2 impulse);
    void AddForceAtPosition(glm::vec2 force, glm::vec2 worldPoint);
    void AddTorque(float torque);
    void AddAngularImpulse(float impulse);
    /// Moves there during the next step, sweeping through what lies between.
    void MovePosition(glm::vec2 position);
    void MoveRotation(float degrees);

    glm::vec2 Position() const;
    float Rotation() const;
    bool IsSleeping() const;
    void Sleep();
    void WakeUp();

    std::uint64_t Serial() const { return serial_; }

    BodyType2D bodyType = BodyType2D::Dynamic;
    float mass = 1;
    float gravityScale = 1;
    float drag = 0;
    float angularDrag = 0.05f;
    bool freezeRotation = false;
    bool simulated = true;
    bool sleepingAllowed = true;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::uint64_t serial_;
};

}  // namespace engine::physics2d

GILVO_ENUM_NAMES(engine::physics2d::BodyType2D, "Dynamic", "Kinematic", "Static")
