/*
 * Keeps an object's local pose and derives its world pose from the chain of parents. Setters
 * change the local values and mark the transform and its descendants dirty; the world matrix is
 * rebuilt on the next read, while positions and rotations set in world space are first brought
 * into the parent's space. Each transform owns its child objects, so moving one in the tree means
 * taking it with Detach or World::TakeRoot and handing it on to Adopt or World::AddRoot.
 */
#include "engine/scene/Transform.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <stdexcept>

#include "engine/scene/Hierarchy.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

constexpr float kDegreesEpsilon = 1e-4f;

// Folds an angle into [0, 360): -90 gives 270 and 725 gives 5. Values a hair below 360 become 0,
// so rounding does not turn a zero angle into 359.99997.
float NormaliseDegrees(float a) {
    a = std::fmod(a, 360.f);
    if (a < 0) a += 360.f;
    if (a >= 360.f - kDegreesEpsilon || std::fabs(a) < kDegreesEpsilon) a = 0;
    return a;
}

// Division that leaves a zero-scaled axis at zero instead of producing infinities.
glm::vec3 SafeDivide(const glm::vec3& v, const glm::vec3& s) {
    glm::vec3 out;
    for (int i = 0; i < 3; ++i) out[i] = s[i] == 0 ? 0 : v[i] / s[i];
    return out;
}

}  // namespace

glm::quat Transform::EulerToQuat(const glm::vec3& d) {
    const glm::vec3 r = glm::radians(d);
    glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    return qy * qx * qz;  // z first, then x, then y
}

glm::vec3 Transform::QuatToEuler(const glm::quat& q) {
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    auto R = [&](int row, int col) { return m[col][row]; };
    // With the y, x, z order this element is -sin(x). Rounding can push it just past 1, where asin
    // would give NaN, hence the clamp.
    float sx = glm::clamp(-R(1, 2), -1.f, 1.f);
    float x = std::asin(sx), y, z;
    if (std::fabs(sx) < 0.99999f) {
        y = std::atan2(R(0, 2), R(2, 2));
        z = std::atan2(R(1, 0), R(1, 1));
    } else {
        // Looking straight up or down, y and z turn about the same axis and cannot be told apart,
        // so the whole turn goes to y.
        y = std::atan2(-R(2, 0), R(0, 0));
        z = 0;
    }
    glm::vec3 d = glm::degrees(glm::vec3(x, y, z));
    return {NormaliseDegrees(d.x), NormaliseDegrees(d.y), NormaliseDegrees(d.z)};
}

void Transform::MarkDirty() {
    dirty_ = true;
    ++version_;
    // Runs on even when already dirty, because Version() has to move on every change for those who
    // compare it.
    for (auto& child : children_) child->GetTransform().MarkDirty();
}

void Transform::SetLocalPosition(const glm::vec3& p) {
    localPosition_ = p;
    MarkDirty();
}

void Transform::SetLocalRotation(const glm::quat& q) {
    localRotation_ = q;
    eulerHintValid_ = false;
    MarkDirty();
}

glm::vec3 Transform::LocalEuler() const {
    if (eulerHintValid_)
        return {NormaliseDegrees(eulerHint_.x), NormaliseDegrees(eulerHint_.y), NormaliseDegrees(eulerHint_.z)};
    return QuatToEuler(localRotation_);
}

void Transform::SetLocalEuler(const glm::vec3& degrees) {
    localRotation_ = EulerToQuat(degrees);
    // The angles are kept as given because the quaternion cannot return them: 120 about x alone
    // would read back as (60, 180, 180).
    eulerHint_ = degrees;
    eulerHintValid_ = true;
    MarkDirty();
}

void Transform::SetLocalScale(const glm::vec3& s) {
    localScale_ = s;
    MarkDirty();
}

const glm::mat4& Transform::LocalToWorld() const {
    if (dirty_) {
        glm::mat4 local = glm::translate(glm::mat4(1), localPosition_) * glm::mat4_cast(localRotation_) *
                          glm::scale(glm::mat4(1), localScale_);
        // The parent refreshes its own matrix first if it is dirty, so one read at the bottom may
        // rebuild the whole chain.
        localToWorld_ = parent_ ? parent_->LocalToWorld() * local : local;
        dirty_ = false;
    }
    return localToWorld_;
}

glm::mat4 Transform::WorldToLocal() const {
    // Undoes translate, rotate, scale in reverse order. The conjugate equals the inverse only for
    // a unit quaternion, so rotations are expected to be normalised.
    glm::mat4 own = glm::scale(glm::mat4(1), SafeDivide(glm::vec3(1), localScale_)) *
                    glm::mat4_cast(glm::conjugate(localRotation_)) * glm::translate(glm::mat4(1), -localPosition_);
    return parent_ ? own * parent_->WorldToLocal() : own;
}

glm::vec3 Transform::Position() const { return glm::vec3(LocalToWorld()[3]); }

void Transform::SetPosition(const glm::vec3& p) { SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p); }

glm::quat Transform::Rotation() const { return parent_ ? parent_->Rotation() * localRotation_ : localRotation_; }

void Transform::SetRotation(const glm::quat& q) {
    SetLocalRotation(parent_ ? glm::conjugate(parent_->Rotation()) * q : q);
}

