#pragma once
// Position, rotation and scale of a scene object, and its place in the tree.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

class Scene;

class Transform : public Component {
public:
    // Local pose -----------------------------------------------------------------------------------------------
    const glm::vec3& LocalPosition() const { return localPosition_; }
    void SetLocalPosition(const glm::vec3& p);
    const glm::quat& LocalRotation() const { return localRotation_; }
    void SetLocalRotation(const glm::quat& q);
    /// Degrees, applied z, x, y; read back in [0, 360).
    glm::vec3 LocalEuler() const;
    void SetLocalEuler(const glm::vec3& degrees);
    const glm::vec3& LocalScale() const { return localScale_; }
    void SetLocalScale(const glm::vec3& s);

    // World pose -----------------------------------------------------------------------------------------------
    glm::vec3 Position() const;
    void SetPosition(const glm::vec3& p);
    glm::quat Rotation() const;
    void SetRotation(const glm::quat& q);
    glm::vec3 Euler() const;
    void SetEuler(const glm::vec3& degrees);
    /// The world scale as the product of local scales (exact for unrotated parents).
    glm::vec3 LossyScale() const;
    const glm::mat4& LocalToWorld() const;
    glm::mat4 WorldToLocal() const;
    glm::vec3 TransformPoint(const glm::vec3& local) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
    glm::vec3 Right() const;
    glm::vec3 Up() const;
    glm::vec3 Forward() const;

    // Tree -----------------------------------------------------------------------------------------------------
    Transform* Parent() const { return parent_; }
    /// Keeps the world pose unless told otherwise. A null parent moves the object to the top of its scene.
    void SetParent(Transform* parent, bool keepWorldPose = true);
    int ChildCount() const { return int(children_.size()); }
    Transform& Child(int index) const;
    const std::vector<Object*>& ChildObjects() const { return childObjects_; }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    bool IsChildOf(const Transform& ancestor) const;

    /// Bumped on every change of this transform or an ancestor; renderers and colliders compare it.
    unsigned Version() const { return version_; }
    /// Bumped whenever a child comes, goes or changes places among its siblings; layouts compare it.
    unsigned ChildrenVersion() const { return childrenVersion_; }

    static glm::quat EulerToQuat(const glm::vec3& degrees);
    static glm::vec3 QuatToEuler(const glm::quat& q);

private:
    friend class Object;
    friend class World;
    friend class Scene;
    friend class Content;

    void MarkDirty();
    static void SetSceneRecursive(Object& object, Scene* scene);
    std::unique_ptr<Object> Detach(Object& child);
    void Adopt(std::unique_ptr<Object> child, int index = -1);

    glm::vec3 localPosition_{0};
    glm::quat localRotation_{1, 0, 0, 0};
    glm::vec3 localScale_{1};
    Transform* parent_ = nullptr;
    std::vector<std::unique_ptr<Object>> children_;
    std::vector<Object*> childObjects_;
    glm::vec3 eulerHint_{0};
    bool eulerHintValid_ = false;
    mutable glm::mat4 localToWorld_{1};
    mutable bool dirty_ = true;
    unsigned version_ = 1;
    unsigned childrenVersion_ = 1;
};

}  // namespace engine
