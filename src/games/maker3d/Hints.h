#pragma once
// The pizza maker's hints (pictures that glide back and forth for a while) and two small scene decorations: a
// character that peeks out now and then, and an object placed by how wide the screen is.

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
template <class T>
class Type;
class Animator;
class Image;
}  // namespace engine

namespace pizzaMaker {

/// One per scene: shows each hint for `time` seconds.
class tutorialController : public engine::Component {
public:
    static void Describe(engine::Type<tutorialController>& type);
    static engine::Handle<tutorialController> instance;
    /// The ping-pong of s between 0 and 1.
    static float PingPong(double s);

    void hideAllImages();
    void dragTutorial();
    void cakeRotLRStart() { Run(cakeRotLR()); }
    void cakeRotUpDownStart() { Run(cakeRotUpDown()); }

    engine::Handle<engine::Image> cakeRot_ImgtLR, cakeRot_ImgUD, cakeDraw_Img, colorSelect_img;
    float speed = 0.8f;
    float time = 5;
    glm::vec3 PointA{-140, -16, 0}, PointB{80, -16, 0}, PointC{-276, 96, 0}, PointD{210, 96, 0}, PointE{178, 74, 0},
        PointF{178, -150, 0};
    std::vector<engine::Handle<engine::Object>> points;
    bool isCakeRotLR = false, isCakeRotUD = false, isCakeDraw = false, isColorSelect = false, isDragTutorial = false;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Routine cakeDraw();
    engine::Routine cakeRotLR();
    engine::Routine cakeRotUpDown();
    engine::Routine colorSelect();
    engine::Routine dragTutorialStart();
    void Run(engine::Routine routine);
    static void Show(const engine::Handle<engine::Image>& image, bool shown);
    static void Glide(const engine::Handle<engine::Image>& image, glm::vec3 a, glm::vec3 b, float f);
    glm::vec3 PointAt(size_t i) const;
    std::vector<engine::RoutineHandle> running_;
};

/// A character that appears at one of several places at a fixed interval and plays that place's animation.
class characterRandomAnimator : public engine::Component {
public:
    static void Describe(engine::Type<characterRandomAnimator>& type);
    void playAnim(int index);

    engine::Handle<engine::Animator> character;
    std::vector<std::string> animArray;
    std::vector<engine::Handle<engine::Object>> animLocationArray;
    int randomTimeMax = 30;

protected:
    void Start() override { StartRoutine(Loop()); }

private:
    engine::Routine Loop();
};

/// Puts its object at one of two places: the first on screens at least twice as wide as high.
class animaScreenSizeAdjust : public engine::Component {
public:
    static void Describe(engine::Type<animaScreenSizeAdjust>& type);
    engine::Handle<engine::Object> animLoc1, animLoc2;

protected:
    void Start() override;
};

}  // namespace pizzaMaker
