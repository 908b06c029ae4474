/*
 * Gives a body component its live state by looking up the matching Box2D body through the
 * simulation on each call. The component registers under its serial when enabled and stores no
 * Box2D pointer, because a sync creates the body and disabling destroys it. While it is not
 * registered, setters do nothing and getters return zero or false. Degrees become Box2D's radians
 * here, at the boundary. The public fields are not pushed from here; the simulation reads them
 * when it syncs.
 */
#include "engine/physics2d/Rigidbody2D.h"

#include "engine/data/Type.h"
#include "engine/physics2d/Simulation_b2.h"

namespace engine::physics2d {

std::uint64_t NextSerial();

namespace {
b2Vec2 ToB2(glm::vec2 v) { return {v.x, v.y}; }
}  // namespace

void Rigidbody2D::Describe(engine::Type<Rigidbody2D>& type) {
    type.Field("bodyType", &Rigidbody2D::bodyType)
        .Field("mass", &Rigidbody2D::mass)
        .Field("gravityScale", &Rigidbody2D::gravityScale)
        .Field("drag", &Rigidbody2D::drag)
        .Field("angularDrag", &Rigidbody2D::angularDrag)
        .Field("freezeRotation", &Rigidbody2D::freezeRotation)
        .Field("simulated", &Rigidbody2D::simulated)
        .Field("sleepingAllowed", &Rigidbody2D::sleepingAllowed)
        .Operation("AddForce", &Rigidbody2D::AddForce)
        .Operation("AddImpulse", &Rigidbody2D::AddImpulse)
        .Operation("AddTorque", &Rigidbody2D::AddTorque)
        .Operation("AddAngularImpulse", &Rigidbody2D::AddAngularImpulse)
        .Operation("SetVelocity", &Rigidbody2D::SetVelocity)
        .Operation("SetAngularVelocity", &Rigidbody2D::SetAngularVelocity)
        .Operation("MovePosition", &Rigidbody2D::MovePosition)
        .Operation("MoveRotation", &Rigidbody2D::MoveRotation)
        .Operation("Sleep", &Rigidbody2D::Sleep)
        .Operation("WakeUp", &Rigidbody2D::WakeUp);
}

Rigidbody2D::Rigidbody2D() : serial_(NextSerial()) {}
Rigidbody2D::~Rigidbody2D() { Simulation::Instance().RemoveBody(*this); }

void Rigidbody2D::OnEnable() { Simulation::Instance().AddBody(*this); }
void Rigidbody2D::OnDisable() { Simulation::Instance().RemoveBody(*this); }

glm::vec2 Rigidbody2D::Velocity() const {
    b2Body* b = Simulation::Instance().BodyOf(*this);
    return b ? glm::vec2(b->GetLinearVelocity().x, b->GetLinearVelocity().y) : glm::vec2(0);
}

void Rigidbody2D::SetVelocity(glm::vec2 velocity) {
    // BodyOf builds a missing body on demand, so a velocity set right after enabling is not lost.
    if (b2Body* b = Simulation::Instance().BodyOf(*this)) b->SetLinearVelocity(ToB2(velocity));
}

float Rigidbody2D::AngularVelocity() const {
    b2Body* b = Simulation::Instance().BodyOf(*this);
    return b ? glm::degrees(b->GetAngularVelocity()) : 0.0f;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    if (b2Body* b = Simulation::Instance().BodyOf(*this)) b->SetAngularVelocity(glm::radians(degreesPerSecond));
}

void Rigidbody2D::AddForce(glm::vec2 force) {
    // The last argument wakes a sleeping body, which would otherwise ignore the force. A force
    // builds up until the next step and acts over its length, while an impulse changes the
    // velocity at once.
    if (b2Body* b = Simulation::Instance().BodyOf(*this)) b->ApplyForceToCenter(ToB2(force), true);
}

void Rigidbody2D::AddImpulse(glm::vec2 impulse) {
    if (b2Body* b = Simulation::Instance().BodyOf(*this)) b->ApplyLinearImpulseToCenter(ToB2(impulse), true);
}

void Rigidbody2D::AddForceAtPosition(glm::vec2 force, glm::vec2 worldPoint) {
    if (b2Body* b = Simulation::Instance().BodyOf(*this)) b->ApplyForce(ToB2(force), ToB2(worldPoint), true);
}

void Rigidbody2D::AddTorque(float torque) {
    if (b2Body* b = Simulation::Instance().BodyOf(*this)) b->ApplyTorque(torque, true);
}

void Rigidbody2D::AddAngularImpulse(float impulse) {
    if (b2Body* b = Simulation::Instance().BodyOf(*this)) b->ApplyAngularImpulse(impulse, true);
}

// Only stores a target. Step turns it into a velocity, so Position does not change until then.
void Rigidbody2D::MovePosition(glm::vec2 position) { Simulation::Instance().MoveBody(*this, position); }
void Rigidbody2D::MoveRotation(float degrees) { Simulation::Instance().RotateBody(*this, degrees); }

// Reads the physics side: once the body exists, a transform write made since the last sync does
// not show here.
glm::vec2 Rigidbody2D::Position() const {
    b2Body* b = Simulation::Instance().BodyOf(*this);
    return b ? glm::vec2(b->GetPosition().x, b->GetPosition().y) : glm::vec2(0);
}

float Rigidbody2D::Rotation() const {
    b2Body* b = Simulation::Instance().BodyOf(*this);
    // Box2D does not wrap its angle, so one and a half turns read as 540.
    return b ? glm::degrees(b->GetAngle()) : 0.0f;
}

bool Rigidbody2D::IsSleeping() const {
    b2Body* b = Simulation::Instance().BodyOf(*this);
    return b && !b->IsAwake();
}

void Rigidbody2D::Sleep() {
    // Putting a body to sleep also makes Box2D zero its velocity and pending forces.
    if (b2Body* b = Simulation::Instance().BodyOf(*this)) b->SetAwake(false);
}

void Rigidbody2D::WakeUp() {
    if (b2Body* b = Simulation::Instance().BodyOf(*this)) b->SetAwake(true);
}

}  // namespace engine::physics2d
