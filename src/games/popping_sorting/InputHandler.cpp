/*
 * Turns a press on the content into a pop by changing the parent bubble first and then the
 * content's own body and spin, before telling listeners. Each part is optional, and
 * PointerDownEvent is raised whichever are present.
 */
#include "games/popping_sorting/InputHandler.h"

#include "engine/physics3d/Rigidbody.h"
#include "engine/render3d/MeshRenderer3D.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "games/interact3d/RotateObject.h"
#include "games/popping_sorting/BubbleMovement.h"

namespace PoppingSortingGame {

void InputHandler::OnPointerDown(engine::PointerEvent&) {
    if (engine::Transform* parent = GetTransform().Parent()) {
        engine::Object& bubble = parent->GetObject();
        if (auto* movement = bubble.GetComponent<BubbleMovement>()) movement->IsMoving = false;
        // Only the mesh is hidden: the bubble object stays as the content's parent, and the basket
        // and table read its name.
        if (auto* mesh = bubble.GetComponent<engine::render3d::MeshRenderer3D>()) mesh->SetEnabled(false);
    }
    if (auto* body = GetObject().GetComponent<engine::physics3d::Rigidbody>()) body->isKinematic = false;
    if (auto* spin = GetObject().GetComponent<BexaCore3d::Utils::RotateObject>()) spin->StopRotation();
    PointerDownEvent.Raise();
}

}  // namespace PoppingSortingGame