glm::vec3 Transform::Euler() const { return parent_ ? QuatToEuler(Rotation()) : LocalEuler(); }

void Transform::SetEuler(const glm::vec3& degrees) {
    if (!parent_) return SetLocalEuler(degrees);
    SetRotation(EulerToQuat(degrees));
}

glm::vec3 Transform::LossyScale() const { return parent_ ? parent_->LossyScale() * localScale_ : localScale_; }

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
    return glm::vec3(LocalToWorld() * glm::vec4(local, 1));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
    // Undoes the outermost parent first, then each level down to this one. An axis scaled to zero
    // gives 0.
    glm::vec3 inParent = parent_ ? parent_->InverseTransformPoint(world) : world;
    return SafeDivide(glm::conjugate(localRotation_) * (inParent - localPosition_), localScale_);
}

glm::vec3 Transform::Right() const { return Rotation() * glm::vec3(1, 0, 0); }
glm::vec3 Transform::Up() const { return Rotation() * glm::vec3(0, 1, 0); }
glm::vec3 Transform::Forward() const { return Rotation() * glm::vec3(0, 0, 1); }

Transform& Transform::Child(int index) const {
    if (index < 0 || index >= int(children_.size())) throw std::out_of_range("child index out of range");
    return children_[size_t(index)]->GetTransform();
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    // Starts at itself, so a transform counts as its own child; SetParent relies on this to refuse
    // itself as parent.
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &ancestor) return true;
    return false;
}

int Transform::SiblingIndex() const {
    const auto& list = parent_ ? parent_->childObjects_ : std::vector<Object*>{};
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i] == &GetObject()) return int(i);
    if (Scene* s = GetObject().GetScene(); s && !parent_)
        for (size_t i = 0; i < s->roots_.size(); ++i)
            if (s->roots_[i].get() == &GetObject()) return int(i);
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    Transform* parent = parent_;
    if (!parent) return;
    // The index counts places after the removal: moving A to 2 in A, B, C leaves B, C, then
    // inserts at 2, giving B, C, A.
    auto self = parent->Detach(GetObject());
    parent->Adopt(std::move(self), index);
}

std::unique_ptr<Object> Transform::Detach(Object& child) {
    for (size_t i = 0; i < children_.size(); ++i) {
        if (children_[i].get() == &child) {
            auto owned = std::move(children_[i]);
            children_.erase(children_.begin() + long(i));
            // children_ owns and childObjects_ mirrors it index for index, so both change
            // together.
            childObjects_.erase(childObjects_.begin() + long(i));
            owned->transform_->parent_ = nullptr;
            ++childrenVersion_;
            hierarchy::Changed();
            return owned;
        }
    }
    throw std::logic_error("not a child of this transform");
}

void Transform::Adopt(std::unique_ptr<Object> child, int index) {
    Object& ref = *child;
    ref.transform_->parent_ = this;
    hierarchy::Changed();
    // A negative index, or one past the end, appends.
    size_t at = index < 0 || index > int(children_.size()) ? children_.size() : size_t(index);
    childObjects_.insert(childObjects_.begin() + long(at), &ref);
    children_.insert(children_.begin() + long(at), std::move(child));
    ++childrenVersion_;
    ref.transform_->MarkDirty();
}

void Transform::SetParent(Transform* parent, bool keepWorldPose) {
    if (parent == parent_) return;
    Object& self = GetObject();
    if (self.IsTemplate()) throw std::logic_error("a template cannot be re-parented");
    if (parent && parent->IsChildOf(*this)) throw std::logic_error("cannot parent an object to its own descendant");

    // Read before the move, since afterwards the parent chain is a different one.
    const glm::vec3 worldPosition = Position();
    const glm::quat worldRotation = Rotation();
    const glm::vec3 worldScale = LossyScale();

    std::unique_ptr<Object> owned;
    if (parent_)
        owned = parent_->Detach(self);
    else
        owned = World::Current().TakeRoot(self);

    Scene* scene = parent ? parent->GetObject().GetScene() : self.GetScene();
    if (parent)
        parent->Adopt(std::move(owned));
    else if (scene)
        World::Current().AddRoot(*scene, std::move(owned));
    else
        throw std::logic_error("an object outside any scene needs a parent");

    // Adopt leaves the scene alone, so the subtree gets it here.
    SetSceneRecursive(self, scene);
    if (keepWorldPose) {
        localPosition_ = parent ? parent->InverseTransformPoint(worldPosition) : worldPosition;
        localRotation_ = parent ? glm::conjugate(parent->Rotation()) * worldRotation : worldRotation;
        const glm::vec3 parentScale = parent ? parent->LossyScale() : glm::vec3(1);
        // A world scale of 6 under a parent scale of 2 becomes 3. Where the parent's scale is 0
        // the old local value stays.
        for (int i = 0; i < 3; ++i)
            if (parentScale[i] != 0) localScale_[i] = worldScale[i] / parentScale[i];
        eulerHintValid_ = false;
    }
    MarkDirty();
    self.RefreshActiveInHierarchy();
}

void Transform::SetSceneRecursive(Object& object, Scene* scene) {
    object.scene_ = scene;
    for (Object* child : object.GetTransform().ChildObjects()) SetSceneRecursive(*child, scene);
}

}  // namespace engine
